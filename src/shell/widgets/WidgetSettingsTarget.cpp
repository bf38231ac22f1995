#include "shell/widgets/WidgetSettingsTarget.h"

#include "kit/language/LanguageDispatcher.h"

#include <QWidget>

namespace shell {

WidgetSettingsTarget::WidgetSettingsTarget(QWidget* window, kit::LanguageDispatcher* dispatcher)
    : m_window(window), m_dispatcher(dispatcher)
{
}

QRect WidgetSettingsTarget::windowGeometry() const
{
    // pos() is the frame's corner, as Left and Top mean; the size is the window's own.
    return QRect(m_window->pos(), m_window->size());
}

void WidgetSettingsTarget::setWindowGeometry(const QRect& geometry)
{
    m_window->move(geometry.topLeft());
    m_window->resize(geometry.size()); // a window of fixed size keeps it
}

int WidgetSettingsTarget::activeLanguage() const
{
    return m_dispatcher->activeIndex();
}

void WidgetSettingsTarget::setActiveLanguage(int language)
{
    m_dispatcher->setActiveIndex(language);
}

} // namespace shell
