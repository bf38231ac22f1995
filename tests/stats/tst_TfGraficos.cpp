#include "kit/chart/BarChartLayout.h"
#include "kit/chart/widgets/BarChartView.h"
#include "kit/chart/widgets/ChartPrinting.h"
#include "stats/PageDriver.h"
#include "stats/StatsQuery.h"
#include "stats/widgets/DateBox.h"
#include "stats/widgets/TfGraficos.h"
#include "support/TempFolder.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>

using stats::TfGraficos;

namespace {

struct ChartsDriver : PageDriver<TfGraficos>
{
    QLineEdit* date() const { return child<QLineEdit>("JvDateEdit"); }
    QSpinBox* days() const { return child<QSpinBox>("JvSpinEdit"); }
    QTabWidget* tabs() const { return child<QTabWidget>("LMDPageControl"); }
    kit::BarChartView* chart(const char* name) const { return child<kit::BarChartView>(name); }
    void typeDate(const QString& text)
    {
        date()->selectAll();
        QTest::keyClick(date(), Qt::Key_Backspace);
        typeText(date(), text);
    }
    void typeDays(const QString& text)
    {
        days()->selectAll();
        typeText(days(), text);
    }
    // The dates of the bars of a chart, as the days the movements were dated.
    QList<QDate> dates(const char* name) const
    {
        QList<QDate> out;
        for (const kit::ChartBar& bar : chart(name)->data().bars())
            out << bar.when.date();
        return out;
    }
};

QString day(const QDate& date)
{
    return date.toString(Qt::ISODate);
}

} // namespace

// With the starting values: today and the 31 days before it, both ends included, in date order.
TEST(TfGraficos, StartingValuesChartTodayAndTheThirtyOneDaysBefore)
{
    ChartsDriver p;
    const QDate today = QDate::currentDate();
    for (int back : {-1, 0, 5, 31, 32})
        p.f.add(day(today.addDays(-back)), 10, 45, "10", "", QStringLiteral("d%1").arg(back));
    p.open();
    EXPECT_EQ(p.days()->value(), 31);
    EXPECT_EQ(p.date()->text(), today.toString("dd/MM/yyyy"));
    EXPECT_EQ(p.tabs()->currentIndex(), 0);
    EXPECT_EQ(p.chart("DBChartRec")->data().count(), 0);
    p.click("LMDsbCalculate");
    const QList<QDate> expected{today.addDays(-31), today.addDays(-5), today};
    EXPECT_EQ(p.dates("DBChartRec"), expected);
    EXPECT_EQ(p.dates("DBChartDesp"), expected);
    EXPECT_EQ(p.dates("DBChartSaldo"), expected);
    EXPECT_EQ(p.boxes->count(), 0);
    EXPECT_EQ(p.page->LMDStrList(),
              (QStringList{QString::fromUtf8("Atenção"), QString::fromUtf8("Esta data não está correcta.")}));
}

// The date is read in the field's own format whatever the regional one.
TEST(TfGraficos, OneDayUnderAnAmericanLocale)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ChartsDriver p;
    for (const char* date : {"2024-03-03", "2024-03-04", "2024-03-05", "2024-03-06", "2024-05-03"})
        p.f.add(QString::fromLatin1(date), 6, 25, "", "10", QString::fromLatin1(date));
    p.open();
    p.typeDays(QStringLiteral("1"));
    p.typeDate(QStringLiteral("05/03/2024"));
    p.click("LMDsbCalculate");
    EXPECT_EQ(p.dates("DBChartDesp"), (QList<QDate>{QDate(2024, 3, 4), QDate(2024, 3, 5)}));
    QLocale::setDefault(QLocale::system());
}

// A date field that holds no date is told with its text, and nothing else happens: the charts keep
// what this page loaded and the shared query is left alone.
TEST(TfGraficos, UnreadableDateIsToldAndNothingIsCharted)
{
    ChartsDriver p;
    p.f.add("2024-03-05", 6, 25, "", "10");
    p.open();
    p.typeDate(QStringLiteral("05/03/2024"));
    p.click("LMDsbCalculate");
    ASSERT_EQ(p.chart("DBChartDesp")->data().count(), 1);
    const QStringList statement = p.f.query().sql();
    for (const char* text : {"31/02/2024", "05/03/24", ""}) {
        SCOPED_TRACE(text);
        p.boxes->clear();
        p.typeDate(QString::fromLatin1(text));
        p.click("LMDsbCalculate");
        ASSERT_EQ(p.boxes->count(), 1);
        EXPECT_EQ(p.boxes->requests()[0].kind, kit::DialogKind::Warning);
        EXPECT_EQ(p.boxes->requests()[0].caption, QString::fromUtf8("Atenção"));
        EXPECT_EQ(p.lastBox(),
                  QString::fromLatin1(text) + QString::fromUtf8(" : Esta data não está correcta."));
        EXPECT_EQ(p.f.query().sql(), statement);
        EXPECT_EQ(p.chart("DBChartDesp")->data().count(), 1);
    }
}

// The income chart keeps 13000 as its top while the incomes fit under it and grows when they do
// not; the other charts follow their data.
TEST(TfGraficos, IncomeAxisKeepsItsTopWhileTheIncomesFit)
{
    for (const char* income : {"12999.99", "15250.40"}) {
        SCOPED_TRACE(income);
        ChartsDriver p;
        p.f.add("2024-03-05", 10, 45, income, "", QStringLiteral("x"), "20000");
        p.open();
        p.typeDate(QStringLiteral("05/03/2024"));
        p.click("LMDsbCalculate");
        const kit::BarChartView* chart = p.chart("DBChartRec");
        const kit::BarChartLayout layout(chart->settings(), chart->data(), QRectF(chart->rect()),
                                         chart->font());
        const double value = StatsFixture::money(income).units() / 10000.0;
        EXPECT_EQ(layout.scale.minimum, 0);
        if (value <= 13000)
            EXPECT_EQ(layout.scale.maximum, 13000);
        else
            EXPECT_GE(layout.scale.maximum, value);
        EXPECT_GE(layout.bars.front().front.top(), layout.plotRect.top() - 0.5);
        const kit::BarChartView* balance = p.chart("DBChartSaldo");
        EXPECT_GE(kit::BarChartLayout(balance->settings(), balance->data(), QRectF(balance->rect()),
                                      balance->font())
                      .scale.maximum,
                  20000);
    }
}

// The chart of the tab on view is printed, landscape, on one page.
TEST(TfGraficos, PrintsTheChartOfTheActiveTab)
{
    TempFolder out;
    const QString pdf = out.file(QStringLiteral("chart.pdf"));
    kit::ChartPrinting::setPrinterSetup([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    });
    ChartsDriver p;
    p.f.add("2024-03-05", 10, 45, "100", "", QStringLiteral("x"), "100");
    p.open();
    p.typeDate(QStringLiteral("05/03/2024"));
    p.click("LMDsbCalculate");
    QTest::mouseClick(p.tabs()->tabBar(), Qt::LeftButton, {}, p.tabs()->tabBar()->tabRect(2).center());
    EXPECT_EQ(p.tabs()->currentIndex(), 2);
    p.click("LMDsbPrint");
    kit::ChartPrinting::clearPrinterSetup();
    EXPECT_EQ(p.boxes->count(), 0);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    text.waitForFinished(60000);
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QString::fromUtf8("Evolução dos Saldos Disponíveis")))
        << printed.toStdString();
    EXPECT_FALSE(printed.contains(QString::fromUtf8("Evolução dos Rendimentos")));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished(60000);
    const QString about = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(about.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b")))) << about.toStdString();
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)")).match(about);
    ASSERT_TRUE(size.hasMatch());
    EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble());
}

// Without a printer the user is told so, in the standard error box.
TEST(TfGraficos, NoPrinterIsTold)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    ChartsDriver p;
    p.open();
    p.click("LMDsbPrint");
    ASSERT_EQ(p.boxes->count(), 1);
    EXPECT_EQ(p.boxes->requests()[0].kind, kit::DialogKind::Error);
    EXPECT_EQ(p.lastBox(), QString::fromUtf8("Não há nenhuma impressora instalada."));
}

// The first tab on the first showing; a later visit keeps the tab last chosen.
TEST(TfGraficos, TabsOnShowing)
{
    ChartsDriver p;
    p.open();
    p.tabs()->setCurrentIndex(1);
    p.page->hide();
    p.open();
    EXPECT_EQ(p.tabs()->currentIndex(), 1);
    EXPECT_EQ(p.tabs()->tabText(0), QStringLiteral("Rendimentos"));
    EXPECT_EQ(p.tabs()->tabText(2), QStringLiteral("Saldos"));
}

// An amount left pending in the shared query by the movements page is written before the reload.
TEST(TfGraficos, PendingEditIsWrittenFirst)
{
    ChartsDriver p;
    p.f.add("1900-01-01", 10, 46, "100", "", QStringLiteral("Saldo inicial"));
    p.f.add("2024-03-05", 6, 25, "", "10");
    p.open();
    kit::DataSet& query = p.f.query();
    stats::StatsQuery::span(QDate(2024, 3, 5), 1).reload(query);
    query.last();
    query.edit();
    query.setValue(QStringLiteral("despesa"), QStringLiteral("25"));
    p.typeDate(QStringLiteral("05/03/2024"));
    p.click("LMDsbCalculate");
    EXPECT_EQ(p.boxes->count(), 0);
    ASSERT_EQ(p.chart("DBChartDesp")->data().count(), 1);
    EXPECT_EQ(p.chart("DBChartDesp")->data().bars()[0].value, StatsFixture::money("25"));
}

// The date field's calendar drops down with Alt+Down on the field's date; a day chosen with the
// keys goes into the field in its own format.
TEST(TfGraficos, CalendarDropsDownAndFillsTheField)
{
    ChartsDriver p;
    p.open();
    p.typeDate(QStringLiteral("28/02/2024"));
    p.date()->setFocus();
    QTest::keyClick(p.date(), Qt::Key_Down, Qt::AltModifier);
    auto* box = static_cast<stats::DateBox*>(p.date());
    QCalendarWidget* calendar = box->calendar();
    ASSERT_TRUE(calendar->isVisible());
    EXPECT_EQ(calendar->selectedDate(), QDate(2024, 2, 28));
    QWidget* days = calendar->findChild<QTableView*>();
    ASSERT_NE(days, nullptr);
    QTest::keyClick(days, Qt::Key_Right);
    QTest::keyClick(days, Qt::Key_Return);
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(p.date()->text(), QStringLiteral("29/02/2024"));
}
