/*
 * Tests the main menu window through a fixture whose dialogs, language dispatcher and pending-edit
 * flag the tests drive. The table-driven test runs each page's navigation handler in turn on one
 * shown window, then checks the title, the enabled navigation items and the language actions that
 * result. Other tests cover the first showing, show callbacks that run once, a throwing callback,
 * the close question, the order and size of the navigation column, and which captions are drawn
 * bold.
 */
#include "MainMenuFixture.h"
#include "support/TestPage.h"
#include "ui/widgets/NavigationGroup.h"

#include <QAction>
#include <QLabel>
#include <algorithm>
#include <cstdlib>
#include <map>

using ui::NavItem;
using ui::Page;

namespace {

// One expected outcome of opening a page through its navigation handler.
struct PageRow
{
    Page page;
    // Member-function pointer, called on the window as (window->*handler)().
    void (ui::TfMainMenu::*handler)();
    // Text after "Corvanta - " in the title; the bold test also matches it against item captions
    // to find the item of the page on view.
    const char* titleSuffix;
    // Movimentos, Geral, Detalhada, Gráficos, Relatórios, O programa, Acerca, Actualizações
    bool states[ui::NavItemCount];
    // Whether language actions are enabled on this page; the active language's own action stays
    // disabled regardless.
    bool languagesOffered;
};

// Rows run in order on one window, so each row is checked after leaving the page of the row
// before. In every row the page's own item is the only one of the first seven that is disabled.
// Actualizações and the language actions are enabled only on the O programa and Acerca rows.
// Introducao appears twice: once reached from Movements and once from Relatorios.
const PageRow pageRows[] = {
    {Page::Movements,
     &ui::TfMainMenu::JvXPBarContaCorrenteItems0Click,
     "Movimentos da conta",
     {false, true, true, true, true, true, true, false},
     false},
    {Page::Introducao,
     &ui::TfMainMenu::JvXPBarIntroducaoItems0Click,
     "O programa",
     {true, true, true, true, true, false, true, true},
     true},
    {Page::EstatisticaGeral,
     &ui::TfMainMenu::JvXPBarContaCorrenteItems1Click,
     "Estatística Geral",
     {true, false, true, true, true, true, true, false},
     false},
    {Page::About,
     &ui::TfMainMenu::JvXPBarInformacaoItems0Click,
     "Acerca",
     {true, true, true, true, true, true, false, true},
     true},
    {Page::EstatisticaDetalhada,
     &ui::TfMainMenu::JvXPBarContaCorrenteItems2Click,
     "Estatística Detalhada",
     {true, true, false, true, true, true, true, false},
     false},
    {Page::Graficos,
     &ui::TfMainMenu::JvXPBarContaCorrenteItems3Click,
     "Gráficos",
     {true, true, true, false, true, true, true, false},
     false},
    {Page::Relatorios,
     &ui::TfMainMenu::JvXPBarContaCorrenteItems4Click,
     "Relatórios",
     {true, true, true, true, false, true, true, false},
     false},
    {Page::Introducao,
     &ui::TfMainMenu::JvXPBarIntroducaoItems0Click,
     "O programa",
     {true, true, true, true, true, false, true, true},
     true},
};

} // namespace

TEST_F(MainMenuFixture, BeforeTheFirstShowingEveryItemIsEnabledAndTheTitleIsBare)
{
    // No page has been opened yet, so the title carries no page suffix.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Corvanta"));
    for (int i = 0; i < ui::NavItemCount; ++i)
        EXPECT_TRUE(enabled(static_cast<NavItem>(i))) << i;
    // The close item is not among the NavItem values and is checked on its own.
    EXPECT_TRUE(window->closeItem()->isEnabled());
    EXPECT_FALSE(window->currentPage().has_value());
}

TEST_F(MainMenuFixture, FirstShowingOpensTheIntroductionPage)
{
    auto* intro = new QWidget;
    // Registered before showing so that the first showing can open it.
    window->setPage(Page::Introducao, intro);
    showWindow();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Corvanta - O programa"));
    EXPECT_EQ(window->currentPage(), Page::Introducao);
    // The page is placed in the panel named efPanel and resized to the fixed page area.
    EXPECT_EQ(intro->parentWidget()->objectName(), QStringLiteral("efPanel"));
    EXPECT_TRUE(intro->isVisible());
    EXPECT_EQ(intro->size(), QSize(ui::TfMainMenu::PageAreaWidth, ui::TfMainMenu::PageAreaHeight));
    // The item of the page on view is disabled; Actualizações is enabled on this page.
    EXPECT_FALSE(enabled(NavItem::Programa));
    EXPECT_TRUE(enabled(NavItem::Actualizacoes));
}

TEST_F(MainMenuFixture, EachPageSetsItemStatesTitleAndLanguageItems)
{
    showWindow();
    for (const PageRow& row : pageRows) {
        SCOPED_TRACE(row.titleSuffix);
        (window.get()->*row.handler)();
        EXPECT_EQ(window->currentPage(), row.page);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Corvanta - ") + QString::fromUtf8(row.titleSuffix));
        for (int i = 0; i < ui::NavItemCount; ++i)
            EXPECT_EQ(enabled(static_cast<NavItem>(i)), row.states[i]) << "item " << i;
        EXPECT_TRUE(window->closeItem()->isEnabled());
        // An action is enabled only on a page that offers languages and never for the active
        // language. For example, on Acerca with Portuguese active, every action except
        // Portuguese's is enabled.
        for (kit::Language language : kit::AllLanguages)
            EXPECT_EQ(window->languageAction(language)->isEnabled(),
                      row.languagesOffered && language != dispatcher.activeLanguage())
                << "language " << kit::languageIndex(language);
    }
}

TEST_F(MainMenuFixture, APageShowHandlerRunsOnceAndAPageBehindStaysAsItWas)
{
    // Counters captured by reference count how often each page's show callback runs.
    int introShown = 0;
    int chartsShown = 0;
    auto* intro = new TestPage([&] { ++introShown; });
    auto* chartsPage = new TestPage([&] { ++chartsShown; });
    // The label's text is changed while on the page and must read the same after leaving and
    // returning.
    auto* charts = new QLabel(QStringLiteral("state"), chartsPage);
    window->setPage(Page::Introducao, intro);
    window->setPage(Page::Graficos, chartsPage);
    showWindow();
    window->JvXPBarContaCorrenteItems3Click();
    charts->setText(QStringLiteral("left like this"));
    window->JvXPBarIntroducaoItems0Click();
    // A page left behind stays shown but disabled, so it keeps what was on it.
    EXPECT_FALSE(chartsPage->isHidden());
    EXPECT_FALSE(chartsPage->isEnabled()) << "a page behind takes no focus or keys";
    window->JvXPBarContaCorrenteItems3Click();
    EXPECT_TRUE(chartsPage->isEnabled());
    EXPECT_FALSE(intro->isEnabled());
    // Intro was shown at showWindow and again by its handler, and charts twice by its handler, yet
    // each callback ran only once.
    EXPECT_EQ(introShown, 1);
    EXPECT_EQ(chartsShown, 1);
    EXPECT_EQ(charts->text(), QStringLiteral("left like this"));
    EXPECT_FALSE(intro->isHidden());
}

TEST_F(MainMenuFixture, AFailingShowHandlerIsReportedAndThePageIsShownAnyway)
{
    auto* reports = new TestPage([] { throw std::runtime_error("no printer"); });
    window->setPage(Page::Relatorios, reports);
    showWindow();
    window->JvXPBarContaCorrenteItems4Click();
    // The exception's message becomes one error dialog, and the switch to the page still
    // completes.
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.requests()[0].kind, kit::DialogKind::Error);
    EXPECT_EQ(dialogs.requests()[0].text, QStringLiteral("no printer"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Corvanta - Relatórios"));
    EXPECT_EQ(window->currentPage(), Page::Relatorios);
    // No override cursor remains after the failing callback.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MainMenuFixture, CloseAsksOnlyWhileAnEditIsPending)
{
    // One close attempt: whether an edit is pending, the answer given, whether the window closes
    // and how many questions are asked.
    struct Case
    {
        bool pending;
        QMessageBox::StandardButton answer;
        bool closes;
        int questions;
    };
    const Case cases[] = {{false, QMessageBox::No, true, 0},
                          {true, QMessageBox::No, false, 1},
                          {true, QMessageBox::Yes, true, 1}};
    for (const Case& c : cases) {
        // Shown again for each case, since a case that closes hides the window.
        showWindow();
        // Drops the previous case's requests so the count starts at zero.
        dialogs.clear();
        pendingEdit = c.pending;
        // An answer is queued only when a question is expected.
        if (c.pending)
            dialogs.answer(c.answer);
        window->closeItem()->click();
        EXPECT_EQ(window->isVisible(), !c.closes);
        ASSERT_EQ(dialogs.count(), c.questions);
        if (c.questions) {
            const kit::DialogRequest& question = dialogs.requests()[0];
            EXPECT_EQ(question.kind, kit::DialogKind::Question);
            EXPECT_EQ(question.caption, QStringLiteral("Confirmação"));
            EXPECT_EQ(question.text, QStringLiteral("Há alterações que não foram guardadas.\n\n"
                                                    "Quer mesmo fechar o programa?"));
            EXPECT_EQ(question.defaultButton, QMessageBox::No);
        }
    }
}

TEST_F(MainMenuFixture, NavigationColumnHoldsTheGroupsInOrder)
{
    const char* groups[] = {"JvXPBarIntroducao", "JvXPBarContaCorrente", "JvXPBarIdioma", "JvXPBarInformacao",
                            "JvXPBarClose"};
    // Item counts in the same order as the group names; the five groups hold 15 items.
    const int items[] = {1, 5, 6, 2, 1};
    // Starting at -1 lets a first group at y 0 pass the strictly increasing check.
    int previousTop = -1;
    showWindow();
    for (size_t i = 0; i < std::size(groups); ++i) {
        ui::NavigationGroup* group = window->group(QString::fromLatin1(groups[i]));
        ASSERT_NE(group, nullptr) << groups[i];
        EXPECT_EQ(group->itemCount(), items[i]);
        EXPECT_GT(group->y(), previousTop);
        previousTop = group->y();
    }
    const QStringList languages = {"Deutsch", "English", "Español", "Français", "Italiano", "Português"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(window->group(QStringLiteral("JvXPBarIdioma"))->item(i)->text(), languages[i]);
    EXPECT_EQ(window->group(QStringLiteral("JvXPBarClose"))->caption(), QStringLiteral("Fechar"));
}

TEST_F(MainMenuFixture, WindowIsFixedInSizeAndStartsAtItsDesignedPlace)
{
    EXPECT_EQ(window->minimumSize(), QSize(991, 700));
    EXPECT_EQ(window->maximumSize(), QSize(991, 700));
    EXPECT_EQ(window->pos(), QPoint(300, 200));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    showWindow();
    const QWidget* column = window->findChild<QWidget*>(QStringLiteral("navigationColumn"));
    ASSERT_NE(column, nullptr);
    // The column takes the left 185 pixels and efPanel the remaining 806, together the 991-pixel
    // width.
    EXPECT_EQ(column->geometry(), QRect(0, 0, 185, 700));
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("efPanel"))->geometry(), QRect(185, 0, 806, 700));
}

// The item of the page on view is drawn bold (disabled); in no language may its caption then be
// cut by the fixed column. The room for the caption is what the item's size hint leaves beside
// the icon and padding, measured with the regular font the hint uses.
TEST_F(MainMenuFixture, NavigationCaptionsFitTheColumnWhenBoldInEveryLanguage)
{
    showWindow();
    for (kit::Language language : kit::AllLanguages) {
        dispatcher.setActiveLanguage(language);
        // Delivers queued events so the language change reaches the widgets before they are
        // measured.
        QCoreApplication::processEvents();
        for (const char* name : {"JvXPBarIntroducao", "JvXPBarContaCorrente", "JvXPBarIdioma",
                                 "JvXPBarInformacao", "JvXPBarClose"}) {
            ui::NavigationGroup* group = window->group(QString::fromLatin1(name));
            auto* header = group->findChild<QLabel*>(QStringLiteral("header"));
            EXPECT_LE(header->sizeHint().width(), header->width())
                << kit::languageIndex(language) << " " << header->text().toStdString();
            for (int i = 0; i < group->itemCount(); ++i) {
                QToolButton* item = group->item(i);
                QFont bold = item->font();
                bold.setBold(true);
                // The width the hint gives to everything but the caption. For example, a 150-pixel
                // hint with a 100-pixel regular caption leaves 50, so a 108-pixel bold caption
                // needs 158 within the item's width.
                const int besideText =
                    item->sizeHint().width() - QFontMetrics(item->font()).horizontalAdvance(item->text());
                EXPECT_LE(besideText + QFontMetrics(bold).horizontalAdvance(item->text()), item->width())
                    << kit::languageIndex(language) << " " << item->text().toStdString();
            }
        }
    }
    // The loop ends on the last language; this puts Portuguese back.
    dispatcher.setActiveLanguage(kit::Language::Portuguese);
}

// How far right an item's caption is drawn: the last column that differs from its background.
int inkRight(QToolButton* item)
{
    const QImage image = item->grab().toImage();
    // The rightmost pixel at mid-height is taken as the background colour.
    const QColor background = image.pixelColor(image.width() - 1, image.height() / 2);
    // Scans columns from the right, skipping the background column, and returns the first column
    // holding a pixel far enough from the background.
    for (int x = image.width() - 2; x >= 0; --x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            // Sum of channel differences; a grey 200 against a background of 240 gives 120, which
            // is above 90.
            if (std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                    std::abs(c.blue() - background.blue()) >
                90)
                return x;
        }
    }
    return -1;
}

// Only the item of the page on view and that of the active language are drawn bold, and so
// wider: a disabled item that is not current is drawn as wide as when enabled. A busy page
// disables the whole column; its items grey out but nothing widens or looks current meanwhile.
// (Edges drawn in grey or in blue differ by a pixel; bold adds several.)
TEST_F(MainMenuFixture, OnlyTheCurrentItemsAreDrawnBoldAndABusyColumnDoesNotWiden)
{
    showWindow();
    // Ink positions per caption: regular holds every drawing made while the item is not current,
    // current every drawing made while it is.
    std::map<std::string, std::vector<int>> regular;
    std::map<std::string, std::vector<int>> current;
    for (const PageRow& row : pageRows) {
        (window.get()->*row.handler)();
        // Each page is measured with the column enabled and then busy.
        for (bool busy : {false, true}) {
            window->setPageBusy(busy);
            for (QToolButton* item : window->findChildren<QToolButton*>()) {
                // Current means the page's own item, found by a caption equal to the title suffix,
                // or the Português item of the active language.
                const bool isCurrent = item->text() == QString::fromUtf8(row.titleSuffix) ||
                                       item->text() == QStringLiteral("Português");
                (isCurrent ? current : regular)[item->text().toStdString()].push_back(inkRight(item));
            }
        }
        // Leaves the column enabled before the next row's handler runs.
        window->setPageBusy(false);
    }
    for (const auto& [text, widths] : regular) {
        const auto [narrowest, widest] = std::minmax_element(widths.begin(), widths.end());
        // A caption that is not current may shift by at most one pixel across pages and busy
        // states.
        EXPECT_LE(*widest - *narrowest, 1) << text << " changes its width when not current";
        for (int width : current[text])
            EXPECT_GE(width - *widest, 3) << text << " is not drawn bold when current";
    }
}
