#include "shell/widgets/MainWindowGuard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace shell {

MainWindowGuard::MainWindowGuard(QWidget* mainWindow, QObject* parent)
    : QObject(parent), m_mainWindow(mainWindow)
{
    m_mainWindow->installEventFilter(this);
}

void MainWindowGuard::terminate()
{
    m_terminating = true;
    // Ends every running loop, a message box's included.
    QCoreApplication::exit(0);
}

// A close that went through hides the window; minimising it does not (its hide event comes
// from the window system and the window stays visible).
bool MainWindowGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_mainWindow && event->type() == QEvent::Hide && !event->spontaneous() &&
        !m_mainWindow->isVisible())
        QCoreApplication::exit(0);
    return QObject::eventFilter(watched, event);
}

} // namespace shell
