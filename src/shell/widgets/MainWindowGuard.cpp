#include "shell/widgets/MainWindowGuard.h"

#include "kit/app/widgets/Dialogs.h"
#include "shell/widgets/ProgramWindows.h"
#include "ui/MainMenuMessages.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace shell {

MainWindowGuard::MainWindowGuard(ProgramWindows& windows, QObject* parent)
    : QObject(parent), m_windows(windows)
{
    m_windows.mainWindow()->installEventFilter(this);
}

void MainWindowGuard::terminate()
{
    m_terminating = true;
    // Ends every running loop, a message box's included.
    QCoreApplication::exit(0);
}

bool MainWindowGuard::closeQuery()
{
    if (m_terminating || !m_windows.hasPendingEdit())
        return true;
    // The main window's own texts, so the question reads as its close question does.
    using Messages = ui::MainMenuMessages;
    return kit::Dialogs::question(m_windows.mainWindow(), Messages::entry(Messages::Confirmacao),
                                  Messages::entry(Messages::AlteracoesPorGuardar) + QStringLiteral("\n\n") +
                                      Messages::entry(Messages::FecharPrograma),
                                  false);
}

bool MainWindowGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && !m_shown) {
        m_shown = true;
        m_windows.showIntroduction();
    } else if (event->type() == QEvent::Close) {
        if (!closeQuery()) {
            event->ignore();
            return true;
        }
        quitWhenClosed();
    }
    return QObject::eventFilter(watched, event);
}

void MainWindowGuard::quitWhenClosed()
{
    // The window's own close handler may still refuse; look once it has had its say.
    QPointer<QWidget> window = m_windows.mainWindow();
    QMetaObject::invokeMethod(
        this,
        [window] {
            if (!window || !window->isVisible())
                QCoreApplication::exit(0);
        },
        Qt::QueuedConnection);
}

} // namespace shell
