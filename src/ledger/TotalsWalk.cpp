#include "ledger/TotalsWalk.h"

#include "kit/data/DataSet.h"
#include "kit/data/Database.h"
#include "kit/data/DatabaseError.h"
#include "ledger/LedgerQueries.h"
#include "kit/walk/WalkProgress.h"

#include <algorithm>
#include <memory>
#include <sqlite3.h>

namespace ledger {

TotalsWalk::Result TotalsWalk::run()
{
    Result result;
    m_query.postPending();
    result.count = m_query.isActive() ? m_query.recordCount() : 0;
    if (result.count < 2)
        return result;
    result.ran = true;
    if (m_hooks.started)
        m_hooks.started();
    try {
        if (m_hooks.walking)
            m_hooks.walking(std::max(1, result.count));
        if (holdsWholeAccount())
            sumLoadedRows(result);
        else
            sumStoredRows(result);
    } catch (...) {
        if (m_hooks.finished)
            m_hooks.finished();
        try {
            LedgerQueries::reloadDisplay(m_query);
        } catch (...) {
        }
        throw;
    }
    if (m_hooks.finished)
        m_hooks.finished();
    if (m_query.sql() != LedgerQueries::display())
        LedgerQueries::reloadDisplay(m_query);
    else
        m_query.first();
    return result;
}

// A list loaded with one of the account's two orders holds every movement as stored (pending
// changes were just written), so its rows can be summed without reading the store again.
bool TotalsWalk::holdsWholeAccount() const
{
    const QStringList statement = m_query.sql();
    return statement == LedgerQueries::display() || statement == LedgerQueries::chronological();
}

void TotalsWalk::add(Result& result, kit::Currency in, kit::Currency out)
{
    const kit::Currency zero;
    if (in > zero)
        result.income += in;
    if (out > zero)
        result.expense += out;
}

void TotalsWalk::sumLoadedRows(Result& result)
{
    const int receita = m_query.fieldIndex(QStringLiteral("receita"));
    const int despesa = m_query.fieldIndex(QStringLiteral("despesa"));
    kit::WalkProgress progress(m_hooks, std::max(1, result.count), m_serviceIntervalMs);
    for (int row = 0; row < m_query.recordCount(); ++row) {
        add(result, m_query.valueAt(row, receita).value<kit::Currency>(),
            m_query.valueAt(row, despesa).value<kit::Currency>());
        progress.step();
    }
    progress.show();
}

// After a search the list holds only some movements, but the sums are those of the account.
void TotalsWalk::sumStoredRows(Result& result)
{
    kit::Database& database = *m_query.database();
    sqlite3_stmt* read = database.prepare(QStringLiteral("select receita, despesa from conta"));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(read, sqlite3_finalize);
    kit::WalkProgress progress(m_hooks, std::max(1, result.count), m_serviceIntervalMs);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(read)) == SQLITE_ROW) {
        add(result, kit::Currency::fromUnits(sqlite3_column_int64(read, 0)),
            kit::Currency::fromUnits(sqlite3_column_int64(read, 1)));
        progress.step();
    }
    if (rc != SQLITE_DONE)
        throw kit::DatabaseError(database.lastError().toStdString());
    progress.show();
}

} // namespace ledger
