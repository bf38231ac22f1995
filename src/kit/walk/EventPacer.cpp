/*
 * Calls the service once the interval has passed, when polled through tick, or at once through
 * force.
 */
#include "kit/walk/EventPacer.h"

namespace kit {

EventPacer::EventPacer(std::function<void()> service, int intervalMs)
    : m_service(std::move(service)), m_next(intervalMs), m_intervalMs(intervalMs)
{
    m_clock.start();
}

bool EventPacer::tick()
{
    if (m_clock.elapsed() < m_next)
        return false;
    force();
    return true;
}

void EventPacer::force()
{
    if (m_service)
        m_service();
    // The next deadline is counted from after the service returns, so a slow service is not run
    // again straight away.
    m_next = m_clock.elapsed() + m_intervalMs;
}

} // namespace kit
