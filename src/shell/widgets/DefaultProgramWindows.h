#pragma once

#include "shell/widgets/ProgramWindows.h"
#include "shell/widgets/WidgetSettingsTarget.h"

#include <memory>

namespace kit {
class LanguageDispatcher;
}

namespace shell {

// The windows of the program as far as they exist in this tree: a plain main window titled
// "Corvanta" of the main window's designed place and fixed size, with its language
// dispatcher. There is no data module yet, so nothing can be pending and no connection
// needs closing; the real data module, main window and pages take these places.
class DefaultProgramWindows : public ProgramWindows
{
public:
    DefaultProgramWindows();
    ~DefaultProgramWindows() override;

    void createDataModule(const QString& programFolder) override;
    void createMainWindow() override;
    void createPages() override {}

    QWidget* mainWindow() const override { return m_mainWindow.get(); }
    SettingsTarget& settingsTarget() override { return *m_settings; }

    void startUpdate() override {}
    void showIntroduction() override {}
    bool hasPendingEdit() const override { return false; }
    void closeConnections() override {}
    void destroyPages() override {}

private:
    std::unique_ptr<kit::LanguageDispatcher> m_dispatcher;
    std::unique_ptr<QWidget> m_mainWindow;
    std::unique_ptr<WidgetSettingsTarget> m_settings;
};

} // namespace shell
