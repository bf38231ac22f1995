/*
 * Runs the general statistics page. A year click writes any pending edit in the shared account
 * query, reloads the query for the year, fills both bar charts and shows the year's income,
 * expense and balance totals; the period boxes move to that year's first and last day. The two
 * search buttons reload the same query for the chosen year with a contained or isolated text
 * match, then show income and expense figures under captions naming the text. The print buttons
 * pass a separate query to the print service and leave the page's results untouched. Database
 * steps run inside guarded under a busy lease.
 */
#include "stats/widgets/TfEstatisticaGeral.h"

#include "kit/app/widgets/Dialogs.h"
#include "kit/chart/BarChartData.h"
#include "kit/chart/widgets/BarChartView.h"
#include "kit/data/DataSet.h"
#include "stats/AccountYears.h"
#include "stats/GeneralMessages.h"
#include "stats/RowWalk.h"
#include "stats/SearchFigures.h"
#include "stats/SearchTexts.h"
#include "stats/StatsCharts.h"
#include "stats/StatsTexts.h"
#include "stats/YearTotals.h"
#include "stats/widgets/DateBox.h"
#include "stats/widgets/PageNote.h"
#include "stats/widgets/ResultRows.h"
#include "stats/widgets/StatsIcons.h"
#include "stats/widgets/WalkIndicator.h"
#include "stats/widgets/YearChoice.h"
#include "store/TDtMod.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace stats {
namespace {

// Short form for the general page's message texts, by index.
QString msg(int index)
{
    return GeneralMessages::text(index);
}

// Value-label names of the seven result rows in Row order, ended by nullptr for buildResultPanel's
// loop.
constexpr const char* IncomeValues[] = {
    "lblTotalReceitas", "lblSomaReceitas", "lblMediaReceitas", "lblMaxReceitas",
    "lblMaxEmReceitas", "lblMinReceitas",  "lblMinEmReceitas", nullptr};
constexpr const char* ExpenseValues[] = {
    "lblTotalDespesas", "lblSomaDespesas", "lblMediaDespesas", "lblMaxDespesas",
    "lblMaxEmDespesas", "lblMinDespesas",  "lblMinEmDespesas", nullptr};

void setColour(QLabel* label, const QColor& colour)
{
    // The program's style sheet gives every widget a text colour that wins over a palette.
    label->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
}

} // namespace

// m_query is the module's account query, shared with other pages; this page reloads it for each
// year or search.
TfEstatisticaGeral::TfEstatisticaGeral(TDtMod& module, QWidget* parent)
    : kit::Page(module.busyState(), parent), m_module(module), m_query(*module.ADOqryConta)
{
    setObjectName(QStringLiteral("fEstatisticaGeral"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(4);
    buildTop(layout);
    buildSearchPanel(layout);
    m_incomePanel =
        buildResultPanel("JvGroupBoxDepositos", IncomeValues, m_incomeRows, m_incomeChart, "DBChart1");
    m_expensePanel =
        buildResultPanel("JvGroupBoxLevantamentos", ExpenseValues, m_expenseRows, m_expenseChart, "DBChart2");
    layout->addWidget(m_incomePanel, 1);
    layout->addWidget(m_expensePanel, 1);
    m_progress = new WalkIndicator(this);
    // The year choice and the search panel are the widgets the walk indicator blocks during a
    // walk.
    m_progress->blockDuringWalks({m_years, m_searchPanel});
    retranslate();
    // Value labels start at the empty mark; retranslate sets only captions.
    m_incomeRows->setAll(StatsTexts::emptyMark());
    m_expenseRows->setAll(StatsTexts::emptyMark());
    // The year totals appear with the first year chosen.
    for (QLabel* value : m_totalRows->values())
        value->hide();
    // Both period boxes show today until a year is chosen.
    m_from->setDate(QDate::currentDate());
    m_to->setDate(QDate::currentDate());
}

void TfEstatisticaGeral::buildTop(QVBoxLayout* layout)
{
    m_note = makePageNote(this);
    layout->addWidget(m_note);

    auto* row = new QHBoxLayout;
    m_years = new YearChoice(this);
    connect(m_years, &YearChoice::yearClicked, this, &TfEstatisticaGeral::JvRadioGroupAnoClick);
    row->addWidget(m_years, 1);
    row->addWidget(buildTotals());
    layout->addLayout(row);
}

QGroupBox* TfEstatisticaGeral::buildTotals()
{
    m_totals = new QGroupBox(this);
    m_totals->setObjectName(QStringLiteral("JvGroupBoxTotais"));
    auto* inside = new QVBoxLayout(m_totals);
    m_totalRows = new ResultRows(m_totals);
    for (const char* name : {"lblTotalRecAno", "lblTotalDespAno", "lblSaldoAno"})
        m_totalRows->addRow(name);
    inside->addWidget(m_totalRows);
    inside->addStretch(1);
    return m_totals;
}

QToolButton* TfEstatisticaGeral::button(const char* name)
{
    auto* b = new QToolButton(this);
    b->setObjectName(QLatin1String(name));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumHeight(26);
    return b;
}

void TfEstatisticaGeral::buildSearchPanel(QVBoxLayout* layout)
{
    m_searchPanel = new QGroupBox(this);
    m_searchPanel->setObjectName(QStringLiteral("JvGroupBoxRelatorio"));
    auto* inside = new QVBoxLayout(m_searchPanel);
    inside->setSpacing(4);

    auto* textRow = new QHBoxLayout;
    m_yearCaption = new QLabel(m_searchPanel);
    m_yearCaption->setObjectName(QStringLiteral("JvlblYear"));
    QFont bold = m_yearCaption->font();
    bold.setBold(true);
    m_yearCaption->setFont(bold);
    m_textCaption = new QLabel(m_searchPanel);
    m_text = new QComboBox(m_searchPanel);
    m_text->setObjectName(QStringLiteral("JvComboBox"));
    m_text->setEditable(true);
    // NoInsert: pressing Enter does not add the text to the list; remembered texts come only from
    // StoreSearchText.
    m_text->setInsertPolicy(QComboBox::NoInsert);
    m_text->setMaxVisibleItems(15);
    // What is typed is what is searched: completing "elec" to a remembered "Electricidade" would
    // search the longer text behind the user's back. The remembered texts stay in the list.
    m_text->setCompleter(nullptr);
    m_textCaption->setBuddy(m_text);
    textRow->addWidget(m_yearCaption);
    textRow->addWidget(m_textCaption);
    textRow->addWidget(m_text, 1);
    inside->addLayout(textRow);

    auto* searches = new QHBoxLayout;
    m_contido = button("LMDsbContido");
    m_impContido = button("LMDsbImpContido");
    m_isolado = button("LMDsbIsolado");
    m_impIsolado = button("LMDsbImpIsolado");
    // The two print buttons beside the searches show only the print icon, with tooltips naming the
    // match.
    for (QToolButton* print : {m_impContido, m_impIsolado}) {
        print->setIcon(StatsIcons::print());
        print->setToolButtonStyle(Qt::ToolButtonIconOnly);
        print->setStyleSheet(QStringLiteral("QToolButton { padding: 2px 5px; }"));
    }
    searches->addWidget(m_contido);
    searches->addWidget(m_impContido);
    searches->addSpacing(10);
    searches->addWidget(m_isolado);
    searches->addWidget(m_impIsolado);
    searches->addStretch(1);
    inside->addLayout(searches);

    auto* period = new QHBoxLayout;
    m_fromCaption = new QLabel(m_searchPanel);
    m_from = new DateBox(m_searchPanel);
    m_from->setObjectName(QStringLiteral("JvDateEditDe"));
    m_toCaption = new QLabel(m_searchPanel);
    m_to = new DateBox(m_searchPanel);
    m_to->setObjectName(QStringLiteral("JvDateEditAte"));
    m_fromCaption->setBuddy(m_from);
    m_toCaption->setBuddy(m_to);
    m_impEntreDatas = button("LMDsbImpEntreDatas");
    m_impEntreDatas->setIcon(StatsIcons::print());
    m_impEntreDatas->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    period->addWidget(m_fromCaption);
    period->addWidget(m_from);
    period->addSpacing(10);
    period->addWidget(m_toCaption);
    period->addWidget(m_to);
    period->addSpacing(10);
    period->addWidget(m_impEntreDatas);
    period->addStretch(1);
    inside->addLayout(period);
    layout->addWidget(m_searchPanel);

    connect(m_contido, &QToolButton::clicked, this, &TfEstatisticaGeral::LMDsbContidoClick);
    connect(m_isolado, &QToolButton::clicked, this, &TfEstatisticaGeral::LMDsbIsoladoClick);
    connect(m_impContido, &QToolButton::clicked, this, &TfEstatisticaGeral::LMDsbImpContidoClick);
    connect(m_impIsolado, &QToolButton::clicked, this, &TfEstatisticaGeral::LMDsbImpIsoladoClick);
    connect(m_impEntreDatas, &QToolButton::clicked, this, &TfEstatisticaGeral::LMDsbImpEntreDatasClick);
}

QGroupBox* TfEstatisticaGeral::buildResultPanel(const char* name, const char* const* valueNames,
                                                ResultRows*& rows, kit::BarChartView*& chart,
                                                const char* chartName)
{
    auto* panel = new QGroupBox(this);
    panel->setObjectName(QLatin1String(name));
    auto* inside = new QHBoxLayout(panel);
    inside->setContentsMargins(6, 4, 6, 6);
    rows = new ResultRows(panel);
    // Adds rows until the nullptr end marker, so the order of the arrays fixes the Row indices.
    for (const char* const* value = valueNames; *value; ++value)
        rows->addRow(*value);
    // A fixed width keeps the figures column steady; the chart takes the rest of the panel.
    rows->setFixedWidth(250);
    auto* column = new QVBoxLayout;
    column->addWidget(rows);
    column->addStretch(1);
    inside->addLayout(column);
    chart = new kit::BarChartView(panel);
    chart->setObjectName(QLatin1String(chartName));
    inside->addWidget(chart, 1);
    return panel;
}

void TfEstatisticaGeral::retranslate()
{
    m_note->setText(
        tr("Estatística geral pelo ano. Digite ou seleccione o texo e clique num dos botões para ver "
           "os resultados e os gráficos."));
    m_years->setTitle(tr("Ano: "));
    m_totalRows->setCaptions(
        {tr("Total de receitas no ano:"), tr("Total de despesas no ano:"), tr("Saldo no ano:")});
    m_textCaption->setText(tr("Digite ou seleccione o texto a pesquisar:"));
    m_fromCaption->setText(tr("Desde a data:"));
    m_toCaption->setText(tr("Até à data:"));
    m_contido->setText(tr("Pesquisar como contido"));
    m_isolado->setText(tr("Pesquisar como isolado"));
    m_impEntreDatas->setText(tr("Imprimir"));
    for (QToolButton* search : {m_contido, m_isolado})
        search->setToolTip(tr("pesquisar"));
    m_impContido->setToolTip(tr("imprimir como contido"));
    m_impIsolado->setToolTip(tr("imprimir como isolado"));
    m_impEntreDatas->setToolTip(tr("imprimir entre datas"));
    // Context strings set apart identical source texts, such as the "em" captions, so their
    // translations can differ.
    m_incomeRows->setCaptions({tr("Total das receitas:"), tr("Soma das receitas:", "search figures"),
                               tr("Média:"), tr("Valor máximo:"), tr("em"), tr("Valor mínimo:"),
                               tr("em", "on the year")});
    m_expenseRows->setCaptions({tr("Total de despesas"), tr("Soma das despesas:"), tr("Média:"),
                                tr("Valor máximo:"), tr("em", "on the year"), tr("Valor mínimo:"),
                                tr("em:")});
    m_incomeChart->setSettings(StatsCharts::yearIncome());
    m_expenseChart->setSettings(StatsCharts::yearExpense());
    // Room for a year's caption from the start, so the text box does not move when one is chosen.
    m_yearCaption->setMinimumWidth(
        m_yearCaption->fontMetrics().horizontalAdvance(StatsTexts::yearCaption(QStringLiteral("0000"))) + 4);
    // Before the first show, the panel titles and the year caption get their plain texts;
    // afterwards they may carry a search or year caption, which a language change would overwrite.
    if (!wasShown()) {
        m_searchPanel->setTitle(tr("Relatório de pesquisa: "));
        m_incomePanel->setTitle(tr("Receitas: "));
        m_expensePanel->setTitle(tr("Despesas: "));
        m_yearCaption->setText(tr("Ano"));
    }
}

void TfEstatisticaGeral::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    kit::Page::changeEvent(event);
}

QStringList TfEstatisticaGeral::LMDStrList() const
{
    return GeneralMessages::list();
}

void TfEstatisticaGeral::showEvent(QShowEvent* event)
{
    // Only shows raised by the program re-read the years; spontaneous ones from the window system
    // do not.
    if (!event->spontaneous())
        guarded([this] { refreshYears(); });
    kit::Page::showEvent(event);
}

void TfEstatisticaGeral::refreshYears()
{
    m_years->setYears(AccountYears::choices(*m_module.ADOConConta));
}

// The shared query is closed: whatever it showed belongs to the page that loaded it. An edit the
// movements page left pending there is written first; when the store refuses it, it stays.
void TfEstatisticaGeral::FormShow()
{
    // Results and charts are cleared, then the text list is refilled from the remembered-text
    // table with nothing selected.
    ResetResults();
    m_incomeChart->clear();
    m_expenseChart->clear();
    m_text->clear();
    m_text->addItems(SearchTexts::list(*m_module.ADOtblProcuraTexto));
    m_text->setCurrentIndex(-1);
    guarded([this] {
        m_query.postPending();
        m_query.close();
    });
}

void TfEstatisticaGeral::ResetResults()
{
    // Titles go back to the plain messages. groupCaption and searchCaption build on the current
    // title, so this reset keeps captions from stacking search after search.
    m_incomePanel->setTitle(msg(GeneralMessages::Incomes));
    m_expensePanel->setTitle(msg(GeneralMessages::Expenses));
    m_searchPanel->setTitle(msg(GeneralMessages::SearchReport));
    m_totalRows->setAll(StatsTexts::emptyMark());
    m_incomeRows->setAll(StatsTexts::emptyMark());
    m_expenseRows->setAll(StatsTexts::emptyMark());
}

// An edit the movements page left pending in the shared query would be dropped by a reload: it
// is written first, and when the store refuses it the error is shown and nothing changes.
bool TfEstatisticaGeral::writePendingEdit()
{
    return guarded([this] { m_query.postPending(); });
}

// Each walk uses the indicator's hooks and the page's service interval in milliseconds.
RowWalk TfEstatisticaGeral::walk()
{
    return RowWalk(m_progress->hooks(), m_serviceIntervalMs);
}

void TfEstatisticaGeral::JvRadioGroupAnoClick()
{
    const std::optional<int> year = m_years->chosenYear();
    if (isBusy() || !year)
        return;
    // A refused edit puts the year choice back on the year last shown, so the radio buttons match
    // the results on screen.
    if (!writePendingEdit()) {
        m_years->choose(m_shownYear);
        return;
    }
    // Remembered only once the edit is written, as the year to return to next time.
    m_shownYear = year;
    ResetResults();
    // The period boxes follow the year: 2024 gives 01/01/2024 to 31/12/2024.
    m_from->setDate(QDate(*year, 1, 1));
    m_to->setDate(QDate(*year, 12, 31));
    guarded([&] {
        const kit::BusyState::Lease lease = busyLease();
        // Reloading replaces whatever the shared query held, which is why the pending edit was
        // written first.
        StatsQuery::year(*year).reload(m_query);
        // Charts are filled from the reloaded query before the walk totals its rows.
        loadCharts();
        const YearTotals totals = YearTotals::collect(m_query, walk());
        // The year caption and the totals appear only when both the reload and the walk succeed.
        m_yearCaption->setText(StatsTexts::yearCaption(m_years->chosenText()));
        showTotals(totals);
    });
}

void TfEstatisticaGeral::showTotals(const YearTotals& totals)
{
    const kit::Currency balance = totals.balance();
    m_totalRows->value(0)->setText(StatsTexts::amount(totals.income));
    m_totalRows->value(1)->setText(StatsTexts::amount(totals.expense));
    m_totalRows->value(2)->setText(StatsTexts::amount(balance));
    // Balance shows in red below zero and in black otherwise; income of 1200 and expenses of 1500
    // give -300 in red.
    setColour(m_totalRows->value(2), balance < kit::Currency() ? QColor(Qt::red) : QColor(Qt::black));
    // The totals, hidden since construction, show from the first year shown on.
    for (QLabel* value : m_totalRows->values())
        value->show();
}

void TfEstatisticaGeral::loadCharts()
{
    m_incomeChart->setData(
        kit::BarChartData::fromDataSet(m_query, QStringLiteral("data"), QStringLiteral("receita")));
    m_expenseChart->setData(
        kit::BarChartData::fromDataSet(m_query, QStringLiteral("data"), QStringLiteral("despesa")));
}

void TfEstatisticaGeral::warn(int message)
{
    // Every warning takes the Attention message as its title.
    kit::Dialogs::warning(this, msg(GeneralMessages::Attention), msg(message));
}

void TfEstatisticaGeral::search(StatsQuery::Match match)
{
    // When the page is busy or a pending edit is refused, nothing changes, not even the results.
    if (isBusy() || !writePendingEdit())
        return;
    const QString text = m_text->currentText();
    // Results clear before the checks, so a warning leaves empty rows.
    ResetResults();
    // Only a text with no characters warns; a text of spaces is searched as typed.
    if (text.isEmpty()) {
        warn(GeneralMessages::TypeText);
        return;
    }
    // The text is remembered before the year check, so it is kept even when no year is chosen.
    StoreSearchText();
    const std::optional<int> year = m_years->chosenYear();
    if (!year) {
        warn(GeneralMessages::SelectYear);
        return;
    }
    guarded([&] {
        const kit::BusyState::Lease lease = busyLease();
        // The match chooses contained or isolated matching in the search query for the chosen
        // year.
        StatsQuery::search(*year, match, text).reload(m_query);
        loadCharts();
        const SearchFigures figures = SearchFigures::collect(m_query, walk());
        // Both groups come from one walk; each panel shows its own group.
        showGroup(m_incomePanel, m_incomeRows, figures.income, text);
        showGroup(m_expensePanel, m_expenseRows, figures.expense, text);
        // The search panel's title names the text only when either group found something.
        if (figures.income.count() > 0 || figures.expense.count() > 0)
            m_searchPanel->setTitle(StatsTexts::searchCaption(m_searchPanel->title(), text));
    });
}

void TfEstatisticaGeral::showGroup(QGroupBox* panel, ResultRows* rows, const Figures& figures,
                                   const QString& text)
{
    // An empty group blanks its panel title and shows the empty mark in every row.
    if (figures.count() < 1) {
        panel->setTitle(QString());
        rows->setAll(StatsTexts::emptyMark());
        return;
    }
    // The caption builds on the panel's current title, the plain message that ResetResults set.
    panel->setTitle(StatsTexts::groupCaption(panel->title(), text, m_years->chosenText()));
    // true: the smallest shows only when it is above zero, as the largest always must be.
    rows->showFigures(figures, true);
}

void TfEstatisticaGeral::StoreSearchText()
{
    const QString text = m_text->currentText();
    guarded([&] {
        // The box already offers every remembered text unless this one was added.
        if (!SearchTexts::store(*m_module.ADOtblProcuraTexto, text))
            return;
        // The list is refilled with signals blocked, then the typed text is put back, because
        // clearing the box drops its edit text.
        const QSignalBlocker quiet(m_text);
        m_text->clear();
        m_text->addItems(SearchTexts::list(*m_module.ADOtblProcuraTexto));
        m_text->setCurrentIndex(-1);
        m_text->setEditText(text);
    });
}

// Checks the year before the text, the reverse of search's order, and prints the search query
// without running it on the page.
void TfEstatisticaGeral::printYear(StatsQuery::Match match)
{
    if (isBusy())
        return;
    const std::optional<int> year = m_years->chosenYear();
    const QString text = m_text->currentText();
    if (!year)
        return warn(GeneralMessages::SelectYear);
    if (text.isEmpty())
        return warn(GeneralMessages::TypeText);
    print(StatsQuery::search(*year, match, text));
}

// A period field that holds text but no date stops the printout with the field's text.
void TfEstatisticaGeral::LMDsbImpEntreDatasClick()
{
    if (isBusy())
        return;
    const QString text = m_text->currentText();
    if (!m_years->chosenYear())
        return warn(GeneralMessages::SelectYear);
    if (text.isEmpty())
        return warn(GeneralMessages::TypeText);
    guarded([&] {
        // A blank box gives no bound; text that is no date throws, which ends the guarded block
        // before anything is printed.
        const auto read = [](const DateBox* field) -> std::optional<QDate> {
            if (field->isBlank())
                return std::nullopt;
            const std::optional<QDate> date = field->date();
            if (!date)
                throw std::runtime_error(StatsTexts::unreadableDate(field->text()).toStdString());
            return date;
        };
        const std::optional<QDate> from = read(m_from);
        const std::optional<QDate> to = read(m_to);
        // A warning is raised only when both bounds are present and out of order; a single bound
        // prints an open period.
        if (from && to && *from > *to) {
            kit::Dialogs::warning(this, msg(GeneralMessages::Attention),
                                  StatsTexts::datesOutOfOrder(m_to->text(), m_from->text()));
            return;
        }
        // from or to may be empty: the period query gets whichever bounds were given, together
        // with the text.
        print(StatsQuery::period(from, to, text));
    });
}

// The report has its own query: the page's figures and charts stay as they are. Nothing may switch
// pages or close the window while the report is made and shown.
void TfEstatisticaGeral::print(const StatsQuery& query)
{
    // With no print service set, printing does nothing.
    if (!m_printService)
        return;
    const kit::BusyState::Lease lease = busyLease();
    // The statement and its parameters go to the service as the query holds them.
    guarded([&] { m_printService(query.statement, query.parameters); });
}

} // namespace stats
