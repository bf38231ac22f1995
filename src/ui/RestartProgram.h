#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace ui {

// Starts a fresh instance of the program that waits for this one (through "/pid:") and then
// lets this one leave through its ordinary exit sequence.
class RestartProgram
{
public:
    // Starts `program` with `arguments`, detached; true when the process was started.
    using Starter = std::function<bool(const QString& program, const QStringList& arguments)>;
    // Ends the event loop; the exit sequence runs after it, without the close question.
    using Quitter = std::function<void()>;

    // The command line of the new instance: "<exe>" /pid:<pid>
    static QString commandLine(const QString& executable, qint64 processId);
    static QStringList arguments(qint64 processId);

    // True when the new instance was started; then this instance is asked to quit. When it
    // could not be started nothing else happens and the program goes on.
    static bool run();

    static void setStarter(Starter starter);
    static void setQuitter(Quitter quitter);
    static void restoreDefaults();
};

} // namespace ui
