#pragma once

#include <QElapsedTimer>
#include <functional>

namespace kit {

// Calls the event service of a long walk every `intervalMs` rather than per row: handling
// events after every one of a million rows would cost more than the walk itself, while a
// few dozen milliseconds keep the window, the chronometer and the progress alive.
class EventPacer
{
public:
    explicit EventPacer(std::function<void()> service, int intervalMs = 25);

    // True when the interval has passed; the service has then run.
    bool tick();
    void force();

private:
    std::function<void()> m_service;
    QElapsedTimer m_clock;
    qint64 m_next = 0;
    int m_intervalMs;
};

} // namespace kit
