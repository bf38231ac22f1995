/*
 * Walks the loaded rows once and feeds each row's category, amounts and date into a single Figures
 * run. It also records whether the rows were of the income category.
 */
#include "stats/DetailFigures.h"

#include "stats/MovementReader.h"
#include "stats/RowWalk.h"
#include "stats/StatsQuery.h"

namespace stats {

void DetailFigures::add(int category, kit::Currency receita, kit::Currency despesa, const QDate& date)
{
    // Every row overwrites the flag, so the last row decides it; with no rows it stays false.
    incomeRows = category == StatsQuery::IncomeCategory;
    figures.add(incomeRows ? receita : despesa, date);
}

DetailFigures DetailFigures::collect(const kit::DataSet& rows, const RowWalk& walk)
{
    DetailFigures detail;
    const MovementReader reader(rows);
    walk.run(rows, [&](int row) {
        detail.add(reader.category(row), reader.receita(row), reader.despesa(row), reader.date(row));
    });
    return detail;
}

} // namespace stats
