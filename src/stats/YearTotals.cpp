/*
 * Totals a year's incomes and expenses: collect walks the rows, and add keeps only amounts above
 * zero.
 */
#include "stats/YearTotals.h"

#include "stats/MovementReader.h"
#include "stats/RowWalk.h"

namespace stats {

void YearTotals::add(kit::Currency receita, kit::Currency despesa)
{
    if (receita > kit::Currency())
        income += receita;
    if (despesa > kit::Currency())
        expense += despesa;
}

YearTotals YearTotals::collect(const kit::DataSet& rows, const RowWalk& walk)
{
    YearTotals totals;
    const MovementReader reader(rows);
    // Each visited row gives both of its amounts to add.
    walk.run(rows, [&](int row) { totals.add(reader.receita(row), reader.despesa(row)); });
    return totals;
}

} // namespace stats
