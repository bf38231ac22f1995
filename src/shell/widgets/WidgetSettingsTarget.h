#pragma once

#include "shell/SettingsTarget.h"

class QWidget;

namespace kit {
class LanguageDispatcher;
}

namespace shell {

// A top-level window and the language dispatcher seen as what the settings file keeps.
class WidgetSettingsTarget : public SettingsTarget
{
public:
    WidgetSettingsTarget(QWidget* window, kit::LanguageDispatcher* dispatcher);

    QRect windowGeometry() const override;
    void setWindowGeometry(const QRect& geometry) override;
    int activeLanguage() const override;
    void setActiveLanguage(int language) override;

private:
    QWidget* m_window;
    kit::LanguageDispatcher* m_dispatcher;
};

} // namespace shell
