/*
 * Builds the settings for each statistics chart. Three base builders set the titles, the maroon
 * axis titles and a depth of 20. Each public method then adds its own title colour, series title
 * and colour, and where needed a date format, a legend mode and axis limits. Texts are translated
 * under the context of the page that shows the chart.
 */
#include "stats/StatsCharts.h"

#include <QCoreApplication>

namespace stats {
namespace {

const QColor Green(0x00, 0x80, 0x40);
const QColor Red(0xff, 0x00, 0x00);
const QColor Maroon(0x80, 0x00, 0x00);
const QColor Teal(0x00, 0x80, 0x80);
const QColor Blue(0x00, 0x00, 0xff);
const QColor Pink(0xff, 0x00, 0x80);
constexpr int Depth = 20;

// The context string must equal the one given to QT_TRANSLATE_NOOP at each call site, or the
// lookup misses and the Portuguese source is shown.
QString general(const char* text)
{
    return QCoreApplication::translate("stats::TfEstatisticaGeral", text);
}

QString detail(const char* text)
{
    return QCoreApplication::translate("stats::TfEstatisticaDetalhada", text);
}

QString charts(const char* text)
{
    return QCoreApplication::translate("stats::TfGraficos", text);
}

// Every chart starts from these axis colours and this depth; spanBalance alone flattens its depth
// to 0 afterwards.
kit::BarChartSettings chart(const QString& title, const QString& vertical, const QString& horizontal)
{
    kit::BarChartSettings settings;
    settings.title = title;
    settings.verticalTitle = vertical;
    settings.horizontalTitle = horizontal;
    settings.axisTitleColour = Maroon;
    settings.depthPercent = Depth;
    return settings;
}

// The year charts have a vertical axis of "Valores (€)" and a horizontal axis of "Meses"; the
// titles come from the general page's context.
kit::BarChartSettings yearChart(const QString& title)
{
    return chart(title, general(QT_TRANSLATE_NOOP("stats::TfEstatisticaGeral", "Valores (€)")),
                 general(QT_TRANSLATE_NOOP("stats::TfEstatisticaGeral", "Meses")));
}

kit::BarChartSettings detailChart(const QString& title)
{
    kit::BarChartSettings settings =
        chart(title, detail(QT_TRANSLATE_NOOP("stats::TfEstatisticaDetalhada", "Valores (€)")),
              detail(QT_TRANSLATE_NOOP("stats::TfEstatisticaDetalhada", "Meses")));
    // Both detail charts share this series title, so only the main title and the colour tell
    // income from expense.
    settings.seriesTitle = detail(QT_TRANSLATE_NOOP("stats::TfEstatisticaDetalhada", "Gráfico pelo ano"));
    return settings;
}

// Span charts run along "Data" rather than months, since they cover a run of days.
kit::BarChartSettings spanChart(const QString& title)
{
    return chart(title, charts(QT_TRANSLATE_NOOP("stats::TfGraficos", "Valores (€)")),
                 charts(QT_TRANSLATE_NOOP("stats::TfGraficos", "Data")));
}

} // namespace

kit::BarChartSettings StatsCharts::yearIncome()
{
    kit::BarChartSettings settings =
        yearChart(general(QT_TRANSLATE_NOOP("stats::TfEstatisticaGeral", "Gráfico de receitas")));
    settings.titleColour = Green;
    // The series title is not passed through translation, so it stays "Depósitos" in every
    // language.
    settings.seriesTitle = QStringLiteral("Depósitos");
    settings.seriesColour = Green;
    settings.dateFormat = QStringLiteral("dd/MM/yyyy");
    return settings;
}

kit::BarChartSettings StatsCharts::yearExpense()
{
    kit::BarChartSettings settings =
        yearChart(general(QT_TRANSLATE_NOOP("stats::TfEstatisticaGeral", "Gráfico de despesas")));
    settings.titleColour = Red;
    settings.seriesTitle = QStringLiteral("Levantamentos");
    settings.seriesColour = Pink;
    // Only this chart sets the legend to EachBar; the year income chart keeps the default mode of
    // BarChartSettings.
    settings.legendColours = kit::BarChartSettings::LegendColours::EachBar;
    return settings;
}

kit::BarChartSettings StatsCharts::detailIncome()
{
    kit::BarChartSettings settings =
        detailChart(detail(QT_TRANSLATE_NOOP("stats::TfEstatisticaDetalhada", "Gráfico de Receitas")));
    settings.seriesColour = Green;
    return settings;
}

kit::BarChartSettings StatsCharts::detailExpense()
{
    // No series colour is set, so the detail expense chart keeps the BarChartSettings default
    // while the income one is green.
    return detailChart(detail(QT_TRANSLATE_NOOP("stats::TfEstatisticaDetalhada", "Gráfico de Despesas")));
}

kit::BarChartSettings StatsCharts::spanIncome()
{
    kit::BarChartSettings settings =
        spanChart(charts(QT_TRANSLATE_NOOP("stats::TfGraficos", "Evolução dos Rendimentos")));
    settings.titleColour = Green;
    settings.seriesTitle = QStringLiteral("Depósitos");
    settings.seriesColour = Teal;
    settings.dateFormat = QStringLiteral("dd/MM/yyyy");
    settings.legendColours = kit::BarChartSettings::LegendColours::Fixed;
    settings.legendColour = Blue;
    // Only this chart fixes its axis, from a default Currency up to SpanIncomeTop whole units,
    // with growToFit letting the top rise past that when needed.
    settings.fixedAxis = true;
    settings.fixedMinimum = kit::Currency();
    settings.fixedMaximum = kit::Currency::fromWhole(SpanIncomeTop);
    settings.growToFit = true;
    return settings;
}

kit::BarChartSettings StatsCharts::spanExpense()
{
    kit::BarChartSettings settings =
        spanChart(charts(QT_TRANSLATE_NOOP("stats::TfGraficos", "Evolução das Despesas")));
    settings.titleColour = Red;
    // The series title is not translated, like the other series titles here.
    settings.seriesTitle = QStringLiteral("Levanta");
    settings.seriesColour = Red;
    settings.legendColours = kit::BarChartSettings::LegendColours::Fixed;
    settings.legendColour = Red;
    return settings;
}

kit::BarChartSettings StatsCharts::spanBalance()
{
    kit::BarChartSettings settings =
        spanChart(charts(QT_TRANSLATE_NOOP("stats::TfGraficos", "Evolução dos Saldos Disponíveis")));
    settings.seriesTitle = QStringLiteral("Saldo");
    settings.seriesColour = Blue;
    // The balance chart is drawn flat, without the depth the other charts use.
    settings.depthPercent = 0;
    return settings;
}

} // namespace stats
