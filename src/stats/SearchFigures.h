#pragma once

#include "stats/Figures.h"

namespace kit {
class DataSet;
}

namespace stats {

class RowWalk;

// The figures of a text search, in two groups by category rather than by amount: a movement of
// the income category counts among the incomes by its receita, any other among the expenses by
// its despesa.
struct SearchFigures
{
    Figures income;
    Figures expense;

    void add(int category, kit::Currency receita, kit::Currency despesa, const QDate& date);

    static SearchFigures collect(const kit::DataSet& rows, const RowWalk& walk);
};

} // namespace stats
