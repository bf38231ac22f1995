#pragma once

#include <QApplication>
#include <exception>

namespace shell {

// The program's application object. Qt does not carry an exception through its event loop, so
// an error that escaped an event handler would end the program: here it ends only the handler,
// shown in the standard error box, and the program goes on.
class CorvantaApplication : public QApplication
{
public:
    CorvantaApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Runs `deliver`, the delivery of one event. An error that escapes it is shown and the
    // event counts as not handled. A template, so that no event pays for a std::function.
    template <typename Deliver> static bool deliverGuarded(Deliver&& deliver)
    {
        try {
            return deliver();
        } catch (const std::exception& error) {
            showEscapedError(error);
        } catch (...) {
            showEscapedError(nullptr);
        }
        return false;
    }

    // The standard error box for an error that escaped a handler; none stands for an error of
    // an unknown kind.
    static void showEscapedError(const std::exception* error);
    static void showEscapedError(const std::exception& error) { showEscapedError(&error); }
};

} // namespace shell
