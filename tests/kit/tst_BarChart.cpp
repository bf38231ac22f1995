/*
 * Tests the bar-chart pipeline from data to page. AxisScale picks a value range. BarChartData
 * turns ledger rows or a plain vector into date-ordered bars, and BarChartLayout places bars,
 * ticks, date labels and a legend inside a rectangle. BarChartPainter draws a finished layout, and
 * ChartPrinting puts a chart on a printer page. The layout tests build data with the local bars
 * helper and a fixed pixel font so that sizes stay predictable. One test paints into an image and
 * samples single pixels, and the printing tests read the PDF back through the external pdfinfo
 * tool.
 */
#include "kit/LedgerFixture.h"
#include "kit/chart/AxisScale.h"
#include "kit/chart/BarChartData.h"
#include "kit/chart/BarChartLayout.h"
#include "kit/chart/BarChartPainter.h"
#include "kit/chart/ChartPalette.h"
#include "kit/chart/widgets/ChartPrinting.h"
#include "kit/data/DataSet.h"
#include "kit/data/Database.h"
#include "support/TempFolder.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

using kit::AxisScale;
using kit::BarChartData;
using kit::BarChartLayout;
using kit::BarChartSettings;
using kit::ChartBar;
using kit::Currency;

namespace {

// Builds count bars whose amounts come from value(i) in currency units. Dates advance one day
// every three bars, so bars 0 to 2 fall on 1 January 2024 and bars 3 to 5 on 2 January, which
// gives layouts several bars that share a date.
std::vector<ChartBar> bars(int count, std::int64_t (*value)(int))
{
    std::vector<ChartBar> out;
    for (int i = 0; i < count; ++i)
        out.push_back({QDate(2024, 1, 1).addDays(i / 3).startOfDay(), Currency::fromUnits(value(i))});
    return out;
}

// Sets the size in pixels rather than points, so text measurements, and with them the plot
// rectangle, do not follow the resolution of the device.
QFont pixelFont(int pixels = 12)
{
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

} // namespace

// Each case names the exact range the scale must settle on. For example, automatic(-120, 310, 5)
// must widen to -200..400. A fixed 0..13000 axis with data up to 15250.4 grows to 20000 only when
// the boolean is true, and otherwise keeps 13000.
TEST(AxisScale, RangesHoldZeroAndTheDataInRoundSteps)
{
    struct Case
    {
        const char* name;
        AxisScale scale;
        double minimum;
        double maximum;
    } const cases[] = {
        {"positive", AxisScale::automatic(0, 1700, 5), 0, 2000},
        {"all zero", AxisScale::automatic(0, 0, 5), 0, 1},
        {"negative", AxisScale::automatic(-120, 310, 5), -200, 400},
        {"all below zero", AxisScale::automatic(-75, -10, 4), -80, 0},
        {"fixed and fitting", AxisScale::fixed(0, 13000, 0, 12999.99, true, 6), 0, 13000},
        {"fixed and grown", AxisScale::fixed(0, 13000, 0, 15250.4, true, 6), 0, 20000},
        {"fixed and cut", AxisScale::fixed(0, 13000, 0, 15250.4, false, 6), 0, 13000},
        {"fixed and a negative", AxisScale::fixed(0, 13000, -20, 100, true, 6), -2500, 15000},
    };
    for (const Case& c : cases) {
        // Labels any failure with the case's name, since all cases share the same assertions.
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(c.scale.minimum, c.minimum);
        EXPECT_DOUBLE_EQ(c.scale.maximum, c.maximum);
        const std::vector<double> ticks = c.scale.ticks();
        // ASSERT leaves the whole test, so an empty tick list stops before front() and back()
        // would read an empty vector.
        ASSERT_FALSE(ticks.empty());
        EXPECT_GE(ticks.front(), c.scale.minimum);
        EXPECT_LE(ticks.back(), c.scale.maximum);
    }
}

// Bars stand in date order; rows of one day keep their order; a row without a date comes first.
TEST(BarChartData, BarsFollowTheDatesOfTheRows)
{
    LedgerFixture fixture;
    kit::Database db(QStringLiteral("account"));
    db.setPath(fixture.file());
    kit::DataSet rows(&db);
    // Rows come in descending ID order, so the bars' order must come from the dates and not from
    // the query.
    rows.setSql({QStringLiteral("select ID, data, receita, despesa from conta order by ID desc")});
    rows.open();
    // The second argument names the date column and the third the value column.
    const BarChartData data =
        BarChartData::fromDataSet(rows, QStringLiteral("data"), QStringLiteral("despesa"));
    ASSERT_EQ(data.count(), 4);
    EXPECT_EQ(data.bars()[0].when.date(), QDate(2000, 1, 1));
    EXPECT_EQ(data.bars()[1].value, Currency::fromUnits(4500000));
    EXPECT_EQ(data.bars()[2].when, QDateTime(QDate(2024, 3, 5), QTime(10, 30)));
    EXPECT_EQ(data.bars()[2].value, Currency::fromUnits(125000));
    EXPECT_EQ(data.bars()[3].value, Currency());
    EXPECT_EQ(data.highest(), Currency::fromUnits(4500000));

    // The undated bar is second in the vector, yet it must end up at index 0.
    const BarChartData undated({{QDateTime(QDate(2024, 1, 2), QTime()), Currency::fromWhole(1)},
                                {QDateTime(), Currency::fromWhole(2)}});
    EXPECT_EQ(undated.bars()[0].value, Currency::fromWhole(2));
    // A date column that does not exist yields empty data instead of an error.
    EXPECT_TRUE(
        BarChartData::fromDataSet(rows, QStringLiteral("nothing"), QStringLiteral("despesa")).isEmpty());
}

// A thousand bars in 800 pixels: one column of pixels each at most, inside the plot, in the colour
// of the bar reaching furthest; dates that do not touch; the largest values listed first.
TEST(BarChartLayout, AThousandBarsStayInsideThePlotAndApart)
{
    BarChartSettings settings;
    settings.title = QStringLiteral("Gráfico");
    settings.verticalTitle = QStringLiteral("Valores (€)");
    settings.horizontalTitle = QStringLiteral("Meses");
    settings.depthPercent = 20;
    // Amounts run from -20000 to 79999 units, so some bars fall below zero and the axis has to
    // reach under it.
    const auto value = [](int i) { return std::int64_t((i * 7919) % 100000) - 20000; };
    const BarChartData data(bars(1000, value));
    const BarChartLayout layout(settings, data, QRectF(0, 0, 800, 400), pixelFont());
    // With more bars than pixel columns, the layout merges bars into columns. There may be at most
    // one bar per column, plus one for rounding, and more than nine tenths of the columns must be
    // used.
    EXPECT_LE(layout.bars.size(), size_t(layout.plotRect.width()) + 1);
    EXPECT_GT(layout.bars.size(), size_t(layout.plotRect.width() * 0.9));
    for (const BarChartLayout::Bar& bar : layout.bars) {
        // Tolerances of one pixel and half a pixel allow for rounding at the plot's edges.
        EXPECT_GE(bar.front.left(), layout.plotRect.left());
        EXPECT_LE(bar.front.right(), layout.plotRect.right() + 1);
        EXPECT_GE(bar.front.top(), layout.plotRect.top() - 0.5);
        EXPECT_LE(bar.front.bottom(), layout.plotRect.bottom() + 0.5);
    }
    for (size_t i = 1; i < layout.dateLabels.size(); ++i)
        EXPECT_GT(layout.dateLabels[i].x, layout.dateLabels[i - 1].x);
    ASSERT_GE(layout.legend.size(), 2u);
    EXPECT_EQ(layout.legend.front().text, data.highest().format());
    // The expected colour is the palette colour for the index of the first bar holding the highest
    // value.
    EXPECT_EQ(layout.legend.front().colour,
              kit::ChartPalette::colour(
                  int(std::find_if(data.bars().begin(), data.bars().end(),
                                   [&](const ChartBar& bar) { return bar.value == data.highest(); }) -
                      data.bars().begin())));
    // The rest line counts the bars left out of the legend; with 20 listed entries it would read
    // "… +980".
    EXPECT_EQ(layout.legendRest, QStringLiteral("… +%1").arg(1000 - int(layout.legend.size())));
    // The axis counts whole amounts: -20000 units must show as -2, so one unit is a ten-thousandth
    // of a whole.
    EXPECT_LE(layout.scale.minimum, -2.0);
}

// Few bars get room of their own, with a side in 3D; a fixed axis cuts what rises above it.
TEST(BarChartLayout, FewBarsAndAFixedAxis)
{
    BarChartSettings settings;
    settings.depthPercent = 20;
    settings.fixedAxis = true;
    settings.fixedMaximum = Currency::fromWhole(13000);
    settings.growToFit = false;
    // Bar 5 holds 150000000 units, which is 15000 whole and above the fixed maximum of 13000.
    // growToFit is off, so the axis must not widen.
    const BarChartData data(bars(12, [](int i) { return std::int64_t(i == 5 ? 150000000 : 10000000); }));
    const BarChartLayout layout(settings, data, QRectF(0, 0, 600, 300), pixelFont());
    ASSERT_EQ(layout.bars.size(), 12u);
    EXPECT_GT(layout.barDepth, 0);
    for (size_t i = 1; i < layout.bars.size(); ++i)
        EXPECT_GT(layout.bars[i].front.left(), layout.bars[i - 1].front.right());
    // The layout keeps the full height of the cut bar, so its top lies above the plot. Cutting it
    // is left to the painter.
    EXPECT_LT(layout.bars[5].front.top(), layout.plotRect.top());
    EXPECT_EQ(layout.legend.size(), 12u);
    EXPECT_TRUE(layout.legendRest.isEmpty());

    QImage image(600, 300, QImage::Format_RGB32);
    QPainter painter(&image);
    kit::BarChartPainter::paint(painter, layout, settings);
    painter.end();
    // Samples the column through the middle of bar 5: three pixels above the plot and its depth
    // must stay white, while two pixels inside the plot must be painted.
    const int x = int(layout.bars[5].front.center().x());
    const QColor above = image.pixelColor(x, int(layout.plotRect.top() - layout.depth - 3));
    EXPECT_EQ(above, QColor(Qt::white)) << "the cut bar shows above the plot";
    EXPECT_NE(image.pixelColor(x, int(layout.plotRect.top() + 2)), QColor(Qt::white));
}

// The legend's text colour: the chart's text colour even under a coloured title, each bar's own,
// or one given colour.
TEST(BarChartLayout, LegendTextColours)
{
    using Mode = BarChartSettings::LegendColours;
    // Bars of 10000, 20000 and 30000 units, so each of the three gets its own legend entry.
    const BarChartData data(bars(3, [](int i) { return std::int64_t(10000 * (i + 1)); }));
    const struct
    {
        Mode mode;
        bool eachBar;
        QColor expected;
    } cases[] = {
        {Mode::Text, false, BarChartSettings::TextColour},
        {Mode::EachBar, true, {}},
        {Mode::Fixed, false, QColor(0xff, 0x00, 0x80)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mode));
        BarChartSettings settings;
        // Every case gets a coloured title, so the Text mode proves that the legend does not
        // borrow the title's colour.
        settings.titleColour = QColor(0x00, 0x80, 0x40);
        settings.legendColours = c.mode;
        // The given colour is set in every case, so only the Fixed mode may show it.
        settings.legendColour = QColor(0xff, 0x00, 0x80);
        const BarChartLayout layout(settings, data, QRectF(0, 0, 600, 300), pixelFont());
        ASSERT_EQ(layout.legend.size(), 3u);
        for (const auto& entry : layout.legend)
            EXPECT_EQ(entry.textColour, c.eachBar ? entry.colour : c.expected);
    }
}

// With no bars, the axes and ticks remain, the legend rectangle stays null, and the plot takes
// over 300 of the 400 pixels because no room is kept for a legend.
TEST(BarChartLayout, EmptyChartHasAxesAndNoLegend)
{
    BarChartSettings settings;
    settings.title = QStringLiteral("Vazio");
    const BarChartLayout layout(settings, BarChartData(), QRectF(0, 0, 400, 250), pixelFont());
    EXPECT_TRUE(layout.bars.empty());
    EXPECT_TRUE(layout.legendRect.isNull());
    EXPECT_FALSE(layout.ticks.empty());
    EXPECT_GT(layout.plotRect.width(), 300);
}

// One chart on one landscape page.
TEST(ChartPrinting, PrintsOneLandscapePage)
{
    TempFolder out;
    const QString pdf = out.file(QStringLiteral("chart.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    BarChartSettings settings;
    settings.title = QStringLiteral("Evolução dos Saldos Disponíveis");
    const kit::ChartPrinting::Result result = kit::ChartPrinting::printOn(
        printer, settings, BarChartData(bars(40, [](int i) { return std::int64_t(i) * 1000000; })));
    EXPECT_EQ(result.outcome, kit::ChartPrinting::Outcome::Printed);
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    // Waits up to a minute for pdfinfo. If it cannot run, the output stays empty and the checks
    // below fail.
    info.waitForFinished(60000);
    const QString about = QString::fromUtf8(info.readAllStandardOutput());
    // The \b keeps a count such as "Pages: 12" from matching.
    EXPECT_TRUE(about.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b")))) << about.toStdString();
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)")).match(about);
    ASSERT_TRUE(size.hasMatch());
    // Landscape means the first figure of "W x H" is larger than the second.
    EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble());
}

TEST(ChartPrinting, PrinterThatCannotPrintIsToldWithItsName)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The folder does not exist, so the PDF cannot be written. The result must carry the output
    // file name as its detail.
    printer.setOutputFileName(QStringLiteral("/nonexistent-folder/chart.pdf"));
    const kit::ChartPrinting::Result result =
        kit::ChartPrinting::printOn(printer, BarChartSettings(), BarChartData());
    EXPECT_EQ(result.outcome, kit::ChartPrinting::Outcome::Failed);
    EXPECT_EQ(result.detail, QStringLiteral("/nonexistent-folder/chart.pdf"));
}
