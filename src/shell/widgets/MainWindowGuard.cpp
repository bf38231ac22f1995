#include "shell/widgets/MainWindowGuard.h"

#include "kit/widgets/Dialogs.h"
#include "shell/widgets/ProgramWindows.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace shell {
namespace {

// Entries 1, 8 and 9 of the main window's message list.
QString confirmationCaption()
{
    return QCoreApplication::translate("TfMainMenu", "Confirmação");
}
QString unsavedChanges()
{
    return QCoreApplication::translate("TfMainMenu", "Há alterações que não foram guardadas.");
}
QString reallyClose()
{
    return QCoreApplication::translate("TfMainMenu", "Quer mesmo fechar o programa?");
}

} // namespace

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
    return kit::Dialogs::question(m_windows.mainWindow(), confirmationCaption(),
                                  unsavedChanges() + QStringLiteral("\n\n") + reallyClose(), false);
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
