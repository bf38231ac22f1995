#pragma once

#include "kit/language/Language.h"
#include "ui/MainMenuServices.h"
#include "ui/Navigation.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class QAction;
class QToolButton;
class TDtMod;

namespace kit {
class BusyState;
class LanguageDispatcher;
} // namespace kit

namespace ui {

class NavigationGroup;
class PagePanel;
class UpdateService;

// The program's main window: the navigation column on the left, the page area on the right.
class TfMainMenu : public QWidget
{
    Q_OBJECT
public:
    using Page = ui::Page;

    // Fixed at 991 by 700; the navigation column is 185 wide and the page area takes the rest.
    static constexpr int WindowWidth = 991;
    static constexpr int WindowHeight = 700;
    static constexpr int NavigationWidth = 185;
    static constexpr int PageAreaWidth = WindowWidth - NavigationWidth;
    static constexpr int PageAreaHeight = WindowHeight;
    static constexpr QPoint DesignedPosition{300, 200};

    TfMainMenu(kit::LanguageDispatcher& dispatcher, MainMenuServices services, QWidget* parent = nullptr);
    // The program's own wiring: the data module's dispatcher, query, catalogue and busy state.
    explicit TfMainMenu(TDtMod& module, QWidget* parent = nullptr);
    ~TfMainMenu() override;

    // Hands a page over to the page area; it is taken in the first time its item is chosen and
    // from then on is a child of the page area (its maker may still destroy it first). A page
    // runs its own show handler on its first showing.
    void setPage(Page page, QWidget* widget);
    QWidget* page(Page page) const;
    std::optional<Page> currentPage() const { return m_currentPage; }

    kit::LanguageDispatcher& dispatcher() const { return m_dispatcher; }
    QStringList LMDStrList() const;

    // Navigation handlers.
    void JvXPBarIntroducaoItems0Click();
    void JvXPBarContaCorrenteItems0Click();
    void JvXPBarContaCorrenteItems1Click();
    void JvXPBarContaCorrenteItems2Click();
    void JvXPBarContaCorrenteItems3Click();
    void JvXPBarContaCorrenteItems4Click();
    void JvXPBarInformacaoItems0Click();
    void JvXPBarInformacaoItems1Click();
    void JvXPBarCloseItems0Click();
    void showPage(Page page);

    void ShowSlideNotice();

    // The update at start, during the window's creation; true when the program restarts into
    // a new version.
    bool DoUpdate();
    UpdateService& updateService() const { return *m_update; }

    // While a page walks the shared query (a balance update, the totals) nothing may switch
    // pages or close the window: the navigation column is disabled and a close is refused.
    void watchBusyState(kit::BusyState& busy);
    void setPageBusy(bool busy);
    void RewriteCatalogue();

    // The language actions: execute (confirm, rewrite, restart) and update (enabled rule).
    void executeLanguageAction(kit::Language language);
    void updateLanguageActions();
    QAction* languageAction(kit::Language language) const;

    QToolButton* navigationItem(NavItem item) const;
    QToolButton* closeItem() const;
    NavigationGroup* group(const QString& objectName) const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct PageEntry
    {
        QPointer<QWidget> widget; // a page destroyed by its maker leaves an empty entry
    };
    void buildNavigation();
    void addNavigationItems(NavigationGroup* group);
    void itemClicked(NavItem item);
    void buildLanguageActions();
    void retranslateUi();
    void applyLanguageFont();
    void applyItemStates(Page page);
    void takeIntoPageArea(Page page);
    void updateTitle();
    QString itemCaption(NavItem item) const;
    PageEntry& entry(Page page) { return m_pages[static_cast<size_t>(page)]; }

    void FormShow();
    bool FormCloseQuery();
    bool restart();

    kit::LanguageDispatcher& m_dispatcher;
    MainMenuServices m_services;
    std::array<PageEntry, PageCount> m_pages;
    std::optional<Page> m_currentPage;
    std::optional<NavItem> m_titleItem; // the item last chosen; none before the first
    bool m_formShown = false;
    bool m_pageBusy = false;

    QWidget* m_navigationContent = nullptr; // the navigation column's items, disabled while busy
    PagePanel* m_efPanel = nullptr;
    UpdateService* m_update = nullptr;
    NavigationGroup* m_barIntroducao = nullptr;
    NavigationGroup* m_barContaCorrente = nullptr;
    NavigationGroup* m_barIdioma = nullptr;
    NavigationGroup* m_barInformacao = nullptr;
    NavigationGroup* m_barClose = nullptr;
    std::array<QToolButton*, NavItemCount> m_items = {};
    std::array<QAction*, 6> m_languageActions = {};
};

} // namespace ui
