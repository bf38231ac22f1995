#include "ledger/TotalsWalk.h"

#include "kit/DataSet.h"
#include "ledger/EventPacer.h"
#include "ledger/LedgerQueries.h"

#include <algorithm>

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
        LedgerQueries::reloadChronological(m_query);
        sum(result);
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
    LedgerQueries::reloadDisplay(m_query);
    return result;
}

void TotalsWalk::sum(Result& result)
{
    const int maximum = std::max(1, result.count);
    if (m_hooks.walking)
        m_hooks.walking(maximum);
    const int receita = m_query.fieldIndex(QStringLiteral("receita"));
    const int despesa = m_query.fieldIndex(QStringLiteral("despesa"));
    const int rows = m_query.recordCount();

    int position = 0;
    qint64 shownPercent = -1;
    auto showProgress = [&] {
        if (m_hooks.progress)
            m_hooks.progress(position);
    };
    EventPacer pacer(
        [&] {
            showProgress();
            if (m_hooks.serviceEvents)
                m_hooks.serviceEvents();
        },
        m_serviceIntervalMs);

    const kit::Currency zero;
    for (int row = 0; row < rows; ++row) {
        position = std::min(position + 1, maximum);
        const qint64 percent = qint64(position) * 100 / maximum;
        if (percent != shownPercent) {
            shownPercent = percent;
            showProgress();
        }
        const kit::Currency in = m_query.valueAt(row, receita).value<kit::Currency>();
        const kit::Currency out = m_query.valueAt(row, despesa).value<kit::Currency>();
        if (in > zero)
            result.income += in;
        if (out > zero)
            result.expense += out;
        pacer.tick();
    }
    showProgress();
}

} // namespace ledger
