#pragma once

#include <functional>

namespace kit {

// How a long walk over a report's rows or pages keeps the window alive: the events are
// served every `intervalMs` (well within the 50 ms a user notices), progress goes out in whole
// percents, and the walk stops between two rows or pages once `stopRequested` says so.
// Every part may be empty.
struct ReportPacing
{
    std::function<void()> serviceEvents;
    std::function<void(int percent)> progress;
    std::function<bool()> stopRequested;
    int intervalMs = 25;
};

} // namespace kit
