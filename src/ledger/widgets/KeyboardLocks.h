#pragma once

namespace ledger {

// The Num Lock and Caps Lock states of the real keyboard. Read from the X server's keyboard
// indicators when the program runs on X11; elsewhere (offscreen, Wayland) both read as off.
class KeyboardLocks
{
public:
    static bool numLock();
    static bool capsLock();

private:
    static unsigned indicatorState();
};

} // namespace ledger
