#include "kit/app/widgets/UserInputBlock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

namespace kit {

UserInputBlock::UserInputBlock()
{
    QCoreApplication::instance()->installEventFilter(this);
}

UserInputBlock::~UserInputBlock()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

void UserInputBlock::serve()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void UserInputBlock::wait(int milliseconds)
{
    QEventLoop loop;
    // A coarse timer may end a long wait early.
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    // The loop sleeps until an event comes: the wait costs no processor time.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

bool UserInputBlock::isUserInput(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
    case QEvent::Gesture:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

bool UserInputBlock::eventFilter(QObject* watched, QEvent* event)
{
    if (!isUserInput(event))
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Close) {
        // The program may still close its own windows; a request from the window system (the
        // title bar's button, a desktop shortcut) is refused. A close event arrives accepted:
        // eaten as it is, the window would close all the same.
        if (!event->spontaneous())
            return QObject::eventFilter(watched, event);
        event->ignore();
    }
    return true;
}

} // namespace kit
