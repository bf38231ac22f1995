/*
 * Builds the charts page and reloads its data on demand. The constructor builds the control row,
 * then the three chart tabs, then fills all texts; retranslate touches widgets from both builders,
 * so it must come after them. Calculate writes any edit still pending in the query shared through
 * the module, reloads that query for a span of days ending at the chosen date, and refills the
 * three charts from its columns. Print sends the chart on the visible tab to ChartPrinting. Print
 * errors are raised as exceptions, so they take the same guarded path as store errors.
 */
#include "stats/widgets/TfGraficos.h"

#include "kit/app/widgets/Dialogs.h"
#include "kit/chart/BarChartData.h"
#include "kit/chart/widgets/BarChartView.h"
#include "kit/chart/widgets/ChartPrinting.h"
#include "kit/data/DataSet.h"
#include "stats/ChartsMessages.h"
#include "stats/StatsCharts.h"
#include "stats/StatsQuery.h"
#include "stats/StatsTexts.h"
#include "stats/widgets/DateBox.h"
#include "stats/widgets/PageNote.h"
#include "stats/widgets/StatsIcons.h"
#include "store/TDtMod.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace stats {
namespace {

// The tabs read as a row of flat buttons, the chosen one pressed in.
const char* const FlatTabs =
    "QTabWidget::pane { border: 1px solid #d6dbe2; border-radius: 4px; top: -1px; }"
    "QTabBar::tab { background: #ffffff; border: 1px solid #c9cfd8; border-radius: 4px;"
    " padding: 4px 16px; margin: 0 4px 4px 0; }"
    "QTabBar::tab:hover { background: #eaf2fd; border-color: #7aa7e6; }"
    "QTabBar::tab:selected { background: #d5e5fb; border-color: #3b7ddd; }";

// The program's style sheet frames spin boxes but leaves their buttons without arrows: the days
// field draws its own.
const char* const SpinButtons =
    "QSpinBox { padding-right: 15px; }"
    "QSpinBox::up-button, QSpinBox::down-button { subcontrol-origin: border; width: 16px;"
    " border: 1px solid #c9cfd8; background: #f3f5f8; }"
    "QSpinBox::up-button { subcontrol-position: top right; border-top-right-radius: 3px;"
    " border-bottom: none; }"
    "QSpinBox::down-button { subcontrol-position: bottom right; border-bottom-right-radius: 3px; }"
    "QSpinBox::up-button:hover, QSpinBox::down-button:hover { background: #eaf2fd; }"
    "QSpinBox::up-arrow { image: url(:/images/spin-up.svg); width: 8px; height: 5px; }"
    "QSpinBox::down-arrow { image: url(:/images/spin-down.svg); width: 8px; height: 5px; }";

} // namespace

TfGraficos::TfGraficos(TDtMod& module, QWidget* parent)
    : kit::Page(module.busyState(), parent), m_module(module), m_query(*module.ADOqryConta)
{
    setObjectName(QStringLiteral("fGraficos"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(6);
    buildControls(layout);
    buildTabs(layout);
    retranslate();
    // Until the user changes it, Calculate hands today's date to StatsQuery::span.
    m_date->setDate(QDate::currentDate());
}

void TfGraficos::buildControls(QVBoxLayout* layout)
{
    m_note = makePageNote(this);
    layout->addWidget(m_note);

    auto* panel = new QGroupBox(this);
    panel->setObjectName(QStringLiteral("LMDGroupBox"));
    auto* row = new QHBoxLayout(panel);
    m_daysCaption = new QLabel(panel);
    m_days = new QSpinBox(panel);
    m_days->setObjectName(QStringLiteral("JvSpinEdit"));
    // The number of days given to StatsQuery::span; the spin box clamps entries to 1..31, so days
    // is never zero, and it starts at the largest span.
    m_days->setRange(1, 31);
    m_days->setValue(31);
    m_days->setMinimumWidth(64);
    m_days->setStyleSheet(QLatin1String(SpinButtons));
    m_dateCaption = new QLabel(panel);
    m_date = new DateBox(panel);
    m_date->setObjectName(QStringLiteral("JvDateEdit"));
    m_daysCaption->setBuddy(m_days);
    m_dateCaption->setBuddy(m_date);
    m_calculate = new QToolButton(panel);
    m_calculate->setObjectName(QStringLiteral("LMDsbCalculate"));
    m_print = new QToolButton(panel);
    m_print->setObjectName(QStringLiteral("LMDsbPrint"));
    m_print->setIcon(StatsIcons::print());
    m_print->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (QWidget* each : std::initializer_list<QWidget*>{m_daysCaption, m_days})
        row->addWidget(each);
    row->addSpacing(16);
    for (QWidget* each : std::initializer_list<QWidget*>{m_dateCaption, m_date})
        row->addWidget(each);
    row->addSpacing(16);
    row->addWidget(m_calculate);
    row->addStretch(1);
    row->addWidget(m_print);
    layout->addWidget(panel);
    connect(m_calculate, &QToolButton::clicked, this, &TfGraficos::LMDsbCalculateClick);
    connect(m_print, &QToolButton::clicked, this, &TfGraficos::LMDsbPrintClick);
}

void TfGraficos::buildTabs(QVBoxLayout* layout)
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("LMDPageControl"));
    m_tabs->setDocumentMode(false);
    m_tabs->setStyleSheet(QLatin1String(FlatTabs));
    // The call order fixes the tab indexes: income 0, expense 1, balance 2. retranslate's
    // setTabText calls rely on those indexes.
    m_incomeChart = addChart("DBChartRec");
    m_expenseChart = addChart("DBChartDesp");
    m_balanceChart = addChart("DBChartSaldo");
    layout->addWidget(m_tabs, 1);
}

kit::BarChartView* TfGraficos::addChart(const char* name)
{
    auto* chart = new kit::BarChartView(m_tabs);
    chart->setObjectName(QLatin1String(name));
    // The tab label stays empty until retranslate sets it.
    m_tabs->addTab(chart, QString());
    return chart;
}

void TfGraficos::retranslate()
{
    m_note->setText(tr("Gráficos dos rendimentos, despesas e saldos anteriores a uma data. Clique no botão "
                       "Calcular. Também pode imprimir os gráficos."));
    m_daysCaption->setText(tr("Número de dias:"));
    m_dateCaption->setText(tr("Anteriores à data:"));
    m_calculate->setText(tr("Calcular"));
    m_calculate->setToolTip(tr("calcular"));
    m_print->setText(tr("Imprimir gráfico"));
    m_print->setToolTip(tr("imprimir o gráfico"));
    // The "chart tab" context lets translators tell this "Rendimentos" apart from other uses of
    // the same word.
    m_tabs->setTabText(0, tr("Rendimentos", "chart tab"));
    m_tabs->setTabText(1, tr("Despesas"));
    m_tabs->setTabText(2, tr("Saldos"));
    // The chart settings are applied here rather than at build time, so a language change applies
    // them again too.
    m_incomeChart->setSettings(StatsCharts::spanIncome());
    m_expenseChart->setSettings(StatsCharts::spanExpense());
    m_balanceChart->setSettings(StatsCharts::spanBalance());
}

void TfGraficos::changeEvent(QEvent* event)
{
    // Texts are refreshed before the base class sees the event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    kit::Page::changeEvent(event);
}

QStringList TfGraficos::LMDStrList() const
{
    return ChartsMessages::list();
}

void TfGraficos::FormShow()
{
    // Each time the page shows, the income tab is brought back to the front.
    m_tabs->setCurrentIndex(0);
}

// A date field that holds no date is told and nothing else happens: the charts draw only the
// movements this page loaded.
void TfGraficos::LMDsbCalculateClick()
{
    // A click while the page is busy does nothing, so a second reload cannot start over one in
    // progress.
    if (isBusy())
        return;
    const std::optional<QDate> last = m_date->date();
    // date() is empty when the field's text is not a valid date; the warning quotes that raw text
    // back to the user.
    if (!last) {
        kit::Dialogs::warning(this, ChartsMessages::text(ChartsMessages::Attention),
                              StatsTexts::incorrectChartDate(m_date->text()));
        return;
    }
    const int days = m_days->value();
    // An edit the movements page left pending in the shared query is written before the reload
    // would drop it; when the store refuses it, the error is shown and nothing changes.
    if (!guarded([this] { m_query.postPending(); }))
        return;
    guarded([&] {
        // The lease lives until the lambda returns or throws. If reload throws, loadCharts is
        // skipped and the charts keep their previous data.
        const kit::BusyState::Lease lease = busyLease();
        StatsQuery::span(*last, days).reload(m_query);
        loadCharts();
    });
}

void TfGraficos::loadCharts()
{
    // All three charts use the "data" column for their bars' labels and take their values from one
    // column each: "receita", "despesa" or "saldo".
    const QString date = QStringLiteral("data");
    m_incomeChart->setData(kit::BarChartData::fromDataSet(m_query, date, QStringLiteral("receita")));
    m_expenseChart->setData(kit::BarChartData::fromDataSet(m_query, date, QStringLiteral("despesa")));
    m_balanceChart->setData(kit::BarChartData::fromDataSet(m_query, date, QStringLiteral("saldo")));
}

kit::BarChartView* TfGraficos::activeChart() const
{
    // qobject_cast yields null when there is no current tab or it is not a chart, and the print
    // click then does nothing.
    return qobject_cast<kit::BarChartView*>(m_tabs->currentWidget());
}

void TfGraficos::LMDsbPrintClick()
{
    const kit::BarChartView* chart = activeChart();
    if (isBusy() || !chart)
        return;
    guarded([&] {
        // Prints from the chart's own settings and data, that is, whatever the last Calculate
        // loaded, not a fresh query.
        const kit::ChartPrinting::Result result = kit::ChartPrinting::print(chart->settings(), chart->data());
        if (result.outcome == kit::ChartPrinting::Outcome::NoPrinter)
            throw std::runtime_error(tr("Não há nenhuma impressora instalada.").toStdString());
        if (result.outcome == kit::ChartPrinting::Outcome::Failed)
            throw std::runtime_error(
                (tr("Não foi possível imprimir o gráfico.") + u' ' + result.detail).trimmed().toStdString());
    });
}

} // namespace stats
