/*
 * Restarts the program in two steps, starting a detached copy with "/pid:<pid>" and then ending
 * the event loop. Both steps go through replaceable function objects held in function-local
 * statics, so tests can swap them; restoreDefaults() puts back the real ones.
 */
#include "ui/RestartProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace ui {
namespace {

bool startDetached(const QString& program, const QStringList& arguments)
{
    // The new process gets this process's current directory as its working directory.
    return QProcess::startDetached(program, arguments, QDir::currentPath());
}

// exit() rather than quit(): quit() would first try to close the windows, and a restart must
// not pass through the close question.
void exitEventLoop()
{
    QCoreApplication::exit(0);
}

RestartProgram::Starter& starter()
{
    static RestartProgram::Starter instance = startDetached;
    return instance;
}

RestartProgram::Quitter& quitter()
{
    static RestartProgram::Quitter instance = exitEventLoop;
    return instance;
}

} // namespace

QString RestartProgram::commandLine(const QString& executable, qint64 processId)
{
    return QStringLiteral("\"%1\" %2")
        .arg(QDir::toNativeSeparators(executable), arguments(processId).join(' '));
}

QStringList RestartProgram::arguments(qint64 processId)
{
    return {QStringLiteral("/pid:%1").arg(processId)};
}

bool RestartProgram::run()
{
    const qint64 processId = QCoreApplication::applicationPid();
    // The quitter runs only after a successful start, so a failed start leaves this instance
    // running.
    if (!starter()(QCoreApplication::applicationFilePath(), arguments(processId)))
        return false;
    quitter()();
    return true;
}

void RestartProgram::setStarter(Starter newStarter)
{
    // An empty function restores the default instead of leaving a callable that cannot be called.
    starter() = newStarter ? std::move(newStarter) : startDetached;
}

void RestartProgram::setQuitter(Quitter newQuitter)
{
    quitter() = newQuitter ? std::move(newQuitter) : exitEventLoop;
}

void RestartProgram::restoreDefaults()
{
    setStarter({});
    setQuitter({});
}

} // namespace ui
