/*
 * Reports a walk's position through the progress hook on each whole-percent change and hands
 * periodic servicing to an EventPacer. The pacer also shows the position before it services the
 * events.
 */
#include "kit/walk/WalkProgress.h"

#include <algorithm>

namespace kit {

WalkProgress::WalkProgress(const WalkHooks& hooks, int maximum, int serviceIntervalMs)
    : m_hooks(hooks), m_maximum(maximum), m_pacer(
                                              [this] {
                                                  show();
                                                  if (m_hooks.serviceEvents)
                                                      m_hooks.serviceEvents();
                                              },
                                              serviceIntervalMs)
{
}

bool WalkProgress::step()
{
    // Extra steps stay at the maximum, so the percentage never passes 100.
    m_position = std::min(m_position + 1, m_maximum);
    // m_maximum must not be zero; BalanceWalk passes progressMaximum, which is at least 1. For
    // example, 37 of 200 gives 18, and the bar updates only when this changes.
    const qint64 percent = qint64(m_position) * 100 / m_maximum;
    if (percent != m_shownPercent) {
        m_shownPercent = percent;
        show();
    }
    return m_pacer.tick();
}

void WalkProgress::show()
{
    if (m_hooks.progress)
        m_hooks.progress(m_position);
}

} // namespace kit
