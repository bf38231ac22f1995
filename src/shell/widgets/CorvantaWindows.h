#pragma once

#include "shell/widgets/ProgramWindows.h"
#include "shell/widgets/WidgetSettingsTarget.h"
#include "ui/Navigation.h"

#include <QPointer>
#include <memory>
#include <vector>

class TDtMod;

namespace ui {
class TfMainMenu;
}

namespace shell {

// The program's own windows: the data module, the main window and every page that exists,
// created in the fixed order of the start-up and handed to the main window's page area.
class CorvantaWindows : public ProgramWindows
{
public:
    CorvantaWindows();
    ~CorvantaWindows() override;

    void createDataModule(const QString& programFolder) override;
    void createMainWindow() override;
    bool updateAtStart() override;
    void createPages() override;

    QWidget* mainWindow() const override;
    SettingsTarget& settingsTarget() override { return *m_settings; }

    void closeConnections() override;
    void destroyPages() override;

    ui::TfMainMenu* mainMenu() const { return m_mainMenu.get(); }

private:
    void addPage(ui::Page page, QWidget* widget);

    std::unique_ptr<TDtMod> m_dataModule;
    std::unique_ptr<ui::TfMainMenu> m_mainMenu;
    std::unique_ptr<WidgetSettingsTarget> m_settings;
    std::vector<QPointer<QWidget>> m_pages;
};

} // namespace shell
