/*
 * Writes pending edits, sums receita and despesa over the loaded rows while reporting progress
 * through the hooks, and leaves the query newest first on its first row. started and finished
 * bracket the walk. finished also runs when summing throws, before the query is reloaded and the
 * error rethrown.
 */
#include "ledger/TotalsWalk.h"

#include "kit/data/DataSet.h"
#include "kit/walk/WalkProgress.h"
#include "ledger/LedgerQueries.h"

#include <algorithm>

namespace ledger {

TotalsWalk::Result TotalsWalk::run()
{
    Result result;
    m_query.postPending();
    result.count = m_query.isActive() ? m_query.recordCount() : 0;
    // With zero or one row nothing is summed and no hook is called, so ran stays false and both
    // totals stay zero.
    if (result.count < 2)
        return result;
    result.ran = true;
    if (m_hooks.started)
        m_hooks.started();
    try {
        if (m_hooks.walking)
            m_hooks.walking(std::max(1, result.count));
        sumLoadedRows(result);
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
    // A search leaves a different statement loaded, so the full list is reloaded. Otherwise only
    // the position returns to the newest row.
    if (m_query.sql() != LedgerQueries::display())
        LedgerQueries::reloadDisplay(m_query);
    else
        m_query.first();
    return result;
}

void TotalsWalk::add(Result& result, kit::Currency in, kit::Currency out)
{
    const kit::Currency zero;
    if (in > zero)
        result.income += in;
    if (out > zero)
        result.expense += out;
}

// The rows counted are the rows summed: after a search, the movements found. Pending changes
// were written before, so the loaded rows hold what the store holds.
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

} // namespace ledger
