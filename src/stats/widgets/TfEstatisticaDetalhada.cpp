/*
 * Runs the detailed statistics page. The user picks a category, then a rubric from that category's
 * list, then a year. The year click writes any pending edit in the shared account query, reloads
 * the query with the detail query, walks its rows into DetailFigures, and shows the figures and
 * one bar chart. Any change of category or rubric clears the shown results, so figures never
 * outlive the choices they were made from. Database work runs inside guarded, and a walk holds a
 * busy lease.
 */
#include "stats/widgets/TfEstatisticaDetalhada.h"

#include "kit/chart/BarChartData.h"
#include "kit/chart/widgets/BarChartView.h"
#include "kit/data/DataSet.h"
#include "kit/data/Database.h"
#include "stats/AccountYears.h"
#include "stats/DetailFigures.h"
#include "stats/DetailMessages.h"
#include "stats/RowWalk.h"
#include "stats/StatsCharts.h"
#include "stats/StatsQuery.h"
#include "stats/StatsTexts.h"
#include "stats/widgets/PageNote.h"
#include "stats/widgets/ResultRows.h"
#include "stats/widgets/WalkIndicator.h"
#include "stats/widgets/YearChoice.h"
#include "store/Catalogue.h"
#include "store/TDtMod.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace stats {
namespace {

// Name fields of the category and rubric tables, by which chosenKey finds a chosen name's key.
const QString Category = QStringLiteral("Category");
const QString Item = QStringLiteral("Item");

} // namespace

// m_query refers to the module's account query, which other pages share; this page reloads it for
// each year clicked.
TfEstatisticaDetalhada::TfEstatisticaDetalhada(TDtMod& module, QWidget* parent)
    : kit::Page(module.busyState(), parent), m_module(module), m_query(*module.ADOqryConta)
{
    setObjectName(QStringLiteral("fEstatisticaDetalhada"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(6);
    buildChoices(layout);
    buildDetails(layout);
    // The chart's place stays taken while no chart is shown, so the page does not move.
    m_chartArea = new QStackedWidget(this);
    // Page 0 is an empty widget, the state ResetDetails returns to; the expense and income panels
    // follow it.
    m_chartArea->addWidget(new QWidget(m_chartArea));
    m_expensePanel = buildChartPanel("LMDGroupBoxDBChartDesp", m_expenseChart, "DBChartDesp");
    m_incomePanel = buildChartPanel("LMDGroupBoxDBChartRec", m_incomeChart, "DBChartRec");
    m_chartArea->addWidget(m_expensePanel);
    m_chartArea->addWidget(m_incomePanel);
    layout->addWidget(m_chartArea, 1);
    m_progress = new WalkIndicator(this);
    // m_choices is handed to the walk indicator as the widget to block during walks.
    m_progress->blockDuringWalks({m_choices});
    retranslate();
    // Value labels start at the empty mark; retranslate sets only captions.
    m_figures->setAll(StatsTexts::emptyMark());
}

void TfEstatisticaDetalhada::buildChoices(QVBoxLayout* layout)
{
    m_note = makePageNote(this);
    layout->addWidget(m_note);

    m_choices = new QGroupBox(this);
    m_choices->setObjectName(QStringLiteral("LMDGroupBoxCategorias"));
    auto* row = new QHBoxLayout(m_choices);
    auto* lists = new QGridLayout;
    m_categoryCaption = new QLabel(m_choices);
    m_rubricCaption = new QLabel(m_choices);
    m_category = new QComboBox(m_choices);
    m_category->setObjectName(QStringLiteral("LMDComboBoxCat"));
    m_rubric = new QComboBox(m_choices);
    m_rubric->setObjectName(QStringLiteral("LMDComboBoxRub"));
    for (QComboBox* list : {m_category, m_rubric}) {
        list->setMinimumWidth(220);
        list->setMaxVisibleItems(15);
    }
    m_categoryCaption->setBuddy(m_category);
    m_rubricCaption->setBuddy(m_rubric);
    lists->addWidget(m_categoryCaption, 0, 0);
    lists->addWidget(m_category, 1, 0);
    lists->addWidget(m_rubricCaption, 2, 0);
    lists->addWidget(m_rubric, 3, 0);
    lists->setRowStretch(4, 1);
    row->addLayout(lists);
    row->addSpacing(12);
    m_years = new YearChoice(m_choices);
    row->addWidget(m_years, 1);
    layout->addWidget(m_choices);

    // Both lists signal on any index change, including the -1 set when a list is cleared; the
    // refills block these signals while they run.
    connect(m_category, &QComboBox::currentIndexChanged, this, &TfEstatisticaDetalhada::LMDComboBoxCatChange);
    connect(m_rubric, &QComboBox::currentIndexChanged, this, &TfEstatisticaDetalhada::LMDComboBoxRubChange);
    connect(m_years, &YearChoice::yearClicked, this, &TfEstatisticaDetalhada::JvRadioGroupAnoClick);
}

void TfEstatisticaDetalhada::buildDetails(QVBoxLayout* layout)
{
    m_details = new QGroupBox(this);
    m_details->setObjectName(QStringLiteral("LMDGroupBoxDetalhes"));
    auto* inside = new QGridLayout(m_details);
    inside->setHorizontalSpacing(24);
    m_yearCaption = new QLabel(m_details);
    m_yearCaption->setObjectName(QStringLiteral("JvlblYear"));
    QFont bold = m_yearCaption->font();
    bold.setBold(true);
    m_yearCaption->setFont(bold);
    m_figures = new ResultRows(m_details);
    for (const char* name :
         {"lblTotal", "lblSoma", "lblMedia", "lblValorMax", "lblValorMaxEm", "lblValorMin", "lblValorMinEm"})
        m_figures->addRow(name);
    m_figures->setMinimumWidth(280);
    m_names = new ResultRows(m_details);
    // Names are left-aligned text, unlike the right-aligned figures that addRow makes.
    m_names->addRow("lblCategoria")->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_names->addRow("lblRubrica")->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_names->setMinimumWidth(280);
    inside->addWidget(m_yearCaption, 0, 0);
    inside->addWidget(m_figures, 1, 0);
    inside->addWidget(m_names, 1, 1, Qt::AlignTop);
    inside->setColumnStretch(2, 1);
    layout->addWidget(m_details);
}

// chart is an out-parameter: the caller's member is set to the new view, which the panel owns.
QGroupBox* TfEstatisticaDetalhada::buildChartPanel(const char* name, kit::BarChartView*& chart,
                                                   const char* chartName)
{
    auto* panel = new QGroupBox(m_chartArea);
    panel->setObjectName(QLatin1String(name));
    auto* inside = new QVBoxLayout(panel);
    inside->setContentsMargins(4, 4, 4, 4);
    chart = new kit::BarChartView(panel);
    chart->setObjectName(QLatin1String(chartName));
    inside->addWidget(chart);
    return panel;
}

void TfEstatisticaDetalhada::retranslate()
{
    m_note->setText(
        tr("Estatística detalhada pelo ano escolhido. Seleccione a categoria e a rubrica para ver os "
           "detalhes e o gráfico."));
    m_choices->setTitle(tr("Categorias e rubricas:"));
    m_categoryCaption->setText(tr("Categoria:"));
    m_rubricCaption->setText(tr("Rubrica:"));
    m_details->setTitle(tr("Detalhes:"));
    m_figures->setCaptions({tr("Total:"), tr("Soma:"), tr("Média:"), tr("Valor máximo:"), tr("em"),
                            tr("Valor mínimo:"), tr("em")});
    m_names->setCaptions({tr("Categoria:"), tr("Rubrica:")});
    m_expenseChart->setSettings(StatsCharts::detailExpense());
    m_incomeChart->setSettings(StatsCharts::detailIncome());
    // Before the first show, the year caption gets the year message in the new language;
    // afterwards it may hold a shown year's caption and is left alone.
    if (!wasShown())
        m_yearCaption->setText(DetailMessages::text(DetailMessages::Year));
}

void TfEstatisticaDetalhada::changeEvent(QEvent* event)
{
    // A language change rewrites every caption and both charts' settings.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    kit::Page::changeEvent(event);
}

QStringList TfEstatisticaDetalhada::LMDStrList() const
{
    return DetailMessages::list();
}

void TfEstatisticaDetalhada::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system; only shows raised by the program
    // refresh the year choices from the account connection.
    if (!event->spontaneous())
        guarded([this] { m_years->setYears(AccountYears::choices(*m_module.ADOConConta)); });
    kit::Page::showEvent(event);
}

void TfEstatisticaDetalhada::FormShow()
{
    // Old results are cleared, then the categories are refilled, which also clears both choices.
    ResetDetails();
    fillCategories();
}

// The catalogue's pick-list tables open with their connection.
void TfEstatisticaDetalhada::fillCategories()
{
    m_module.ADOConClasses->open();
    kit::DataSet& categories = *m_module.ADOCategories;
    categories.open();
    // Blocked so that clearing and refilling the list does not run LMDComboBoxCatChange for each
    // change.
    const QSignalBlocker quiet(m_category);
    m_category->clear();
    m_category->addItems(store::Catalogue::categoryNames(categories));
    // The rubric index is reset with its signals on, so if a rubric was chosen, its handler runs
    // and resets the details.
    m_category->setCurrentIndex(-1);
    m_rubric->setCurrentIndex(-1);
}

void TfEstatisticaDetalhada::ResetDetails()
{
    // Returns to the year message, all seven figures at the empty mark and the empty chart page;
    // the category and rubric names stay.
    m_yearCaption->setText(DetailMessages::text(DetailMessages::Year));
    m_yearCaption->show();
    m_figures->setAll(StatsTexts::emptyMark());
    m_chartArea->setCurrentIndex(0);
}

void TfEstatisticaDetalhada::LMDComboBoxCatChange()
{
    ResetDetails();
    // Index -1 comes from clearing or resetting the list; then no rubrics are loaded.
    if (m_category->currentIndex() < 0)
        return;
    const QString chosen = m_category->currentText();
    guarded([&] {
        kit::DataSet& items = *m_module.ADOItems;
        items.open();
        const QSignalBlocker quiet(m_rubric);
        m_rubric->clear();
        m_rubric->addItems(store::Catalogue::rubricNames(items, chosen));
        m_rubric->setCurrentIndex(-1);
    });
    // Set after the guarded block, so the chosen name shows even when loading its rubrics fails.
    m_names->value(0)->setText(chosen);
}

void TfEstatisticaDetalhada::LMDComboBoxRubChange()
{
    ResetDetails();
    if (m_rubric->currentIndex() >= 0)
        m_names->value(1)->setText(m_rubric->currentText());
}

// A name is found by the whole name, so the German rubric "Gas" never finds "Gastronomie"; no
// choice, or a name the catalogue lacks, gives key 0, which no movement has.
int TfEstatisticaDetalhada::chosenKey(QComboBox* list, kit::DataSet& table, const QString& nameField) const
{
    if (list->currentIndex() < 0)
        return 0;
    table.open();
    return std::max(0, store::Catalogue::keyForName(table, nameField, list->currentText()));
}

void TfEstatisticaDetalhada::JvRadioGroupAnoClick()
{
    const std::optional<int> year = m_years->chosenYear();
    // Ignored while the busy state is held or no year is chosen.
    if (isBusy() || !year)
        return;
    // An edit the movements page left pending in the shared query is written before the reload
    // would drop it; when the store refuses it, the error is shown and nothing changes.
    if (!guarded([this] { m_query.postPending(); }))
        return;
    // Cleared only after the pending edit is written, so a refused edit leaves the last results
    // shown.
    ResetDetails();
    guarded([&] {
        const kit::BusyState::Lease lease = busyLease();
        const int category = chosenKey(m_category, *m_module.ADOCategories, Category);
        const int rubric = chosenKey(m_rubric, *m_module.ADOItems, Item);
        StatsQuery::detail(*year, category, rubric).reload(m_query);
        const DetailFigures detail =
            DetailFigures::collect(m_query, RowWalk(m_progress->hooks(), m_serviceIntervalMs));
        showFigures(detail);
    });
}

void TfEstatisticaDetalhada::showFigures(const DetailFigures& detail)
{
    const Figures& figures = detail.figures;
    // No movement: the year caption is hidden, every figure shows the empty mark, and the chart
    // stays on the empty page that ResetDetails chose.
    if (figures.count() < 1) {
        m_yearCaption->hide();
        m_yearCaption->setText(StatsTexts::emptyMark());
        m_figures->setAll(StatsTexts::emptyMark());
        return;
    }
    m_yearCaption->show();
    // The year message, one space, then the chosen year's text.
    m_yearCaption->setText(DetailMessages::text(DetailMessages::Year) + u' ' + m_years->chosenText());
    // false: the smallest shows even when it is zero or below; the largest still has to be above
    // zero.
    m_figures->showFigures(figures, false);
    showChart(detail);
}

void TfEstatisticaDetalhada::showChart(const DetailFigures& detail)
{
    // incomeRows picks the income chart, the income panel and the "receita" column; otherwise the
    // expense ones and "despesa". Both read dates from the "data" column of the already loaded
    // m_query.
    kit::BarChartView* chart = detail.incomeRows ? m_incomeChart : m_expenseChart;
    chart->setData(kit::BarChartData::fromDataSet(m_query, QStringLiteral("data"),
                                                  detail.incomeRows ? QStringLiteral("receita")
                                                                    : QStringLiteral("despesa")));
    m_chartArea->setCurrentWidget(detail.incomeRows ? m_incomePanel : m_expensePanel);
}

} // namespace stats
