#include "shell/widgets/CorvantaWindows.h"

#include "ledger/widgets/TfMovements.h"
#include "reports/widgets/ReportProducer.h"
#include "store/TDtMod.h"
#include "ui/widgets/TfMainMenu.h"

namespace shell {

CorvantaWindows::CorvantaWindows() = default;

CorvantaWindows::~CorvantaWindows()
{
    destroyPages();
    m_mainMenu.reset();
    m_dataModule.reset();
}

void CorvantaWindows::createDataModule(const QString& programFolder)
{
    m_dataModule = std::make_unique<TDtMod>(programFolder);
}

void CorvantaWindows::createMainWindow()
{
    m_mainMenu = std::make_unique<ui::TfMainMenu>(*m_dataModule);
    m_settings = std::make_unique<WidgetSettingsTarget>(m_mainMenu.get(), m_dataModule->siLangDispatcher);
}

bool CorvantaWindows::updateAtStart()
{
    return m_mainMenu->DoUpdate();
}

void CorvantaWindows::createPages()
{
    // Pages that are not built yet stay empty in the page area.
    auto* movements = new ledger::TfMovements(*m_dataModule);
    // The page prints through the reports, which it may not know: the shell hands it the way.
    movements->setPrintService([this](const QStringList& statement, const QVariantMap& parameters) {
        reports::ReportProducer(*m_dataModule, m_mainMenu.get()).run({statement, parameters, std::nullopt});
    });
    m_mainMenu->setPage(ui::TfMainMenu::Page::Movements, movements);
    m_pages.emplace_back(movements);
}

QWidget* CorvantaWindows::mainWindow() const
{
    return m_mainMenu.get();
}

void CorvantaWindows::closeConnections()
{
    if (m_dataModule)
        m_dataModule->closeConnections();
}

void CorvantaWindows::destroyPages()
{
    // A shown page is a child of the page area; destroying it first keeps one owner.
    for (auto& page : m_pages)
        delete page.data();
    m_pages.clear();
}

} // namespace shell
