/*
 * Runs a visitor over every row in order and reports the start, the total, each step and the end
 * to the hooks. The finished hook fires whether the walk ends normally or through an exception.
 */
#include "stats/RowWalk.h"

#include "kit/data/DataSet.h"
#include "kit/walk/WalkProgress.h"

#include <algorithm>

namespace stats {

RowWalk::RowWalk(kit::WalkHooks hooks, int serviceIntervalMs)
    : m_hooks(std::move(hooks)), m_serviceIntervalMs(serviceIntervalMs)
{
}

void RowWalk::run(const kit::DataSet& rows, const std::function<void(int row)>& visit) const
{
    // An inactive set counts as empty, but the start and end are still reported.
    const int count = rows.isActive() ? rows.recordCount() : 0;
    if (m_hooks.started)
        m_hooks.started();
    try {
        // The total is at least 1, so an empty walk reports 1 rather than 0.
        if (m_hooks.walking)
            m_hooks.walking(std::max(1, count));
        kit::WalkProgress progress(m_hooks, std::max(1, count), m_serviceIntervalMs);
        for (int row = 0; row < count; ++row) {
            visit(row);
            progress.step();
        }
        progress.show();
    } catch (...) {
        if (m_hooks.finished)
            m_hooks.finished();
        throw;
    }
    if (m_hooks.finished)
        m_hooks.finished();
}

} // namespace stats
