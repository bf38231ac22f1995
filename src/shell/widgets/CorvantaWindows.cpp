#include "shell/widgets/CorvantaWindows.h"

#include "info/widgets/TfAbout.h"
#include "info/widgets/TfIntroducao.h"
#include "ledger/widgets/TfMovements.h"
#include "reports/widgets/ReportProducer.h"
#include "reports/widgets/TfRelatorios.h"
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
    // In the order of the start-up; pages that are not built yet stay empty in the page area.
    addPage(ui::Page::Introducao, new info::TfIntroducao(*m_dataModule));
    addPage(ui::Page::About, new info::TfAbout(*m_dataModule));
    addPage(ui::Page::Relatorios, new reports::TfRelatorios(*m_dataModule));
    auto* movements = new ledger::TfMovements(*m_dataModule);
    // The page prints through the reports, which it may not know: the shell hands it the way.
    movements->setPrintService([this](const QStringList& statement, const QVariantMap& parameters) {
        reports::ReportProducer(*m_dataModule, m_mainMenu.get()).run({statement, parameters, std::nullopt});
    });
    m_mainMenu->setPage(ui::TfMainMenu::Page::Movements, movements);
    m_pages.emplace_back(movements);
}

void CorvantaWindows::addPage(ui::Page page, QWidget* widget)
{
    m_mainMenu->setPage(page, widget);
    m_pages.emplace_back(widget);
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
