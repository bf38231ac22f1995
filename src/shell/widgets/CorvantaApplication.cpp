#include "shell/widgets/CorvantaApplication.h"

#include "kit/app/widgets/Dialogs.h"

#include <cstdio>
#include <stdexcept>

namespace shell {
namespace {

bool& showingError()
{
    static bool showing = false;
    return showing;
}

} // namespace

CorvantaApplication::CorvantaApplication(int& argc, char** argv) : QApplication(argc, argv)
{
}

bool CorvantaApplication::notify(QObject* receiver, QEvent* event)
{
    return deliverGuarded([&] { return QApplication::notify(receiver, event); });
}

void CorvantaApplication::showEscapedError(const std::exception* error)
{
    const std::runtime_error unknown("An error of an unknown kind stopped the action.");
    const std::exception& shown = error ? *error : unknown;
    // An error that comes again while its box is open (a failing repaint, say) would open box
    // after box: the first one speaks for them.
    if (showingError()) {
        std::fprintf(stderr, "corvanta: %s\n", shown.what());
        return;
    }
    showingError() = true;
    try {
        kit::Dialogs::showError(QApplication::activeWindow(), shown);
    } catch (...) {
        std::fprintf(stderr, "corvanta: %s\n", shown.what());
    }
    showingError() = false;
}

} // namespace shell
