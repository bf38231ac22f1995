/*
 * Shows the account movements of the module's shared query in a grid, with editors bound to the
 * current record and a column of commands beside them. The constructor builds heading, editors,
 * search strip, grid and status bar, then starts the timers. The page follows the query's
 * dataChanged signal to track insert and edit state, which the changes panel shows. The balance
 * and totals walks run through hooks that hide the editors and grid, show progress and hold a busy
 * lease. Search replaces the query's statement, while printing passes a statement to
 * m_printService. An application-wide event filter turns Enter into Tab, searches on Enter, and
 * shows the alert button while the pointer is over the balance button.
 */
#include "ledger/widgets/TfMovements.h"

#include "kit/app/widgets/Dialogs.h"
#include "kit/app/widgets/WaitCursor.h"
#include "kit/data/DataSet.h"
#include "kit/data/Database.h"
#include "kit/data/widgets/DataSetGrid.h"
#include "kit/data/widgets/DataSetModel.h"
#include "ledger/BalanceWalk.h"
#include "ledger/LedgerMessages.h"
#include "ledger/LedgerQueries.h"
#include "ledger/LedgerTexts.h"
#include "ledger/MovementSearch.h"
#include "ledger/TotalsWalk.h"
#include "ledger/widgets/AmountEditFilter.h"
#include "ledger/widgets/DesktopAlert.h"
#include "ledger/widgets/KeyboardLocks.h"
#include "ledger/widgets/LedgerColours.h"
#include "ledger/widgets/MovementsEditors.h"
#include "ledger/widgets/StatusPanel.h"
#include "ledger/widgets/TfInsert.h"
#include "store/TDtMod.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStatusTipEvent>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

namespace ledger {
namespace {

// Shorthand for a numbered message text.
QString msg(int index)
{
    return LedgerMessages::text(index);
}

// The grid's columns in the page's order.
constexpr std::array<const char*, 7> gridColumns = {"data",    "categoria", "rubrica", "descricao",
                                                    "receita", "despesa",   "saldo"};

// Every command button expands sideways, so the whole column shares one width; the height is at
// least 24.
QToolButton* commandButton(const char* name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setMinimumHeight(24);
    return button;
}

} // namespace

TfMovements::TfMovements(TDtMod& module, QWidget* parent)
    : kit::Page(module.busyState(), parent), m_module(module), m_query(*module.ADOqryConta)
{
    setObjectName(QStringLiteral("fMovements"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 0);
    buildHeading(layout);
    buildEditGroup(layout);
    buildSearchStrip(layout);
    buildGrid(layout);
    buildStatusBar(layout);
    retranslate();

    // Every second the status timer polls the lock keys; it runs for the page's whole life.
    m_statusTimer = new QTimer(this);
    m_statusTimer->setObjectName(QStringLiteral("TimerStatus"));
    m_statusTimer->setInterval(1000);
    connect(m_statusTimer, &QTimer::timeout, this, &TfMovements::TimerStatusTimer);
    m_statusTimer->start();
    // The chrono timer is started only by StartChrono, during a walk.
    m_chronoTimer = new QTimer(this);
    m_chronoTimer->setObjectName(QStringLiteral("TimerChrono"));
    m_chronoTimer->setInterval(1000);
    connect(m_chronoTimer, &QTimer::timeout, this, &TfMovements::TimerChronoTimer);
    // It is single-shot: it hides the alert five seconds after the pointer leaves the balance
    // button.
    m_alertHide = new QTimer(this);
    m_alertHide->setSingleShot(true);
    m_alertHide->setInterval(5000);
    // m_alert was created by buildButtons, inside buildEditGroup above; this connection needs it
    // to exist already.
    connect(m_alertHide, &QTimer::timeout, m_alert, &QWidget::hide);

    // Every data change of the shared query passes through dsContaDataChange.
    connect(&m_query, &kit::DataSet::dataChanged, this, &TfMovements::dsContaDataChange);
    // The filter sees events for every object in the application; the destructor removes it again.
    qApp->installEventFilter(this);
}

TfMovements::~TfMovements()
{
    qApp->removeEventFilter(this);
}

void TfMovements::buildHeading(QVBoxLayout* layout)
{
    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("JvlblMoves"));
    m_heading->setAlignment(Qt::AlignCenter);
    m_heading->setWordWrap(true);
    m_heading->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QFont font = m_heading->font();
    font.setBold(true);
    m_heading->setFont(font);
    layout->addWidget(m_heading);
}

void TfMovements::buildEditGroup(QVBoxLayout* layout)
{
    m_editGroup = new QGroupBox(this);
    m_editGroup->setObjectName(QStringLiteral("LMDGroupBox"));
    auto* row = new QHBoxLayout(m_editGroup);
    row->addWidget(buildEditors(), 1);
    row->addWidget(buildButtons());
    layout->addWidget(m_editGroup);
}

QWidget* TfMovements::buildEditors()
{
    auto* box = new QWidget(m_editGroup);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    // The editors are created bound to the query and the lookup tables; the page keeps plain
    // pointers to them.
    MovementsEditors editors =
        MovementsEditors::create(m_query, m_module.ADOCategorias, m_module.ADORubricas, box);
    m_date = editors.date;
    m_categoria = editors.categoria;
    m_rubrica = editors.rubrica;
    m_descricao = editors.descricao;
    m_receita = editors.receita;
    m_despesa = editors.despesa;
    m_saldo = editors.saldo;
    m_receita->setStyleSheet(QStringLiteral("color: %1;").arg(LedgerColours::income().name()));
    m_despesa->setStyleSheet(QStringLiteral("color: %1;").arg(LedgerColours::expense().name()));
    for (QLineEdit* amount : {m_receita, m_despesa}) {
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        AmountEditFilter::install(amount);
    }
    m_saldo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_note = new QLabel(box);
    m_note->setObjectName(QStringLiteral("JvlblNote"));
    QFont italic = m_note->font();
    italic.setItalic(true);
    m_note->setFont(italic);
    m_saldoActual = new QLabel(box);
    m_saldoActual->setObjectName(QStringLiteral("JvlblSaldoActual"));
    QFont bold = m_saldoActual->font();
    bold.setBold(true);
    m_saldoActual->setFont(bold);

    // The note sits in the third row. Its caption is the empty entry at index 2 of retranslate's
    // list, so this order and that list must stay aligned.
    const QList<QWidget*> editorsInOrder = {m_date,      m_categoria, m_note,    m_rubrica,
                                            m_descricao, m_receita,   m_despesa, m_saldo};
    for (int i = 0; i < editorsInOrder.size(); ++i) {
        auto* caption = new QLabel(box);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_editorCaptions << caption;
        grid->addWidget(caption, i, 0);
        grid->addWidget(editorsInOrder[i], i, 1);
    }
    m_saldoActualCaption = new QLabel(box);
    m_saldoActualCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_saldoActualCaption->setFont(bold);
    // The current balance takes the row after the eight editor rows, row 8.
    grid->addWidget(m_saldoActualCaption, int(editorsInOrder.size()), 0);
    grid->addWidget(m_saldoActual, int(editorsInOrder.size()), 1);
    grid->setColumnStretch(1, 1);
    return box;
}

QWidget* TfMovements::buildButtons()
{
    auto* box = new QWidget(m_editGroup);
    auto* column = new QGridLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    m_new = commandButton("LMDsbNew", box);
    m_cancel = commandButton("LMDsbCancel", box);
    m_delete = commandButton("LMDsbDelete", box);
    m_calcSaldo = commandButton("LMDsbCalcSaldo", box);
    m_printAll = commandButton("LMDsbPrintAll", box);
    m_total = commandButton("LMDsbTotal", box);
    m_seeAll = commandButton("LMDsbSeeAll", box);
    m_alert = new QToolButton(box);
    m_alert->setObjectName(QStringLiteral("LMDsbAlert"));
    m_alert->setAutoRaise(true);
    m_alert->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    m_alert->setCursor(Qt::WhatsThisCursor);
    // Its place stays taken while it is hidden, so the column does not move when it comes and goes.
    QSizePolicy keepPlace = m_alert->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_alert->setSizePolicy(keepPlace);
    m_alert->hide();
    const QList<QToolButton*> buttons = {m_new,      m_cancel, m_delete, m_calcSaldo,
                                         m_printAll, m_total,  m_seeAll};
    for (int i = 0; i < buttons.size(); ++i)
        column->addWidget(buttons[i], i, 0);
    // Row 3 holds the fourth button, m_calcSaldo, so the alert appears beside it.
    column->addWidget(m_alert, 3, 1);
    column->setColumnMinimumWidth(1, 24);
    // The stretch row after the last button keeps the buttons packed at the top.
    column->setRowStretch(int(buttons.size()), 1);
    box->setMinimumWidth(170);

    connect(m_new, &QToolButton::clicked, this, &TfMovements::LMDsbNewClick);
    connect(m_cancel, &QToolButton::clicked, this, &TfMovements::LMDsbCancelClick);
    connect(m_delete, &QToolButton::clicked, this, &TfMovements::LMDsbDeleteClick);
    connect(m_calcSaldo, &QToolButton::clicked, this, &TfMovements::LMDsbCalcSaldoClick);
    connect(m_alert, &QToolButton::clicked, this, &TfMovements::LMDsbAlertClick);
    connect(m_total, &QToolButton::clicked, this, &TfMovements::LMDsbTotalClick);
    connect(m_seeAll, &QToolButton::clicked, this, &TfMovements::LMDsbSeeAllClick);
    connect(m_printAll, &QToolButton::clicked, this, &TfMovements::LMDsbPrintAllClick);
    // Mouse tracking delivers MouseMove with no button pressed, so moving over the button keeps
    // the alert shown.
    m_calcSaldo->installEventFilter(this);
    m_calcSaldo->setMouseTracking(true);
    return box;
}

// The strip must hold long captions ("Rechercher dans le compte courant le texte :") and still
// leave the search box room to type in: the icon buttons keep to their icons' width instead of
// the padding the style gives buttons with text.
void TfMovements::buildSearchStrip(QVBoxLayout* layout)
{
    const QString compactButtons = QStringLiteral("QToolButton { padding: 2px 4px; }");
    auto* strip = new QHBoxLayout;
    m_navigatorCaption = new QLabel(this);
    strip->addWidget(m_navigatorCaption);
    m_navigator = MovementsEditors::createNavigator(m_query, this);
    m_navigator->setStyleSheet(compactButtons);
    strip->addWidget(m_navigator);
    strip->addSpacing(4);
    m_searchCaption = new QLabel(this);
    strip->addWidget(m_searchCaption);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("JvEditSearch"));
    m_search->setMinimumWidth(SearchBoxMinimumWidth);
    strip->addWidget(m_search, 1);
    m_procurar = new QToolButton(this);
    m_procurar->setObjectName(QStringLiteral("LMDsbProcurar"));
    m_procurar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    strip->addWidget(m_procurar);
    m_print = new QToolButton(this);
    m_print->setObjectName(QStringLiteral("LMDsbPrint"));
    m_print->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    strip->addWidget(m_print);
    for (QToolButton* button : {m_procurar, m_print})
        button->setStyleSheet(compactButtons);
    layout->addLayout(strip);
    connect(m_procurar, &QToolButton::clicked, this, &TfMovements::LMDsbProcurarClick);
    connect(m_print, &QToolButton::clicked, this, &TfMovements::LMDsbPrintClick);
    // The filter lets Enter in the search box start a search.
    m_search->installEventFilter(this);
}

void TfMovements::buildGrid(QVBoxLayout* layout)
{
    m_grid = new kit::DataSetGrid(this);
    m_grid->setObjectName(QStringLiteral("JvDBGrid"));
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->setShowGrid(true);
    m_grid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    m_grid->horizontalHeader()->setStretchLastSection(false);
    // The key columns stay loaded, since the selection and delete code read ID from the query.
    for (const char* hidden : {"ID", "iCategoria", "iRubrica"})
        m_grid->setFieldHidden(QLatin1String(hidden), true);
    m_grid->setDataSet(&m_query);
    // Colours come from cellColour for every cell.
    m_grid->dataSetModel()->setForeground([this](int row, int field) { return cellColour(row, field); });
    layout->addWidget(m_grid, 1);
    // Takes the grid's place while a walk hides it, so the status bar keeps its height.
    layout->addStretch(0);

    // A reload, such as the search statement replacing the list, rebuilds the columns, so they are
    // ordered and sized again each time.
    connect(&m_query, &kit::DataSet::reloaded, this, &TfMovements::arrangeColumns);
    connect(m_grid, &QTableView::clicked, this,
            [this](const QModelIndex& index) { JvDBGridCellClick(index.row()); });
    arrangeColumns();
}

// The grid shows the movement's columns in the page's order; the key columns stay hidden.
// Every column is as wide as its title and its widest text (the longest catalogue name, a date
// with a time, the largest amount); the description takes what they leave and is the only one
// that may be cut, with the whole text as tooltip.
void TfMovements::arrangeColumns()
{
    QHeaderView* header = m_grid->horizontalHeader();
    // A column's place in gridColumns is its visual place. A field the query lacks is skipped, and
    // the others still take their places.
    for (int visual = 0; visual < int(gridColumns.size()); ++visual) {
        const QString field = QLatin1String(gridColumns[visual]);
        const int logical = m_query.fieldIndex(field);
        if (logical < 0 || logical >= header->count())
            continue;
        header->moveSection(header->visualIndex(logical), visual);
        if (field == QLatin1String("descricao")) {
            header->setSectionResizeMode(logical, QHeaderView::Stretch);
        } else {
            header->setSectionResizeMode(logical, QHeaderView::Interactive);
            m_grid->fitColumn(field);
        }
    }
}

QVariant TfMovements::cellColour(int row, int field) const
{
    // An empty QVariant keeps the grid's default colour. Income and expense always get their own
    // colour. For a balance, -5.00 is below a zero Currency and gets the negative colour.
    const QString name = m_query.fieldNames().value(field);
    if (name == QLatin1String("receita"))
        return LedgerColours::income();
    if (name == QLatin1String("despesa"))
        return LedgerColours::expense();
    if (name == QLatin1String("saldo")) {
        const auto saldo = m_query.valueAt(row, field).value<kit::Currency>();
        return saldo < kit::Currency() ? LedgerColours::negativeBalance() : LedgerColours::balance();
    }
    return {};
}

void TfMovements::buildStatusBar(QVBoxLayout* layout)
{
    m_statusBar = new QWidget(this);
    m_statusBar->setObjectName(QStringLiteral("JvStatusBar"));
    m_statusBar->setAutoFillBackground(true);
    m_statusBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QPalette face = m_statusBar->palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    m_statusBar->setPalette(face);
    auto* row = new QHBoxLayout(m_statusBar);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(2);
    // A width of 0 leaves the first panel without a fixed width, and it takes the stretch.
    const int widths[] = {0, 220, ChangesPanelWidth, 50, 50, 30};
    for (int i = 0; i < 6; ++i) {
        auto* panel = new StatusPanel(m_statusBar);
        panel->setObjectName(QStringLiteral("JvStatusBarPanel%1").arg(i));
        if (widths[i] > 0)
            panel->setFixedWidth(widths[i]);
        m_panels << panel;
        row->addWidget(panel, i == 0 ? 1 : 0);
    }
    for (Panel owned : {Panel::Changes, Panel::NumLock, Panel::CapsLock})
        panel(owned)->setOwnerDrawn(true);
    panel(Panel::NumLock)->setText(QStringLiteral("NUM"));
    panel(Panel::CapsLock)->setText(QStringLiteral("CAPS"));

    m_progressBar = new QProgressBar(panel(Panel::Progress));
    m_progressBar->setObjectName(QStringLiteral("JvProgressBar"));
    m_progressBar->setTextVisible(false);
    // Range 0 to 1 at value 0 shows an empty bar while no walk runs.
    m_progressBar->setRange(0, 1);
    m_progressBar->setValue(0);
    auto* fit = new QVBoxLayout(panel(Panel::Progress));
    fit->setContentsMargins(0, 0, 0, 0);
    fit->addWidget(m_progressBar);
    layout->addWidget(m_statusBar);
}

void TfMovements::setHint(QAbstractButton* button, const QString& hint)
{
    // The text is split at the first '|'. The tooltip gets the left part and the status tip the
    // right. "novo|novo registo" gives "novo" and "novo registo", and "|alerta..." gives no
    // tooltip. Without a '|', both get the whole text.
    const qsizetype bar = hint.indexOf(u'|');
    button->setToolTip(bar < 0 ? hint : hint.left(bar));
    button->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

void TfMovements::retranslate()
{
    m_heading->setText(tr("Insira ou modifique os movimentos da sua conta corrente. No final,  clique em "
                          "'Actualizar o saldo'."));
    const QStringList captions = {tr("Data:"),      tr("Categoria:"), QString(),      tr("Rubrica:"),
                                  tr("Descrição:"), tr("Receita:"),   tr("Despesa:"), tr("Saldo na data:")};
    // value(i) gives an empty text past the end of the list.
    for (int i = 0; i < m_editorCaptions.size(); ++i)
        m_editorCaptions[i]->setText(captions.value(i));
    m_note->setText(tr("(clique na categoria para expandir as rubricas correspondentes)"));
    m_saldoActualCaption->setText(tr("Saldo Actual:"));
    m_new->setText(tr("Inserir ..."));
    m_cancel->setText(tr("Cancelar"));
    m_delete->setText(tr("Eliminar"));
    m_calcSaldo->setText(tr("Actualizar o saldo"));
    m_printAll->setText(tr("Imprimir todos"));
    m_total->setText(tr("Total"));
    m_seeAll->setText(tr("Ver todos"));
    setHint(m_new, tr("novo|novo registo"));
    setHint(m_cancel, tr("cancelar|cancelar as alterações"));
    setHint(m_delete, tr("eliminar|eliminar movimento"));
    setHint(m_calcSaldo, tr("saldo|actualizar o saldo"));
    setHint(m_printAll, tr("imprimir|imprimir todos os movimentos"));
    setHint(m_total, tr("total|total de movimentos registados"));
    setHint(m_seeAll, tr("ver todos|ver todos os movimentos da carteira"));
    setHint(m_alert, tr("|alerta para a actualização"));
    setHint(m_procurar, tr("pesquisar|pesquisar texto"));
    setHint(m_print, tr("imprimir|imprimir movimentos"));
    m_navigatorCaption->setText(tr("Percorrer os movimentos:"));
    m_searchCaption->setText(tr("Pesquisar na conta corrente o texto:"));
    MovementsEditors::setNavigatorHints(m_navigator,
                                        {tr("último|último registo"), tr("seguinte|registo seguinte"),
                                         tr("anterior|registo anterior"), tr("primeiro|primeiro registo")});
    MovementsEditors::setCalendarHints(
        m_date, {tr("Ano anterior"), tr("Mês anterior"), tr("Mês seguinte"), tr("Ano seguinte")});
    const QStringList titles = {tr("Data"),    tr("Categoria"), tr("Rubrica"), tr("Descrição"),
                                tr("Receita"), tr("Despesa"),   tr("Saldo")};
    for (int i = 0; i < titles.size(); ++i)
        m_grid->dataSetModel()->setTitle(QLatin1String(gridColumns[i]), titles[i]);
    // New titles change the widths, so the columns are fitted again.
    arrangeColumns();
    fitChangesPanel();
    // Once shown, the changes text is rewritten in the new language with its marked state kept.
    if (wasShown())
        ShowChangesState(panel(Panel::Changes)->isMarked());
}

// The changes state is far longer in some languages ("Sans modifications") than in Portuguese:
// its panel grows to show it whole.
void TfMovements::fitChangesPanel()
{
    // The panel takes the wider of the two messages plus 16 pixels, never less than
    // ChangesPanelWidth. For example, a 180-pixel text gives 196 when that exceeds the constant.
    const QFontMetrics metrics = panel(Panel::Changes)->fontMetrics();
    int widest = 0;
    for (int index : {LedgerMessages::WithChanges, LedgerMessages::WithoutChanges})
        widest = std::max(widest, metrics.horizontalAdvance(msg(index)));
    panel(Panel::Changes)->setFixedWidth(std::max(ChangesPanelWidth, widest + 16));
}

void TfMovements::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

bool TfMovements::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip) {
        // The latest hint is always stored. While the chrono runs, the panel keeps showing the
        // elapsed time, and restoreIdleStatus puts the hint back afterwards.
        m_currentHint = static_cast<QStatusTipEvent*>(event)->tip();
        if (!m_chronoTimer->isActive())
            panel(Panel::Hint)->setText(m_currentHint);
        return true;
    }
    return QWidget::event(event);
}

void TfMovements::FormShow()
{
    // Reload, balance and the mark reset happen inside guarded, and the changes state is reset
    // whether or not they succeed.
    guarded([this] {
        LedgerQueries::reloadDisplay(m_query);
        ShowSaldoActual();
        iNum.reset(m_query.recordCount());
    });
    ShowChangesState(false);
}

QString TfMovements::statusText(Panel which) const
{
    return panel(which)->text();
}

void TfMovements::ShowChangesState(bool changed)
{
    panel(Panel::Changes)
        ->setText(msg(changed ? LedgerMessages::WithChanges : LedgerMessages::WithoutChanges));
    panel(Panel::Changes)->setMarked(changed);
}

void TfMovements::ShowSaldoActual()
{
    const kit::Currency balance = BalanceWalk::currentBalance(m_query);
    m_saldoActual->setText(balance.format());
    const bool negative = balance < kit::Currency();
    // The program's style sheet sets a text colour for every widget, which wins over a palette:
    // only the label's own style sheet can turn it red.
    const QColor colour = negative ? LedgerColours::negativeBalance() : LedgerColours::text();
    m_saldoActual->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    // The information dialog appears each time the balance is shown negative, after a walk
    // included.
    if (negative)
        kit::Dialogs::information(this, msg(LedgerMessages::Information),
                                  msg(LedgerMessages::NegativeBalance));
}

void TfMovements::StartChrono()
{
    m_stopwatch.start();
    m_chronoTimer->start();
}

void TfMovements::StopChrono()
{
    m_chronoTimer->stop();
}

void TfMovements::TimerChronoTimer()
{
    // Before the stopwatch has started, it shows zero.
    panel(Panel::Hint)->setText(LedgerTexts::chronoText(m_stopwatch.isValid() ? m_stopwatch.elapsed() : 0));
}

void TfMovements::TimerStatusTimer()
{
    panel(Panel::NumLock)->setMarked(KeyboardLocks::numLock());
    panel(Panel::CapsLock)->setMarked(KeyboardLocks::capsLock());
    // Repaints the owner-drawn panels with the new lock states.
    m_statusBar->update();
}

void TfMovements::ReloadMovements()
{
    LedgerQueries::reloadDisplay(m_query);
    m_cancel->setEnabled(false);
    m_new->setEnabled(true);
    m_calcSaldo->setEnabled(true);
    ShowChangesState(false);
    // The grid may still be hidden by a walk, so it is shown again; the search text goes, since
    // the list no longer matches it.
    m_grid->show();
    m_search->clear();
}

void TfMovements::dsContaDataChange()
{
    // Nothing is done while a walk or a report holds the page busy, during a call made from here
    // that changes the query again, or when the query is closed.
    if (isBusy() || m_inDataChange || !m_query.isActive())
        return;
    m_inDataChange = true;
    switch (m_query.state()) {
    case kit::DataSet::State::Edit:
        // The edited record's ID is handed to iNum.touch.
        iNum.touch(m_query.value(QStringLiteral("ID")).toLongLong());
        // The buttons stay as they are, but an edit waiting to be written is a change.
        ShowChangesState(true);
        break;
    case kit::DataSet::State::Insert:
        // Insert state: the row is written once typed into, and New and the balance button stay
        // off until the list returns to browsing.
        postInsertedRow();
        m_cancel->setEnabled(true);
        m_new->setEnabled(false);
        m_calcSaldo->setEnabled(false);
        ShowChangesState(true);
        break;
    default:
        showBrowseState();
        break;
    }
    m_inDataChange = false;
}

// A movement typed into an empty list is written at once, dated now when no date was given.
// The new empty row itself announces a change too; only a value typed into it is written.
void TfMovements::postInsertedRow()
{
    bool typed = false;
    // The loop stops at the first field that is not a lookup, not ID, and not null.
    for (int field = 0; field < m_query.fieldCount() && !typed; ++field) {
        const QString name = m_query.fieldNames().value(field);
        typed = !m_query.isLookupField(field) && name != QLatin1String("ID") && !m_query.isNull(name);
    }
    if (!typed)
        return;
    try {
        if (m_query.isNull(QStringLiteral("data")))
            m_query.setValue(QStringLiteral("data"), QDateTime::currentDateTime());
        m_query.post();
    } catch (const std::exception& error) {
        kit::Dialogs::warning(this, msg(LedgerMessages::Attention),
                              LedgerTexts::errorText(QString::fromUtf8(error.what())));
    }
}

void TfMovements::showBrowseState()
{
    m_cancel->setEnabled(true);
    m_new->setEnabled(true);
    m_calcSaldo->setEnabled(true);
    ShowChangesState(false);
}

void TfMovements::JvDBGridCellClick(int row)
{
    const int idColumn = m_query.fieldIndex(QStringLiteral("ID"));
    // Clicks outside the rows, or on a list with no ID column, are ignored.
    if (row < 0 || row >= m_query.recordCount() || idColumn < 0)
        return;
    iNum.touch(m_query.valueAt(row, idColumn).toLongLong());
}

void TfMovements::LMDsbNewClick()
{
    // The dialog reloads the list, which would drop an edit still pending in the editors.
    if (!guarded([this] { m_query.postPending(); }))
        return;
    // exec makes the dialog modal. On saving, it reloads the shared query itself.
    TfInsert dialog(m_module, this);
    // Placed from the main window's corner, whatever page area holds this page.
    dialog.move(window()->pos() + QPoint(220, 60));
    dialog.exec();
}

void TfMovements::LMDsbCancelClick()
{
    guarded([this] {
        // The pending edit is dropped before the list and the mark are rebuilt.
        m_query.cancel();
        iNum.reset(m_query.recordCount());
        ReloadMovements();
    });
}

void TfMovements::LMDsbDeleteClick()
{
    if (!m_query.isActive() || m_query.recordCount() == 0)
        return;
    const int id = m_query.value(QStringLiteral("ID")).toInt();
    // The movement with ID 1 is never deleted from here; a refusal is shown instead.
    if (id == 1) {
        kit::Dialogs::warning(this, msg(LedgerMessages::Attention), LedgerTexts::startRecordRefusal());
        return;
    }
    // The mark moves to the movement before the question is asked.
    iNum.moveTo(id);
    const kit::Currency amount = LedgerTexts::deletionAmount(m_query.currency(QStringLiteral("receita")),
                                                             m_query.currency(QStringLiteral("despesa")));
    const QString question =
        LedgerTexts::deleteQuestion(m_query.value(QStringLiteral("descricao")).toString(), amount);
    if (!kit::Dialogs::question(this, msg(LedgerMessages::Confirmation), question)) {
        kit::WaitCursor busy;
        // Answering no cancels any pending edit and reloads the list under a wait cursor.
        LMDsbCancelClick();
        return;
    }
    guarded([this, id] { deleteCurrent(id); });
}

void TfMovements::deleteCurrent(qint64 id)
{
    kit::WaitCursor busy;
    kit::Database& account = *m_query.database();
    // The previous movement is looked up before the removal, while the record still exists.
    const std::optional<qint64> previous = BalanceWalk::previousMovement(account, id);
    m_query.cancel();
    m_query.remove();
    m_query.refresh();
    // The mark is recomputed from the one before it and the previous movement, and CalcSaldo then
    // walks the balance from that mark.
    iNum.moveTo(BalanceWalk::markCovering(account, iNum.value() - 1, previous));
    CalcSaldo();
}

// Only the balance walk empties the current balance (it shows the new one at the end) and
// stops the owner drawing; the totals leave both as they are.
kit::WalkHooks TfMovements::walkHooks(bool balanceWalk)
{
    kit::WalkHooks hooks;
    // The override cursor set here is restored once in finished; the two must stay paired.
    hooks.started = [this, balanceWalk] {
        m_editGroup->hide();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        StartChrono();
        if (balanceWalk) {
            m_saldoActual->clear();
            for (StatusPanel* each : m_panels)
                each->setOwnerDrawn(false);
        }
        setWalking(true);
    };
    hooks.walking = [this](int maximum) {
        m_grid->hide();
        showProgressCaption(maximum);
    };
    hooks.progress = [this](int position) { setProgress(position); };
    // Events are serviced during a walk, at the interval set by setServiceIntervalMs, so the
    // progress can repaint.
    hooks.serviceEvents = [] { QCoreApplication::processEvents(); };
    hooks.finished = [this] {
        m_grid->show();
        hideProgressCaption();
        QApplication::restoreOverrideCursor();
        m_editGroup->show();
        for (Panel owned : {Panel::Changes, Panel::NumLock, Panel::CapsLock})
            panel(owned)->setOwnerDrawn(true);
        StopChrono();
        setWalking(false);
    };
    return hooks;
}

// While a walk owns the shared query nothing on the page or in the window may move or reload
// it: the page's own search strip is disabled, the window watches the busy lease.
void TfMovements::setWalking(bool walking)
{
    // Repeated calls with the same state do nothing, so the lease is taken once and released once.
    if (walking == m_walkLease.has_value())
        return;
    for (QWidget* control : {m_navigator, static_cast<QWidget*>(m_search), static_cast<QWidget*>(m_procurar),
                             static_cast<QWidget*>(m_print)})
        control->setEnabled(!walking);
    if (walking)
        m_walkLease.emplace(busyLease());
    else
        m_walkLease.reset();
}

void TfMovements::showProgressCaption(int maximum)
{
    // The maximum is at least 1, so a walk over 0 rows still has a non-empty range.
    m_progressMaximum = std::max(1, maximum);
    m_progressBar->setRange(0, m_progressMaximum);
    m_progressBar->setValue(0);
    // The caption is a new label over the bar for each walk, and hideProgressCaption deletes it.
    m_progressCaption = new QLabel(m_progressBar);
    m_progressCaption->setObjectName(QStringLiteral("ProgressCaption"));
    m_progressCaption->setAttribute(Qt::WA_TranslucentBackground);
    m_progressCaption->setAlignment(Qt::AlignCenter);
    m_progressCaption->setGeometry(m_progressBar->rect());
    m_progressCaption->setText(LedgerTexts::progressCaption(0, m_progressMaximum));
    m_progressCaption->show();
}

void TfMovements::setProgress(int position)
{
    // Positions past the maximum are clamped: 120 of 100 shows 100.
    m_progressBar->setValue(std::min(position, m_progressMaximum));
    if (m_progressCaption)
        m_progressCaption->setText(LedgerTexts::progressCaption(m_progressBar->value(), m_progressMaximum));
}

void TfMovements::hideProgressCaption()
{
    m_progressBar->setValue(0);
    delete m_progressCaption;
}

void TfMovements::restoreIdleStatus()
{
    panel(Panel::Hint)->setText(m_currentHint);
}

// An editor that loses the focus writes what was typed into it. That must happen before a
// walk reloads the query, never in the middle of it when hiding the editors moves the focus.
void TfMovements::releaseEditorFocus()
{
    QWidget* focused = QApplication::focusWidget();
    // Only an editor inside the edit group loses the focus; focus elsewhere is left alone.
    if (focused && m_editGroup->isAncestorOf(focused))
        focused->clearFocus();
}

void TfMovements::CalcSaldo()
{
    if (isBusy())
        return;
    releaseEditorFocus();
    BalanceWalk walk(m_query, *m_query.database());
    walk.setHooks(walkHooks(true));
    walk.setServiceIntervalMs(m_serviceIntervalMs);
    BalanceWalk::Result result;
    // The walk starts from the current mark. A false return means it threw, and the mark falls
    // back to the record count when the query is still open.
    const bool walked = guarded([&] { result = walk.run(iNum.value()); });
    if (!walked) {
        if (m_query.isActive())
            iNum.reset(m_query.recordCount());
        restoreIdleStatus();
        return;
    }
    // A walk that did not run leaves the mark, the status and the balance as they were.
    if (!result.ran)
        return;
    // After a run, the mark is the row count the walk reports, and refusal and error are shown in
    // that order.
    iNum.reset(result.rowCount);
    if (result.refusal)
        kit::Dialogs::showError(this, *result.refusal);
    if (result.error)
        kit::Dialogs::plain(this, LedgerTexts::errorText(*result.error));
    restoreIdleStatus();
    ShowSaldoActual();
}

void TfMovements::LMDsbTotalClick()
{
    if (isBusy())
        return;
    releaseEditorFocus();
    TotalsWalk walk(m_query);
    walk.setHooks(walkHooks(false));
    walk.setServiceIntervalMs(m_serviceIntervalMs);
    TotalsWalk::Result result;
    // Totals leave the balance label alone, and the result appears in an information dialog.
    if (!guarded([&] { result = walk.run(); })) {
        restoreIdleStatus();
        return;
    }
    if (!result.ran)
        return;
    restoreIdleStatus();
    kit::Dialogs::information(this, msg(LedgerMessages::Information),
                              LedgerTexts::totals(result.count, result.income, result.expense));
}

void TfMovements::LMDsbProcurarClick()
{
    if (isBusy())
        return;
    const QString text = m_search->text();
    // An empty search only reminds the user to type, and See all stays disabled.
    if (text.isEmpty()) {
        kit::Dialogs::information(this, msg(LedgerMessages::Information), msg(LedgerMessages::EnterText));
        m_seeAll->setEnabled(false);
        return;
    }
    m_seeAll->setEnabled(true);
    // Total is disabled while the search statement replaces the list, and enabled again
    // afterwards.
    m_total->setEnabled(false);
    guarded([this, &text] {
        m_query.postPending();
        m_query.close();
        m_query.clearParameters();
        // From here on the query shows only the matches, until See all reloads the display
        // statement.
        m_query.setSql(MovementSearch::statement());
        m_query.setParameter(QString::fromLatin1(MovementSearch::ParameterName),
                             MovementSearch::pattern(text));
        m_query.open();
        m_query.first();
        kit::Dialogs::information(this, msg(LedgerMessages::Information),
                                  LedgerTexts::searchResult(m_query.recordCount(), text));
    });
    m_total->setEnabled(true);
}

void TfMovements::LMDsbSeeAllClick()
{
    if (isBusy())
        return;
    // Reloading drops an edit still pending in the editors: write it first, and keep the list as
    // it is when the store refuses it.
    guarded([this] {
        m_query.postPending();
        ReloadMovements();
    });
}

// The report has its own query: the page's list stays as it is.
void TfMovements::LMDsbPrintClick()
{
    if (isBusy())
        return;
    const QString text = m_search->text();
    if (text.isEmpty()) {
        m_seeAll->setEnabled(false);
        kit::Dialogs::information(this, msg(LedgerMessages::Information), msg(LedgerMessages::EnterText));
        return;
    }
    m_seeAll->setEnabled(true);
    // Printing the search uses the same pattern as the search itself, but the list is not changed.
    print(MovementSearch::printStatement(),
          {{QString::fromLatin1(MovementSearch::ParameterName), MovementSearch::pattern(text)}});
}

void TfMovements::LMDsbPrintAllClick()
{
    if (isBusy())
        return;
    print(LedgerQueries::display(), {});
}

// Nothing may switch pages or close the window while the report is made and shown.
void TfMovements::print(const QStringList& statement, const QVariantMap& parameters)
{
    // Without a print service, nothing happens.
    if (!m_printService)
        return;
    // The lease is held until the service returns.
    const kit::BusyState::Lease lease = busyLease();
    guarded([&] { m_printService(statement, parameters); });
}

void TfMovements::LMDsbAlertClick()
{
    DesktopAlert::popup(this, msg(LedgerMessages::AlertHeader), LedgerTexts::alertText(), 7000);
}

bool TfMovements::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_calcSaldo) {
        // Entering or moving over the balance button shows the alert and cancels a pending hide.
        // Leaving starts the five-second hide. The button still gets every event.
        if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
            m_alertHide->stop();
            m_alert->show();
        } else if (event->type() == QEvent::Leave) {
            m_alertHide->start();
        }
        return false;
    }
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter in the search box searches and is consumed.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            LMDsbProcurarClick();
            return true;
        }
        return false;
    }
    return handleEnterAsTab(watched, event);
}

// Enter moves to the next control as Tab does, except in the lookup boxes, where it keeps its
// own meaning, and in the search box, where it searches.
bool TfMovements::handleEnterAsTab(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // The filter sees every object in the application, so only the focused widget inside this page
    // is handled.
    if (!widget || widget != QApplication::focusWidget() || !isAncestorOf(widget))
        return false;
    const QList<QWidget*> ownEnter = {m_categoria, m_rubrica, m_search};
    // The lookup boxes and the search box keep their own Enter.
    for (QWidget* box : ownEnter) {
        if (widget == box || box->isAncestorOf(widget))
            return false;
    }
    focusNextChild();
    return true;
}

} // namespace ledger
