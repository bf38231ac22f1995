/*
 * Counts the leases on one busy state. busyChanged(true) is emitted when the count goes from 0 to
 * 1, and busyChanged(false) when it falls back to 0. Each Lease holds a pointer to its state and
 * gives its count back once, whether through release, move assignment or its destructor. A
 * moved-from lease holds null and gives nothing back.
 */
#include "kit/app/BusyState.h"

#include <utility>

namespace kit {

BusyState::BusyState(QObject* parent) : QObject(parent)
{
}

void BusyState::acquire()
{
    if (++m_leases == 1)
        emit busyChanged(true);
}

void BusyState::releaseOne()
{
    // The check for a positive count keeps a stray release from taking the count below 0.
    if (m_leases > 0 && --m_leases == 0)
        emit busyChanged(false);
}

BusyState::Lease::Lease(BusyState& state) : m_state(&state)
{
    state.acquire();
}

BusyState::Lease::Lease(Lease&& other) noexcept : m_state(std::exchange(other.m_state, nullptr))
{
}

BusyState::Lease& BusyState::Lease::operator=(Lease&& other) noexcept
{
    // A self-move changes nothing. Otherwise the lease first gives back its own count, then takes
    // over the other one's.
    if (this != &other) {
        release();
        m_state = std::exchange(other.m_state, nullptr);
    }
    return *this;
}

BusyState::Lease::~Lease()
{
    release();
}

void BusyState::Lease::release()
{
    // The pointer is cleared before use, so a second release, or the destructor after one, does
    // nothing.
    if (BusyState* state = std::exchange(m_state, nullptr))
        state->releaseOne();
}

} // namespace kit
