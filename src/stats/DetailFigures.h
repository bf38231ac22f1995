#pragma once

#include "stats/Figures.h"

namespace kit {
class DataSet;
}

namespace stats {

class RowWalk;

// The figures of one category and rubric in a year. Rows of the income category are measured by
// their receita, any other by their despesa; since one category is asked for, the rows are all of
// one kind, which decides the chart shown.
struct DetailFigures
{
    Figures figures;
    bool incomeRows = false;

    void add(int category, kit::Currency receita, kit::Currency despesa, const QDate& date);

    static DetailFigures collect(const kit::DataSet& rows, const RowWalk& walk);
};

} // namespace stats
