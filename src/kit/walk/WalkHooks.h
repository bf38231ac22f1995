#pragma once

#include <functional>

namespace kit {

// What a long walk over the account asks of the page that drives it. Every hook may be empty.
struct WalkHooks
{
    std::function<void()> started;              // hide the editors, busy cursor, chronometer on
    std::function<void(int maximum)> walking;   // the grid hides, the progress range is set
    std::function<void(int position)> progress; // the progress bar and its caption
    std::function<void()> serviceEvents;        // let the window repaint and timers tick
    std::function<void()> finished;             // back to the idle page, whatever happened
};

} // namespace kit
