/*
 * Shows a walk's progress as a bar floating over the foot of its page. hooks() hands a walk
 * callbacks in order: started saves the focus, disables the blocked controls, places and shows the
 * bar and sets a wait cursor. walking sets the range, progress moves the bar, and finished
 * reverses it all. The event filter on the page keeps the bar placed when the page resizes.
 */
#include "stats/widgets/WalkIndicator.h"

#include <QApplication>
#include <QEvent>

namespace stats {

WalkIndicator::WalkIndicator(QWidget* page) : QProgressBar(page)
{
    setObjectName(QStringLiteral("JvProgressBar"));
    setTextVisible(true);
    // A range of 0..1 keeps the bar determinate before any walk has set its maximum.
    setRange(0, 1);
    setFixedHeight(18);
    hide();
    page->installEventFilter(this);
}

kit::WalkHooks WalkIndicator::hooks()
{
    kit::WalkHooks hooks;
    hooks.started = [this] { begin(); };
    // A walk over zero rows gets 0..1 rather than 0..0, which QProgressBar would draw as a busy
    // indicator.
    hooks.walking = [this](int maximum) { setRange(0, std::max(1, maximum)); };
    hooks.progress = [this](int position) { setValue(std::min(position, maximum())); };
    hooks.serviceEvents = [] { QCoreApplication::processEvents(); };
    hooks.finished = [this] { end(); };
    return hooks;
}

void WalkIndicator::begin()
{
    setValue(0);
    // Disabling a control takes the focus from it: it goes back there when the walk ends, so a
    // year chosen with the arrow keys leaves the keys on the year choice.
    m_focus = QApplication::focusWidget();
    for (QWidget* control : m_blocked)
        control->setEnabled(false);
    place();
    raise();
    show();
    if (!m_cursor)
        m_cursor.emplace();
}

void WalkIndicator::end()
{
    hide();
    for (QWidget* control : m_blocked)
        control->setEnabled(true);
    // Focus goes back only to a widget that still exists, is enabled and is visible.
    if (m_focus && m_focus->isEnabled() && m_focus->isVisible())
        m_focus->setFocus(Qt::OtherFocusReason);
    m_focus = nullptr;
    m_cursor.reset();
}

void WalkIndicator::place()
{
    const QWidget* page = parentWidget();
    // For a page 300 pixels wide, width = min(360, 280) = 280 and the bar's left edge sits at (300
    // − 280) / 2 = 10.
    const int width = std::min(360, page->width() - 20);
    setGeometry((page->width() - width) / 2, page->height() - height() - 6, width, height());
}

bool WalkIndicator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QProgressBar::eventFilter(watched, event);
}

} // namespace stats
