/*
 * Walks the loaded rows once and sorts each movement into the income or expense Figures by
 * category, using the matching amount and its date.
 */
#include "stats/SearchFigures.h"

#include "stats/MovementReader.h"
#include "stats/RowWalk.h"
#include "stats/StatsQuery.h"

namespace stats {

void SearchFigures::add(int category, kit::Currency receita, kit::Currency despesa, const QDate& date)
{
    // Each row feeds exactly one group, so income.count() plus expense.count() equals the number
    // of rows walked.
    if (category == StatsQuery::IncomeCategory)
        income.add(receita, date);
    else
        expense.add(despesa, date);
}

SearchFigures SearchFigures::collect(const kit::DataSet& rows, const RowWalk& walk)
{
    SearchFigures figures;
    const MovementReader reader(rows);
    walk.run(rows, [&](int row) {
        figures.add(reader.category(row), reader.receita(row), reader.despesa(row), reader.date(row));
    });
    return figures;
}

} // namespace stats
