/*
 * Each language goes through one routine, renderPages, which sets the active catalogue and the
 * default regional format. It then builds a fresh generated account for each page, shows the page
 * at the fixed size, and drives it by clicks and keys through its year, search or date controls.
 * The page is grabbed after each step. A DialogRecorder spans all three pages, so any message box
 * raised while rendering fails the run. Language and locale are put back to Portuguese and the
 * system format at the end, so the next language and later tests start from the same state.
 */
#include "kit/data/Database.h"
#include "kit/language/LanguageDispatcher.h"
#include "ledger/InterfaceLanguage.h"
#include "stats/StatsFixture.h"
#include "stats/widgets/TfEstatisticaDetalhada.h"
#include "stats/widgets/TfEstatisticaGeral.h"
#include "stats/widgets/TfGraficos.h"
#include "stats/widgets/YearChoice.h"
#include "store/LedgerGenerator.h"
#include "support/DialogRecorder.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

// Renders the three statistics pages with data to PNG files in the build folder (screenshots/),
// in Portuguese and German with their catalogues and regional formats, at the size of the main
// window's page area, so a person can look at them.
namespace {

const QSize PageArea(806, 700);

QString shotPath(const QString& name)
{
    // The folder sits under the build directory given by the CORVANTA_BINARY_DIR macro; mkpath
    // creates it on first use and does nothing when it already exists.
    const QString folder = QStringLiteral(CORVANTA_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    return folder + u'/' + name + QStringLiteral(".png");
}

void shoot(QWidget& widget, const QString& name)
{
    // Pending layout and paint events are handled first, so the grab shows the page after the last
    // click rather than before it.
    QCoreApplication::processEvents();
    EXPECT_TRUE(widget.grab().save(shotPath(name))) << name.toStdString();
}

std::unique_ptr<StatsFixture> account(kit::Language language)
{
    auto fixture = std::make_unique<StatsFixture>(language);
    // 600 movements over two years from 1 January 2023 put data in both 2023 and 2024, the two
    // years the pages are driven to below.
    store::LedgerGenerator::Options options;
    options.movements = 600;
    options.years = 2;
    options.firstDay = QDate(2023, 1, 1);
    store::LedgerGenerator::fill(fixture->db().handle(), options);
    return fixture;
}

template <typename Page> void showPage(Page& page)
{
    page.resize(PageArea);
    page.show();
    // The page is made the active window so that focus and simulated keyboard input land on it.
    QApplication::setActiveWindow(&page);
    QCoreApplication::processEvents();
}

void chooseYear(QWidget& page, int year)
{
    auto* choice = page.findChild<stats::YearChoice*>(QStringLiteral("JvRadioGroupAno"));
    QTest::mouseClick(choice->option(year), Qt::LeftButton);
}

void generalPage(kit::Language language, const QString& code)
{
    auto data = account(language);
    stats::TfEstatisticaGeral page(data->module());
    showPage(page);
    chooseYear(page, 2024);
    shoot(page, QStringLiteral("stats_general_year_") + code);

    // The search text is cleared and retyped key by key, then the contained-search button is
    // clicked, so the second shot shows the search captions.
    auto* text = page.findChild<QComboBox*>(QStringLiteral("JvComboBox"));
    text->lineEdit()->clear();
    QTest::keyClicks(text->lineEdit(), QStringLiteral("Supermercado"));
    QTest::mouseClick(page.findChild<QToolButton*>(QStringLiteral("LMDsbContido")), Qt::LeftButton);
    shoot(page, QStringLiteral("stats_general_search_") + code);
}

void detailedPage(kit::Language language, const QString& code)
{
    auto data = account(language);
    stats::TfEstatisticaDetalhada page(data->module());
    showPage(page);
    auto* category = page.findChild<QComboBox*>(QStringLiteral("LMDComboBoxCat"));
    auto* rubric = page.findChild<QComboBox*>(QStringLiteral("LMDComboBoxRub"));
    category->setCurrentIndex(0);
    rubric->setCurrentIndex(1);
    chooseYear(page, 2024);
    shoot(page, QStringLiteral("stats_detailed_expense_") + code);
    // The list positions are used as they stand, not looked up by name; this second pair with 2023
    // gives the shot named income.
    category->setCurrentIndex(9);
    rubric->setCurrentIndex(4);
    chooseYear(page, 2023);
    shoot(page, QStringLiteral("stats_detailed_income_") + code);
}

void chartsPage(kit::Language language, const QString& code)
{
    auto data = account(language);
    // One extra movement with a large amount is added on 2024-12-20 before the page is built, so
    // it is in the data the page reads.
    data->add(QStringLiteral("2024-12-20"), 10, 46, "15250.40", "", QStringLiteral("Prémio anual"));
    stats::TfGraficos page(data->module());
    showPage(page);
    auto* date = page.findChild<QLineEdit*>(QStringLiteral("JvDateEdit"));
    date->clear();
    QTest::keyClicks(date, QStringLiteral("31/12/2024"));
    QTest::mouseClick(page.findChild<QToolButton*>(QStringLiteral("LMDsbCalculate")), Qt::LeftButton);
    auto* tabs = page.findChild<QTabWidget*>(QStringLiteral("LMDPageControl"));
    const char* names[] = {"income", "expense", "balance"};
    // The tabs are shown in turn and each is shot under the name at the same index, so the names
    // array must stay in tab order.
    for (int tab = 0; tab < 3; ++tab) {
        tabs->setCurrentIndex(tab);
        shoot(page, QStringLiteral("stats_charts_%1_").arg(QLatin1String(names[tab])) + code);
    }
}

void renderPages(kit::Language language)
{
    const QString code = InterfaceLanguage::code(language);
    kit::LanguageDispatcher languages;
    languages.setActiveLanguage(language);
    QLocale::setDefault(InterfaceLanguage::regionalFormat(language));
    DialogRecorder boxes;
    generalPage(language, code);
    detailedPage(language, code);
    chartsPage(language, code);
    // A message box raised on any of the three pages makes this count non-zero.
    EXPECT_EQ(boxes.count(), 0);
    QLocale::setDefault(QLocale::system());
    languages.setActiveLanguage(kit::Language::Portuguese);
}

} // namespace

TEST(Screenshots, StatisticsPagesInPortugueseAndGerman)
{
    for (kit::Language language : {kit::Language::Portuguese, kit::Language::German})
        renderPages(language);
    EXPECT_TRUE(QFile::exists(shotPath(QStringLiteral("stats_general_year_pt"))));
}
