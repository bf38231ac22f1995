/*
 * Draws bar charts through the BarChartView widget and through ChartPrinting, and saves them under
 * the build folder's screenshots directory. A person inspects the images; the tests check only
 * that each file was written.
 */
#include "kit/chart/widgets/BarChartView.h"
#include "kit/chart/widgets/ChartPrinting.h"

#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <gtest/gtest.h>

// Draws bar charts to PNG files in the build folder (screenshots/): a thousand bars with negative
// amounts, a dozen bars in 3D, and a chart printed on its landscape page, so a person can look at
// them.
namespace {

// Creates the folder on every call, so any test may save first. The extension is passed without
// its dot.
QString shotPath(const QString& name, const char* extension = "png")
{
    const QString folder = QStringLiteral(CORVANTA_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    return folder + u'/' + name + u'.' + QLatin1String(extension);
}

// Dates advance by i * daysApart / 3 days in integer arithmetic. With daysApart of 90, bars come
// 30 days apart; with 1, three bars share each day.
kit::BarChartData bars(int count, int daysApart, std::int64_t (*value)(int))
{
    std::vector<kit::ChartBar> out;
    for (int i = 0; i < count; ++i)
        out.push_back(
            {QDate(2024, 1, 1).addDays(i * daysApart / 3).startOfDay(), kit::Currency::fromUnits(value(i))});
    return kit::BarChartData(std::move(out));
}

kit::BarChartSettings settings(const char* title, int depth)
{
    kit::BarChartSettings s;
    s.title = QString::fromUtf8(title);
    s.titleColour = QColor(0x00, 0x80, 0x40);
    s.verticalTitle = QStringLiteral("Valores (€)");
    s.horizontalTitle = QStringLiteral("Meses");
    s.depthPercent = depth;
    s.legendColours = kit::BarChartSettings::LegendColours::EachBar;
    return s;
}

// Sets the size before grabbing, so the image does not take the widget's default size.
void shoot(const kit::BarChartSettings& s, const kit::BarChartData& data, const QString& name)
{
    kit::BarChartView view;
    view.setSettings(s);
    view.setData(data);
    view.resize(806, 420);
    EXPECT_TRUE(view.grab().save(shotPath(name))) << name.toStdString();
}

} // namespace

TEST(Screenshots, BarCharts)
{
    shoot(settings("Mil barras", 20),
          bars(1000, 1, [](int i) { return std::int64_t((i * 7919) % 100000) * 100 - 2000000; }),
          QStringLiteral("chart_thousand_bars"));
    shoot(settings("Doze barras", 20),
          bars(12, 90, [](int i) { return std::int64_t(1500 + i * 37 % 400) * 10000; }),
          QStringLiteral("chart_twelve_bars"));

    const QString pdf = shotPath(QStringLiteral("chart_printed"), "pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    kit::ChartPrinting::printOn(
        printer, settings("Evolução dos Saldos Disponíveis", 0),
        bars(45, 2, [](int i) { return std::int64_t(8000 + (i * 613) % 2500) * 10000; }));
    // With -singlefile, pdftoppm writes exactly the given prefix plus ".png". Passing the "page"
    // extension therefore yields chart_printed.page.png, which the check below looks for.
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                   QStringLiteral("60"), QStringLiteral("-singlefile"), pdf,
                                                   shotPath(QStringLiteral("chart_printed"), "page")});
    EXPECT_TRUE(QFile::exists(shotPath(QStringLiteral("chart_printed"), "page.png")));
}
