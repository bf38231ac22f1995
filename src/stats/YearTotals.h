#pragma once

#include "kit/money/Currency.h"

namespace kit {
class DataSet;
}

namespace stats {

class RowWalk;

// A year's total income and expenses: every amount above zero adds, whatever its category; a
// zero or negative amount adds nothing.
struct YearTotals
{
    kit::Currency income;
    kit::Currency expense;

    kit::Currency balance() const { return income - expense; }
    void add(kit::Currency receita, kit::Currency despesa);

    static YearTotals collect(const kit::DataSet& rows, const RowWalk& walk);
};

} // namespace stats
