/*
 * Builds and runs the main window: a fixed-width scrolling navigation column of groups on the left
 * and a PagePanel page area on the right. The constructor fills unset services with defaults,
 * creates the language actions, builds the groups from the navigation table, and wires the
 * UpdateService and the dispatcher's language signal. Choosing an item goes through showPage,
 * which sets each item's enabled and current marks, shows the slide notice for the movements page,
 * embeds and raises the page, then retitles the window. A language change confirms, asks about a
 * pending edit, prepares and rewrites the catalogue in the new language, then restarts. A busy
 * state disables the whole column and refuses closing.
 */
#include "ui/widgets/TfMainMenu.h"

#include "kit/app/BusyState.h"
#include "kit/app/widgets/Dialogs.h"
#include "kit/app/widgets/Page.h"
#include "kit/app/widgets/WaitCursor.h"
#include "kit/language/LanguageDispatcher.h"
#include "store/TDtMod.h"
#include "ui/LanguageFonts.h"
#include "ui/MainMenuMessages.h"
#include "ui/RestartProgram.h"
#include "ui/widgets/DataModuleServices.h"
#include "ui/widgets/IconLibrary.h"
#include "ui/widgets/NavigationGroup.h"
#include "ui/widgets/PagePanel.h"
#include "ui/widgets/TfMSN.h"
#include "ui/widgets/UpdateService.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace ui {
namespace {

// The "Idioma" group lists the languages alphabetically by their own names.
constexpr std::array<kit::Language, 6> languageItemOrder = {
    kit::Language::German, kit::Language::English, kit::Language::Spanish,
    kit::Language::French, kit::Language::Italian, kit::Language::Portuguese};
// The language items take consecutive icons from this index in languageItemOrder order, so the six
// languages use icons 6 to 11.
constexpr int FirstLanguageIcon = 6;
constexpr int CloseIcon = 14;

QString actionName(kit::Language language)
{
    static const char* const names[] = {"ActionPortuguese", "ActionEnglish", "ActionFrench",
                                        "ActionSpanish",    "ActionGerman",  "ActionItalian"};
    // The table follows languageIndex order, not the display order; languageIndex counts from 1,
    // so it must lie in 1..6 here.
    return QString::fromLatin1(names[kit::languageIndex(language) - 1]);
}

// Gives every unset service a default so the window can call each one without checking for an
// empty function.
MainMenuServices completed(MainMenuServices services)
{
    if (!services.hasPendingEdit)
        services.hasPendingEdit = [] { return false; };
    if (!services.prepareCatalogueRewrite)
        services.prepareCatalogueRewrite = [] {};
    if (!services.rewriteCatalogueTables)
        services.rewriteCatalogueTables = [](const std::function<QString(int)>&) -> std::optional<QString> {
            // With no rewrite service the rewrite always fails with this text, so RewriteCatalogue
            // shows its warning after a language change.
            return QStringLiteral("The catalogue database is not connected.");
        };
    if (!services.restartProgram)
        services.restartProgram = [] { return RestartProgram::run(); };
    if (!services.updateSettings)
        services.updateSettings = [] { return kit::UpdateSettings{}; }; // no server: no update
    return services;
}

} // namespace

TfMainMenu::TfMainMenu(kit::LanguageDispatcher& dispatcher, MainMenuServices services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_dispatcher(dispatcher), m_services(completed(std::move(services)))
{
    setObjectName(QStringLiteral("TfMainMenu"));
    setFixedSize(WindowWidth, WindowHeight);
    // The size is fixed, so only the position is set here; the layout below must fit within
    // WindowWidth by WindowHeight.
    move(DesignedPosition);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* column = new QScrollArea(this);
    column->setObjectName(QStringLiteral("navigationColumn"));
    column->setFixedWidth(NavigationWidth);
    // The content follows the column's width and grows in height with its groups; the vertical bar
    // appears only when they overflow.
    column->setWidgetResizable(true);
    column->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->setFrameShape(QFrame::NoFrame);
    // The object-name selector colours the content widget as well as the scroll area itself.
    column->setStyleSheet(QStringLiteral("QScrollArea, #navigationContent { background: #dfe7f3; }"));
    m_navigationContent = new QWidget(column);
    m_navigationContent->setObjectName(QStringLiteral("navigationContent"));
    column->setWidget(m_navigationContent);
    layout->addWidget(column);

    m_efPanel = new PagePanel(this);
    m_efPanel->setObjectName(QStringLiteral("efPanel"));
    m_efPanel->setFixedSize(PageAreaWidth, PageAreaHeight);
    layout->addWidget(m_efPanel);

    // The actions must exist before buildNavigation, which puts them into the Idioma group, and
    // the groups must exist before retranslateUi sets their captions.
    buildLanguageActions();
    buildNavigation();
    // An update that restarts leaves through the exit sequence, as a language change does.
    m_update = new UpdateService(this, m_dispatcher, m_services.updateSettings,
                                 [this] { return FormCloseQuery() && restart(); });
    // Each language switch retranslates and recomputes which language actions are enabled and
    // marked current.
    connect(&m_dispatcher, &kit::LanguageDispatcher::languageChanged, this, [this] {
        retranslateUi();
        updateLanguageActions();
    });
    retranslateUi();
    updateLanguageActions();
}

TfMainMenu::TfMainMenu(TDtMod& module, QWidget* parent)
    : TfMainMenu(*module.siLangDispatcher, DataModuleServices::from(module), parent)
{
    // Only this constructor follows a busy state; with the other one the column is disabled only
    // if the caller calls watchBusyState.
    watchBusyState(module.busyState());
}

TfMainMenu::~TfMainMenu() = default;

void TfMainMenu::buildLanguageActions()
{
    for (kit::Language language : kit::AllLanguages) {
        auto* action = new QAction(MainMenuMessages::languageCaption(language), this);
        action->setObjectName(actionName(language));
        connect(action, &QAction::triggered, this, [this, language] { executeLanguageAction(language); });
        // The slot is languageIndex minus one, the same slot that languageAction reads.
        m_languageActions[static_cast<size_t>(kit::languageIndex(language) - 1)] = action;
    }
}

// The column's groups stand from the top in this order; the page items come from the
// navigation table, the languages from their actions.
void TfMainMenu::buildNavigation()
{
    QWidget* content = m_navigationContent;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(5, 6, 5, 6);
    column->setSpacing(10);
    auto addGroup = [&](const char* name) {
        auto* group = new NavigationGroup(QString::fromLatin1(name), content);
        column->addWidget(group);
        return group;
    };
    m_barIntroducao = addGroup("JvXPBarIntroducao");
    addNavigationItems(m_barIntroducao);
    m_barContaCorrente = addGroup("JvXPBarContaCorrente");
    addNavigationItems(m_barContaCorrente);
    m_barIdioma = addGroup("JvXPBarIdioma");
    // The Idioma items are added in languageItemOrder order, and updateLanguageActions relies on
    // item i standing for languageItemOrder[i].
    for (size_t i = 0; i < languageItemOrder.size(); ++i) {
        QAction* action = languageAction(languageItemOrder[i]);
        action->setIcon(IconLibrary::icon(FirstLanguageIcon + static_cast<int>(i)));
        m_barIdioma->addAction(action);
    }
    m_barInformacao = addGroup("JvXPBarInformacao");
    addNavigationItems(m_barInformacao);
    m_barClose = addGroup("JvXPBarClose");
    // The close item is the only item of its group, index 0, which closeItem reads.
    connect(m_barClose->addItem(IconLibrary::icon(CloseIcon)), &QToolButton::clicked, this,
            &TfMainMenu::JvXPBarCloseItems0Click);
    // The stretch keeps the groups packed at the top of the column.
    column->addStretch(1);
}

void TfMainMenu::addNavigationItems(NavigationGroup* group)
{
    for (const NavigationEntry& entry : Navigation::entries()) {
        // An entry joins the group whose object name equals its group string, so every NavItem
        // must match one of the names above: retranslateUi and applyItemStates use every m_items
        // slot.
        if (group->objectName() != QLatin1String(entry.group))
            continue;
        QToolButton* button = group->addItem(IconLibrary::icon(entry.icon));
        m_items[static_cast<size_t>(entry.item)] = button;
        const NavItem item = entry.item;
        connect(button, &QToolButton::clicked, this, [this, item] { itemClicked(item); });
    }
}

void TfMainMenu::itemClicked(NavItem item)
{
    // An entry with no page is the update item, which checks for updates instead of switching
    // pages.
    if (const std::optional<Page> page = Navigation::entry(item).page)
        showPage(*page);
    else
        JvXPBarInformacaoItems1Click();
}

QString TfMainMenu::itemCaption(NavItem item) const
{
    // Translated on each call, so titles and item texts follow the language in force.
    return tr(Navigation::entry(item).caption);
}

void TfMainMenu::retranslateUi()
{
    m_barIntroducao->setCaption(tr("Bem vindo"));
    m_barContaCorrente->setCaption(tr("Conta doméstica"));
    m_barIdioma->setCaption(tr("Idioma"));
    m_barInformacao->setCaption(tr("Ajuda"));
    // The context separates the group's caption from the item's, so the same source text can be
    // translated differently.
    m_barClose->setCaption(tr("Fechar", "navigation group"));
    for (int i = 0; i < NavItemCount; ++i)
        m_items[static_cast<size_t>(i)]->setText(itemCaption(static_cast<NavItem>(i)));
    closeItem()->setText(tr("Fechar", "navigation item"));
    applyLanguageFont();
    updateTitle();
}

void TfMainMenu::applyLanguageFont()
{
    const QFont font(LanguageFonts::mainFamily(m_dispatcher.activeLanguage()), 9);
    setFont(font);
    for (NavigationGroup* group :
         {m_barIntroducao, m_barContaCorrente, m_barIdioma, m_barInformacao, m_barClose})
        group->setGroupFont(font);
}

void TfMainMenu::updateTitle()
{
    // Before any item has been chosen the title is only the program name; afterwards the chosen
    // item's caption follows a dash.
    if (!m_titleItem)
        setWindowTitle(QStringLiteral("Corvanta"));
    else
        setWindowTitle(QStringLiteral("Corvanta - ") + itemCaption(*m_titleItem));
}

void TfMainMenu::setPage(Page page, QWidget* widget)
{
    PageEntry& pageEntry = entry(page);
    // Example: setPage(Graficos, a), then showing Graficos embeds a; a later setPage(Graficos, b)
    // returns here and a stays. A page destroyed by its maker leaves the QPointer null, so a new
    // one may be handed over.
    if (pageEntry.widget && m_efPanel->contains(pageEntry.widget))
        return; // already on view once; a page is handed over only before that
    pageEntry.widget = widget;
}

QWidget* TfMainMenu::page(Page page) const
{
    return m_pages[static_cast<size_t>(page)].widget;
}

QStringList TfMainMenu::LMDStrList() const
{
    return MainMenuMessages::list();
}

QAction* TfMainMenu::languageAction(kit::Language language) const
{
    return m_languageActions[static_cast<size_t>(kit::languageIndex(language) - 1)];
}

QToolButton* TfMainMenu::navigationItem(NavItem item) const
{
    return m_items[static_cast<size_t>(item)];
}

QToolButton* TfMainMenu::closeItem() const
{
    return m_barClose->item(0);
}

NavigationGroup* TfMainMenu::group(const QString& objectName) const
{
    // findChild searches all descendants, so a name such as "JvXPBarIdioma" finds that group.
    return findChild<NavigationGroup*>(objectName);
}

void TfMainMenu::JvXPBarIntroducaoItems0Click()
{
    showPage(Page::Introducao);
}
void TfMainMenu::JvXPBarContaCorrenteItems0Click()
{
    showPage(Page::Movements);
}
void TfMainMenu::JvXPBarContaCorrenteItems1Click()
{
    showPage(Page::EstatisticaGeral);
}
void TfMainMenu::JvXPBarContaCorrenteItems2Click()
{
    showPage(Page::EstatisticaDetalhada);
}
void TfMainMenu::JvXPBarContaCorrenteItems3Click()
{
    showPage(Page::Graficos);
}
void TfMainMenu::JvXPBarContaCorrenteItems4Click()
{
    showPage(Page::Relatorios);
}
void TfMainMenu::JvXPBarInformacaoItems0Click()
{
    showPage(Page::About);
}

// The item names itself in the title and changes neither the page nor any item.
void TfMainMenu::JvXPBarInformacaoItems1Click()
{
    // No item states are applied, so the page and the item marks stay as they were.
    m_titleItem = NavItem::Actualizacoes;
    updateTitle();
    m_update->checkOnRequest();
}

bool TfMainMenu::DoUpdate()
{
    return m_update->DoUpdate();
}

void TfMainMenu::JvXPBarCloseItems0Click()
{
    close();
}

void TfMainMenu::showPage(Page page)
{
    // The wait cursor covers the whole switch, the slide notice included.
    kit::WaitCursor wait;
    kit::runGuarded(this, [this, page] {
        applyItemStates(page);
        // Only the movements page shows the notice, and the call returns once it has sunk, so the
        // page is embedded afterwards.
        if (page == Page::Movements)
            ShowSlideNotice();
        takeIntoPageArea(page);
        m_titleItem = Navigation::itemOf(page);
        updateTitle();
    });
}

void TfMainMenu::applyItemStates(Page page)
{
    for (int i = 0; i < NavItemCount; ++i) {
        const auto item = static_cast<NavItem>(i);
        // Disabling a button sets Qt::WA_ForceDisabled on it, which updateLanguageActions reads.
        m_items[static_cast<size_t>(i)]->setEnabled(Navigation::itemEnabled(page, item));
        NavigationGroup::setCurrent(m_items[static_cast<size_t>(i)], item == Navigation::itemOf(page));
    }
    m_currentPage = page;
    // Comes after the item states because the language rule reads the enabled state of two items.
    updateLanguageActions();
}

void TfMainMenu::takeIntoPageArea(Page page)
{
    PageEntry& pageEntry = entry(page);
    if (!pageEntry.widget) {
        // A page nobody handed over stays an empty page.
        pageEntry.widget = new QWidget(m_efPanel);
        pageEntry.widget->setObjectName(QStringLiteral("emptyPage"));
    }
    // A page's first showing runs its show handler, which reports its own errors: the page is in
    // front all the same.
    m_efPanel->embed(pageEntry.widget);
    // embed does nothing for a page already taken in; bringToFront leaves only this page enabled.
    m_efPanel->bringToFront(pageEntry.widget);
}

void TfMainMenu::updateLanguageActions()
{
    auto explicitlyDisabled = [this](NavItem item) {
        // The attribute rather than isEnabled counts only an item disabled by itself, not one
        // disabled because the busy state disabled the whole column.
        return navigationItem(item)->testAttribute(Qt::WA_ForceDisabled);
    };
    const bool programa = explicitlyDisabled(NavItem::Programa);
    const bool acerca = explicitlyDisabled(NavItem::Acerca);
    for (kit::Language language : kit::AllLanguages)
        languageAction(language)->setEnabled(
            Navigation::languageEnabled(programa, acerca, language, m_dispatcher.activeLanguage()));
    // Marks current the item whose position in languageItemOrder holds the active language.
    for (size_t i = 0; i < languageItemOrder.size(); ++i)
        NavigationGroup::setCurrent(m_barIdioma->item(static_cast<int>(i)),
                                    languageItemOrder[i] == m_dispatcher.activeLanguage());
}

void TfMainMenu::executeLanguageAction(kit::Language language)
{
    // The messages are read before the switch, so the confirmation speaks the current language.
    const QStringList messages = LMDStrList();
    if (!kit::Dialogs::question(this, messages.at(MainMenuMessages::Confirmacao),
                                MainMenuMessages::languageConfirmation(language)))
        return;
    // The restart leaves through the exit sequence, which drops an unsaved movement: a movement
    // left in edit on a page behind gets the same question as closing the window.
    if (!FormCloseQuery())
        return;
    // The order matters: the rewrite is prepared while the old language is active, the language is
    // switched so RewriteCatalogue reads the new names, and the restart comes last; its result is
    // not used.
    kit::runGuarded(this, [this, language] {
        m_services.prepareCatalogueRewrite();
        m_dispatcher.setActiveLanguage(language);
        RewriteCatalogue();
        restart();
    });
}

bool TfMainMenu::restart()
{
    return m_services.restartProgram();
}

void TfMainMenu::ShowSlideNotice()
{
    TfMSN::ShowSlideNotice(this);
}

void TfMainMenu::RewriteCatalogue()
{
    // The notice returns only once it has gone, so the rewrite starts after it.
    ShowSlideNotice();
    // The names are read once, after the switch, so every table gets the same language.
    const QStringList names = LMDStrList();
    std::optional<QString> failure;
    {
        kit::WaitCursor wait;
        try {
            // Exceptions derived from std::exception become failure text and reach the dialog
            // below; an index outside the list gives an empty name.
            failure = m_services.rewriteCatalogueTables([&names](int index) { return names.value(index); });
        } catch (const std::exception& error) {
            failure = QString::fromUtf8(error.what());
        }
    }
    if (failure)
        kit::Dialogs::warning(this, names.at(MainMenuMessages::Atencao),
                              names.at(MainMenuMessages::AlteracoesPorGuardar) + QStringLiteral("\n\n") +
                                  *failure);
}

void TfMainMenu::FormShow()
{
    JvXPBarIntroducaoItems0Click();
}

bool TfMainMenu::FormCloseQuery()
{
    // With no pending edit the close goes ahead without a question.
    if (!m_services.hasPendingEdit())
        return true;
    const QStringList messages = LMDStrList();
    return kit::Dialogs::question(this, messages.at(MainMenuMessages::Confirmacao),
                                  messages.at(MainMenuMessages::AlteracoesPorGuardar) +
                                      QStringLiteral("\n\n") + messages.at(MainMenuMessages::FecharPrograma));
}

void TfMainMenu::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore; only the first
    // non-spontaneous show opens the introduction page, once.
    if (m_formShown || event->spontaneous())
        return;
    m_formShown = true;
    FormShow();
}

void TfMainMenu::watchBusyState(kit::BusyState& busy)
{
    connect(&busy, &kit::BusyState::busyChanged, this, &TfMainMenu::setPageBusy);
    // Applies the present state at once, so the column starts in step with it.
    setPageBusy(busy.isBusy());
}

void TfMainMenu::setPageBusy(bool busy)
{
    m_pageBusy = busy;
    // Disabling the content disables every item and language item at once while leaving their own
    // enabled states untouched.
    m_navigationContent->setEnabled(!busy);
}

void TfMainMenu::closeEvent(QCloseEvent* event)
{
    // A busy page refuses the close without asking; otherwise the pending-edit question decides.
    if (!m_pageBusy && FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

void TfMainMenu::changeEvent(QEvent* event)
{
    // A LanguageChange event retranslates as well as the dispatcher's signal.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

} // namespace ui
