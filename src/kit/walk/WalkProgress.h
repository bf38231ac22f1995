#pragma once

#include "kit/walk/EventPacer.h"
#include "kit/walk/WalkHooks.h"

#include <QtGlobal>

namespace kit {

// The progress of one walk over the account: the bar moves when a whole percent is reached,
// and the window is serviced every little while rather than per row.
class WalkProgress
{
public:
    WalkProgress(const WalkHooks& hooks, int maximum, int serviceIntervalMs);
    WalkProgress(const WalkProgress&) = delete;
    WalkProgress& operator=(const WalkProgress&) = delete;

    // Counts one row; true when the events were serviced at this step.
    bool step();
    // Shows the position reached, as at the end of a walk.
    void show();

private:
    const WalkHooks& m_hooks;
    int m_maximum;
    int m_position = 0;
    qint64 m_shownPercent = -1;
    EventPacer m_pacer;
};

} // namespace kit
