#include "kit/app/widgets/Page.h"

#include "kit/app/widgets/Dialogs.h"

#include <QShowEvent>

namespace kit {

bool runGuarded(QWidget* window, const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Dialogs::showError(window, error);
    }
    return false;
}

Page::Page(BusyState& busy, QWidget* parent) : QWidget(parent), m_busy(busy)
{
}

bool Page::guarded(const std::function<void()>& action)
{
    return runGuarded(this, action);
}

void Page::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_shown || event->spontaneous())
        return;
    m_shown = true;
    // Qt marks a widget for painting only after its show event: a question the first showing
    // asks would otherwise wait over what the page area showed before.
    update();
    guarded([this] { FormShow(); });
}

} // namespace kit
