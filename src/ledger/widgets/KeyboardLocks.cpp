/*
 * Reads the keyboard indicator bits through XkbGetIndicatorState, looked up from libX11 at run
 * time, on the X11 display Qt is using. Without that display or that symbol, or when the call
 * fails, the state reads as 0 and both locks report off.
 */
#include "ledger/widgets/KeyboardLocks.h"

#include <QGuiApplication>
#include <dlfcn.h>

namespace ledger {
namespace {

// The X keyboard extension is reached at run time so the program needs no X11 library to
// build or to run offscreen.
using GetIndicatorState = int (*)(void* display, unsigned device, unsigned* state);
constexpr unsigned UseCoreKeyboard = 0x0100;
constexpr unsigned CapsLockIndicator = 0x01;
constexpr unsigned NumLockIndicator = 0x02;

GetIndicatorState resolveIndicatorState()
{
    // The static initialiser runs once, so the library is opened and the symbol looked up only on
    // first use. A failed lookup stays null for the rest of the run.
    static GetIndicatorState function = [] {
        void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
        return library ? reinterpret_cast<GetIndicatorState>(dlsym(library, "XkbGetIndicatorState"))
                       : nullptr;
    }();
    return function;
}

void* x11Display()
{
#if QT_CONFIG(xcb)
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        return x11->display();
#endif
    return nullptr;
}

} // namespace

unsigned KeyboardLocks::indicatorState()
{
    void* display = x11Display();
    GetIndicatorState getState = display ? resolveIndicatorState() : nullptr;
    unsigned state = 0;
    if (!getState || getState(display, UseCoreKeyboard, &state) != 0)
        return 0;
    return state;
}

bool KeyboardLocks::numLock()
{
    return indicatorState() & NumLockIndicator;
}

bool KeyboardLocks::capsLock()
{
    return indicatorState() & CapsLockIndicator;
}

} // namespace ledger
