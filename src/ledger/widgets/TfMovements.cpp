#include "ledger/widgets/TfMovements.h"

#include "kit/data/DataSet.h"
#include "kit/data/Database.h"
#include "kit/app/widgets/WaitCursor.h"
#include "kit/data/widgets/DataSetGrid.h"
#include "kit/data/widgets/DataSetModel.h"
#include "kit/app/widgets/Dialogs.h"
#include "ledger/BalanceWalk.h"
#include "ledger/LedgerMessages.h"
#include "ledger/LedgerQueries.h"
#include "ledger/LedgerTexts.h"
#include "ledger/MovementSearch.h"
#include "ledger/TotalsWalk.h"
#include "ledger/widgets/AmountEditFilter.h"
#include "ledger/widgets/DesktopAlert.h"
#include "ledger/widgets/KeyboardLocks.h"
#include "ledger/widgets/MovementsEditors.h"
#include "ledger/widgets/StatusPanel.h"
#include "ledger/widgets/TfInsert.h"
#include "store/widgets/TDtMod.h"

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

QString msg(int index)
{
    return LedgerMessages::text(index);
}

// The grid's columns in the page's order.
constexpr std::array<const char*, 7> gridColumns = {"data",    "categoria", "rubrica", "descricao",
                                                    "receita", "despesa",   "saldo"};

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

TfMovements::TfMovements(const Sources& sources, QWidget* parent)
    : QWidget(parent), m_sources(sources), m_query(*sources.query)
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

    TimerStatus = new QTimer(this);
    TimerStatus->setInterval(1000);
    connect(TimerStatus, &QTimer::timeout, this, &TfMovements::TimerStatusTimer);
    TimerStatus->start();
    TimerChrono = new QTimer(this);
    TimerChrono->setInterval(1000);
    connect(TimerChrono, &QTimer::timeout, this, &TfMovements::TimerChronoTimer);
    m_alertHide = new QTimer(this);
    m_alertHide->setSingleShot(true);
    m_alertHide->setInterval(5000);
    connect(m_alertHide, &QTimer::timeout, LMDsbAlert, &QWidget::hide);

    connect(&m_query, &kit::DataSet::dataChanged, this, &TfMovements::dsContaDataChange);
    qApp->installEventFilter(this);
}

TfMovements::TfMovements(TDtMod& module, QWidget* parent) : TfMovements(sourcesOf(module), parent)
{
}

TfMovements::Sources TfMovements::sourcesOf(TDtMod& module)
{
    return {module.ADOqryConta, module.ADOCategorias, module.ADORubricas, module.ADOCategories,
            module.ADOItems};
}

TfMovements::~TfMovements()
{
    qApp->removeEventFilter(this);
}

void TfMovements::buildHeading(QVBoxLayout* layout)
{
    JvlblMoves = new QLabel(this);
    JvlblMoves->setObjectName(QStringLiteral("JvlblMoves"));
    JvlblMoves->setAlignment(Qt::AlignCenter);
    JvlblMoves->setWordWrap(true);
    JvlblMoves->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QFont font = JvlblMoves->font();
    font.setBold(true);
    JvlblMoves->setFont(font);
    layout->addWidget(JvlblMoves);
}

void TfMovements::buildEditGroup(QVBoxLayout* layout)
{
    LMDGroupBox = new QGroupBox(this);
    LMDGroupBox->setObjectName(QStringLiteral("LMDGroupBox"));
    auto* row = new QHBoxLayout(LMDGroupBox);
    row->addWidget(buildEditors(), 1);
    row->addWidget(buildButtons());
    layout->addWidget(LMDGroupBox);
}

QWidget* TfMovements::buildEditors()
{
    auto* box = new QWidget(LMDGroupBox);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    MovementsEditors editors =
        MovementsEditors::create(m_query, m_sources.categorias, m_sources.rubricas, box);
    JvDBDateEdit = editors.date;
    JvDBLookupComboCat = editors.categoria;
    JvDBLookupComboRub = editors.rubrica;
    DBDescricao = editors.descricao;
    DBReceita = editors.receita;
    DBDespesa = editors.despesa;
    DBSaldo = editors.saldo;
    DBReceita->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0);"));
    DBDespesa->setStyleSheet(QStringLiteral("color: rgb(255, 0, 255);"));
    for (QLineEdit* amount : {DBReceita, DBDespesa}) {
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        AmountEditFilter::install(amount);
    }
    DBSaldo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    JvlblNote = new QLabel(box);
    JvlblNote->setObjectName(QStringLiteral("JvlblNote"));
    QFont italic = JvlblNote->font();
    italic.setItalic(true);
    JvlblNote->setFont(italic);
    JvlblSaldoActual = new QLabel(box);
    JvlblSaldoActual->setObjectName(QStringLiteral("JvlblSaldoActual"));
    QFont bold = JvlblSaldoActual->font();
    bold.setBold(true);
    JvlblSaldoActual->setFont(bold);

    const QList<QWidget*> editorsInOrder = {JvDBDateEdit, JvDBLookupComboCat, JvlblNote, JvDBLookupComboRub,
                                            DBDescricao,  DBReceita,          DBDespesa, DBSaldo};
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
    grid->addWidget(m_saldoActualCaption, int(editorsInOrder.size()), 0);
    grid->addWidget(JvlblSaldoActual, int(editorsInOrder.size()), 1);
    grid->setColumnStretch(1, 1);
    return box;
}

QWidget* TfMovements::buildButtons()
{
    auto* box = new QWidget(LMDGroupBox);
    auto* column = new QGridLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    LMDsbNew = commandButton("LMDsbNew", box);
    LMDsbCancel = commandButton("LMDsbCancel", box);
    LMDsbDelete = commandButton("LMDsbDelete", box);
    LMDsbCalcSaldo = commandButton("LMDsbCalcSaldo", box);
    LMDsbPrintAll = commandButton("LMDsbPrintAll", box);
    LMDsbTotal = commandButton("LMDsbTotal", box);
    LMDsbSeeAll = commandButton("LMDsbSeeAll", box);
    LMDsbAlert = new QToolButton(box);
    LMDsbAlert->setObjectName(QStringLiteral("LMDsbAlert"));
    LMDsbAlert->setAutoRaise(true);
    LMDsbAlert->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    LMDsbAlert->setCursor(Qt::WhatsThisCursor);
    LMDsbAlert->hide();
    const QList<QToolButton*> buttons = {LMDsbNew,      LMDsbCancel, LMDsbDelete, LMDsbCalcSaldo,
                                         LMDsbPrintAll, LMDsbTotal,  LMDsbSeeAll};
    for (int i = 0; i < buttons.size(); ++i)
        column->addWidget(buttons[i], i, 0);
    column->addWidget(LMDsbAlert, 3, 1);
    column->setColumnMinimumWidth(1, 24);
    column->setRowStretch(int(buttons.size()), 1);
    box->setMinimumWidth(170);

    connect(LMDsbNew, &QToolButton::clicked, this, &TfMovements::LMDsbNewClick);
    connect(LMDsbCancel, &QToolButton::clicked, this, &TfMovements::LMDsbCancelClick);
    connect(LMDsbDelete, &QToolButton::clicked, this, &TfMovements::LMDsbDeleteClick);
    connect(LMDsbCalcSaldo, &QToolButton::clicked, this, &TfMovements::LMDsbCalcSaldoClick);
    connect(LMDsbAlert, &QToolButton::clicked, this, &TfMovements::LMDsbAlertClick);
    connect(LMDsbTotal, &QToolButton::clicked, this, &TfMovements::LMDsbTotalClick);
    connect(LMDsbSeeAll, &QToolButton::clicked, this, &TfMovements::LMDsbSeeAllClick);
    // Printing comes with the reports: the print buttons are in place but not yet connected.
    LMDsbCalcSaldo->installEventFilter(this);
    LMDsbCalcSaldo->setMouseTracking(true);
    return box;
}

void TfMovements::buildSearchStrip(QVBoxLayout* layout)
{
    auto* strip = new QHBoxLayout;
    m_navigatorCaption = new QLabel(this);
    strip->addWidget(m_navigatorCaption);
    LMDDBNavigator = MovementsEditors::createNavigator(m_query, this);
    strip->addWidget(LMDDBNavigator);
    strip->addSpacing(12);
    m_searchCaption = new QLabel(this);
    strip->addWidget(m_searchCaption);
    JvEditSearch = new QLineEdit(this);
    JvEditSearch->setObjectName(QStringLiteral("JvEditSearch"));
    strip->addWidget(JvEditSearch, 1);
    LMDsbProcurar = new QToolButton(this);
    LMDsbProcurar->setObjectName(QStringLiteral("LMDsbProcurar"));
    LMDsbProcurar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    strip->addWidget(LMDsbProcurar);
    LMDsbPrint = new QToolButton(this);
    LMDsbPrint->setObjectName(QStringLiteral("LMDsbPrint"));
    LMDsbPrint->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    strip->addWidget(LMDsbPrint);
    layout->addLayout(strip);
    connect(LMDsbProcurar, &QToolButton::clicked, this, &TfMovements::LMDsbProcurarClick);
    JvEditSearch->installEventFilter(this);
}

void TfMovements::buildGrid(QVBoxLayout* layout)
{
    JvDBGrid = new kit::DataSetGrid(this);
    JvDBGrid->setObjectName(QStringLiteral("JvDBGrid"));
    JvDBGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    JvDBGrid->setShowGrid(true);
    JvDBGrid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    JvDBGrid->horizontalHeader()->setStretchLastSection(false);
    for (const char* hidden : {"ID", "iCategoria", "iRubrica"})
        JvDBGrid->setFieldHidden(QLatin1String(hidden), true);
    JvDBGrid->setDataSet(&m_query);
    JvDBGrid->dataSetModel()->setForeground([this](int row, int field) { return cellColour(row, field); });
    layout->addWidget(JvDBGrid, 1);
    // Takes the grid's place while a walk hides it, so the status bar keeps its height.
    layout->addStretch(0);

    connect(&m_query, &kit::DataSet::reloaded, this, &TfMovements::arrangeColumns);
    connect(JvDBGrid, &QTableView::clicked, this,
            [this](const QModelIndex& index) { JvDBGridCellClick(index.row()); });
    arrangeColumns();
}

// The grid shows the movement's columns in the page's order; the key columns stay hidden.
// The description takes what the others leave, so every column fits without a horizontal
// scroll bar.
void TfMovements::arrangeColumns()
{
    const std::array<int, gridColumns.size()> widths = {80, 105, 115, 0, 92, 92, 100};
    QHeaderView* header = JvDBGrid->horizontalHeader();
    for (int visual = 0; visual < int(gridColumns.size()); ++visual) {
        const int logical = m_query.fieldIndex(QLatin1String(gridColumns[visual]));
        if (logical < 0 || logical >= header->count())
            continue;
        header->moveSection(header->visualIndex(logical), visual);
        if (widths[visual] == 0) {
            header->setSectionResizeMode(logical, QHeaderView::Stretch);
        } else {
            header->setSectionResizeMode(logical, QHeaderView::Interactive);
            JvDBGrid->setColumnWidth(logical, widths[visual]);
        }
    }
}

QVariant TfMovements::cellColour(int row, int field) const
{
    const QString name = m_query.fieldNames().value(field);
    if (name == QLatin1String("receita"))
        return QColor(0, 128, 0);
    if (name == QLatin1String("despesa"))
        return QColor(255, 0, 255);
    if (name == QLatin1String("saldo")) {
        const auto saldo = m_query.valueAt(row, field).value<kit::Currency>();
        return saldo < kit::Currency() ? QColor(255, 0, 0) : QColor(0, 0, 255);
    }
    return {};
}

void TfMovements::buildStatusBar(QVBoxLayout* layout)
{
    JvStatusBar = new QWidget(this);
    JvStatusBar->setObjectName(QStringLiteral("JvStatusBar"));
    JvStatusBar->setAutoFillBackground(true);
    JvStatusBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QPalette face = JvStatusBar->palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    JvStatusBar->setPalette(face);
    auto* row = new QHBoxLayout(JvStatusBar);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(2);
    const int widths[] = {0, 220, ChangesPanelWidth, 50, 50, 30};
    for (int i = 0; i < 6; ++i) {
        auto* panel = new StatusPanel(JvStatusBar);
        panel->setObjectName(QStringLiteral("JvStatusBarPanel%1").arg(i));
        if (widths[i] > 0)
            panel->setFixedWidth(widths[i]);
        m_panels << panel;
        row->addWidget(panel, i == 0 ? 1 : 0);
    }
    for (int i : {2, 3, 4})
        m_panels[i]->setOwnerDrawn(true);
    m_panels[3]->setText(QStringLiteral("NUM"));
    m_panels[4]->setText(QStringLiteral("CAPS"));

    JvProgressBar = new QProgressBar(m_panels[1]);
    JvProgressBar->setObjectName(QStringLiteral("JvProgressBar"));
    JvProgressBar->setTextVisible(false);
    JvProgressBar->setRange(0, 1);
    JvProgressBar->setValue(0);
    auto* fit = new QVBoxLayout(m_panels[1]);
    fit->setContentsMargins(0, 0, 0, 0);
    fit->addWidget(JvProgressBar);
    layout->addWidget(JvStatusBar);
}

void TfMovements::setHint(QAbstractButton* button, const QString& hint)
{
    const qsizetype bar = hint.indexOf(u'|');
    button->setToolTip(bar < 0 ? hint : hint.left(bar));
    button->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

void TfMovements::retranslate()
{
    JvlblMoves->setText(tr("Insira ou modifique os movimentos da sua conta corrente. No final,  clique em "
                           "'Actualizar o saldo'."));
    const QStringList captions = {tr("Data:"),      tr("Categoria:"), QString(),      tr("Rubrica:"),
                                  tr("Descrição:"), tr("Receita:"),   tr("Despesa:"), tr("Saldo na data:")};
    for (int i = 0; i < m_editorCaptions.size(); ++i)
        m_editorCaptions[i]->setText(captions.value(i));
    JvlblNote->setText(tr("(clique na categoria para expandir as rubricas correspondentes)"));
    m_saldoActualCaption->setText(tr("Saldo Actual:"));
    LMDsbNew->setText(tr("Inserir ..."));
    LMDsbCancel->setText(tr("Cancelar"));
    LMDsbDelete->setText(tr("Eliminar"));
    LMDsbCalcSaldo->setText(tr("Actualizar o saldo"));
    LMDsbPrintAll->setText(tr("Imprimir todos"));
    LMDsbTotal->setText(tr("Total"));
    LMDsbSeeAll->setText(tr("Ver todos"));
    setHint(LMDsbNew, tr("novo|novo registo"));
    setHint(LMDsbCancel, tr("cancelar|cancelar as alterações"));
    setHint(LMDsbDelete, tr("eliminar|eliminar movimento"));
    setHint(LMDsbCalcSaldo, tr("saldo|actualizar o saldo"));
    setHint(LMDsbPrintAll, tr("imprimir|imprimir todos os movimentos"));
    setHint(LMDsbTotal, tr("total|total de movimentos registados"));
    setHint(LMDsbSeeAll, tr("ver todos|ver todos os movimentos da carteira"));
    setHint(LMDsbAlert, tr("|alerta para a actualização"));
    setHint(LMDsbProcurar, tr("pesquisar|pesquisar texto"));
    setHint(LMDsbPrint, tr("imprimir|imprimir movimentos"));
    m_navigatorCaption->setText(tr("Percorrer os movimentos:"));
    m_searchCaption->setText(tr("Pesquisar na conta corrente o texto:"));
    MovementsEditors::setNavigatorHints(LMDDBNavigator,
                                        {tr("último|último registo"), tr("seguinte|registo seguinte"),
                                         tr("anterior|registo anterior"), tr("primeiro|primeiro registo")});
    MovementsEditors::setCalendarHints(
        JvDBDateEdit, {tr("Ano anterior"), tr("Mês anterior"), tr("Mês seguinte"), tr("Ano seguinte")});
    const QStringList titles = {tr("Data"),    tr("Categoria"), tr("Rubrica"), tr("Descrição"),
                                tr("Receita"), tr("Despesa"),   tr("Saldo")};
    for (int i = 0; i < titles.size(); ++i)
        JvDBGrid->dataSetModel()->setTitle(QLatin1String(gridColumns[i]), titles[i]);
    fitChangesPanel();
    if (m_shown)
        ShowChangesState(m_panels[2]->isMarked());
}

// The changes state is far longer in some languages ("Sans modifications") than in Portuguese:
// its panel grows to show it whole.
void TfMovements::fitChangesPanel()
{
    const QFontMetrics metrics = m_panels[2]->fontMetrics();
    int widest = 0;
    for (int index : {LedgerMessages::WithChanges, LedgerMessages::WithoutChanges})
        widest = std::max(widest, metrics.horizontalAdvance(msg(index)));
    m_panels[2]->setFixedWidth(std::max(ChangesPanelWidth, widest + 16));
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
        m_currentHint = static_cast<QStatusTipEvent*>(event)->tip();
        if (!TimerChrono->isActive())
            m_panels[0]->setText(m_currentHint);
        return true;
    }
    return QWidget::event(event);
}

void TfMovements::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TfMovements::FormShow()
{
    try {
        LedgerQueries::reloadDisplay(m_query);
        ShowSaldoActual();
        iNum = m_query.recordCount();
    } catch (const std::exception& error) {
        kit::Dialogs::standardError(this, QString::fromUtf8(error.what()));
    }
    ShowChangesState(false);
}

QString TfMovements::statusText(int panel) const
{
    return panel >= 0 && panel < m_panels.size() ? m_panels[panel]->text() : QString();
}

void TfMovements::ShowChangesState(bool changed)
{
    m_panels[2]->setText(msg(changed ? LedgerMessages::WithChanges : LedgerMessages::WithoutChanges));
    m_panels[2]->setMarked(changed);
}

void TfMovements::ShowSaldoActual()
{
    const kit::Currency balance = BalanceWalk::currentBalance(m_query);
    JvlblSaldoActual->setText(balance.format());
    const bool negative = balance < kit::Currency();
    QPalette palette = JvlblSaldoActual->palette();
    palette.setColor(QPalette::WindowText, negative ? QColor(255, 0, 0) : QColor(0, 0, 0));
    JvlblSaldoActual->setPalette(palette);
    if (negative)
        kit::Dialogs::information(this, msg(LedgerMessages::Information),
                                  msg(LedgerMessages::NegativeBalance));
}

void TfMovements::StartChrono()
{
    sw.start();
    TimerChrono->start();
}

void TfMovements::StopChrono()
{
    TimerChrono->stop();
}

void TfMovements::TimerChronoTimer()
{
    m_panels[0]->setText(LedgerTexts::chronoText(sw.isValid() ? sw.elapsed() : 0));
}

void TfMovements::TimerStatusTimer()
{
    m_panels[3]->setMarked(KeyboardLocks::numLock());
    m_panels[4]->setMarked(KeyboardLocks::capsLock());
    JvStatusBar->update();
}

void TfMovements::ReloadMovements()
{
    LedgerQueries::reloadDisplay(m_query);
    LMDsbCancel->setEnabled(false);
    LMDsbNew->setEnabled(true);
    LMDsbCalcSaldo->setEnabled(true);
    ShowChangesState(false);
    JvDBGrid->show();
    JvEditSearch->clear();
}

void TfMovements::dsContaDataChange()
{
    if (m_busy || m_inDataChange || !m_query.isActive())
        return;
    m_inDataChange = true;
    switch (m_query.state()) {
    case kit::DataSet::State::Edit: {
        const int id = m_query.value(QStringLiteral("ID")).toInt();
        if (id > 0 && id < iNum)
            iNum = id;
        break;
    }
    case kit::DataSet::State::Insert:
        postInsertedRow();
        LMDsbCancel->setEnabled(true);
        LMDsbNew->setEnabled(false);
        LMDsbCalcSaldo->setEnabled(false);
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
    LMDsbCancel->setEnabled(true);
    LMDsbNew->setEnabled(true);
    LMDsbCalcSaldo->setEnabled(true);
    ShowChangesState(false);
}

void TfMovements::JvDBGridCellClick(int row)
{
    const int idColumn = m_query.fieldIndex(QStringLiteral("ID"));
    if (row < 0 || row >= m_query.recordCount() || idColumn < 0)
        return;
    const int id = m_query.valueAt(row, idColumn).toInt();
    if (id < iNum)
        iNum = id;
}

void TfMovements::LMDsbNewClick()
{
    // The dialog reloads the list, which would drop an edit still pending in the editors.
    try {
        m_query.postPending();
    } catch (const std::exception& error) {
        kit::Dialogs::standardError(this, QString::fromUtf8(error.what()));
        return;
    }
    TfInsert dialog(m_query, *m_sources.categories, *m_sources.items, this);
    // Placed from the main window's corner, whatever page area holds this page.
    dialog.move(window()->pos() + QPoint(220, 60));
    dialog.exec();
}

void TfMovements::LMDsbCancelClick()
{
    try {
        m_query.cancel();
        iNum = m_query.recordCount();
        ReloadMovements();
    } catch (const std::exception& error) {
        kit::Dialogs::standardError(this, QString::fromUtf8(error.what()));
    }
}

void TfMovements::LMDsbDeleteClick()
{
    if (!m_query.isActive() || m_query.recordCount() == 0)
        return;
    const int id = m_query.value(QStringLiteral("ID")).toInt();
    if (id == 1) {
        kit::Dialogs::warning(this, msg(LedgerMessages::Attention), LedgerTexts::startRecordRefusal());
        return;
    }
    iNum = id;
    const kit::Currency amount = LedgerTexts::deletionAmount(m_query.currency(QStringLiteral("receita")),
                                                             m_query.currency(QStringLiteral("despesa")));
    const QString question =
        LedgerTexts::deleteQuestion(m_query.value(QStringLiteral("descricao")).toString(), amount);
    if (!kit::Dialogs::question(this, msg(LedgerMessages::Confirmation), question)) {
        kit::WaitCursor busy;
        LMDsbCancelClick();
        return;
    }
    try {
        kit::WaitCursor busy;
        kit::Database& account = *m_query.database();
        const std::optional<qint64> previous = BalanceWalk::previousMovement(account, id);
        m_query.cancel();
        m_query.remove();
        m_query.refresh();
        iNum = BalanceWalk::markCovering(account, iNum - 1, previous);
        CalcSaldo();
    } catch (const std::exception& error) {
        kit::Dialogs::standardError(this, QString::fromUtf8(error.what()));
    }
}

// Only the balance walk empties the current balance (it shows the new one at the end) and
// stops the owner drawing; the totals leave both as they are.
kit::WalkHooks TfMovements::walkHooks(bool balanceWalk)
{
    kit::WalkHooks hooks;
    hooks.started = [this, balanceWalk] {
        LMDGroupBox->hide();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        StartChrono();
        if (balanceWalk) {
            JvlblSaldoActual->clear();
            for (StatusPanel* panel : m_panels)
                panel->setOwnerDrawn(false);
        }
        setBusy(true);
    };
    hooks.walking = [this](int maximum) {
        JvDBGrid->hide();
        showProgressCaption(maximum);
    };
    hooks.progress = [this](int position) { setProgress(position); };
    hooks.serviceEvents = [] { QCoreApplication::processEvents(); };
    hooks.finished = [this] {
        JvDBGrid->show();
        hideProgressCaption();
        QApplication::restoreOverrideCursor();
        LMDGroupBox->show();
        for (int i : {2, 3, 4})
            m_panels[i]->setOwnerDrawn(true);
        StopChrono();
        setBusy(false);
    };
    return hooks;
}

void TfMovements::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    for (QWidget* control : {LMDDBNavigator, static_cast<QWidget*>(JvEditSearch),
                             static_cast<QWidget*>(LMDsbProcurar), static_cast<QWidget*>(LMDsbPrint)})
        control->setEnabled(!busy);
    emit busyChanged(busy);
}

void TfMovements::showProgressCaption(int maximum)
{
    m_progressMaximum = std::max(1, maximum);
    JvProgressBar->setRange(0, m_progressMaximum);
    JvProgressBar->setValue(0);
    m_progressCaption = new QLabel(JvProgressBar);
    m_progressCaption->setObjectName(QStringLiteral("ProgressCaption"));
    m_progressCaption->setAttribute(Qt::WA_TranslucentBackground);
    m_progressCaption->setAlignment(Qt::AlignCenter);
    m_progressCaption->setGeometry(JvProgressBar->rect());
    m_progressCaption->setText(LedgerTexts::progressCaption(0, m_progressMaximum));
    m_progressCaption->show();
}

void TfMovements::setProgress(int position)
{
    JvProgressBar->setValue(std::min(position, m_progressMaximum));
    if (m_progressCaption)
        m_progressCaption->setText(LedgerTexts::progressCaption(JvProgressBar->value(), m_progressMaximum));
}

void TfMovements::hideProgressCaption()
{
    JvProgressBar->setValue(0);
    delete m_progressCaption;
}

void TfMovements::restoreIdleStatus()
{
    m_panels[0]->setText(m_currentHint);
}

// An editor that loses the focus writes what was typed into it. That must happen before a
// walk reloads the query, never in the middle of it when hiding the editors moves the focus.
void TfMovements::releaseEditorFocus()
{
    QWidget* focused = QApplication::focusWidget();
    if (focused && LMDGroupBox->isAncestorOf(focused))
        focused->clearFocus();
}

void TfMovements::CalcSaldo()
{
    if (m_busy)
        return;
    releaseEditorFocus();
    BalanceWalk walk(m_query, *m_query.database());
    walk.setHooks(walkHooks(true));
    walk.setServiceIntervalMs(m_serviceIntervalMs);
    BalanceWalk::Result result;
    try {
        result = walk.run(iNum);
    } catch (const std::exception& error) {
        iNum = m_query.isActive() ? m_query.recordCount() : iNum;
        restoreIdleStatus();
        kit::Dialogs::standardError(this, QString::fromUtf8(error.what()));
        return;
    }
    if (!result.ran)
        return;
    iNum = result.rowCount;
    if (result.error)
        kit::Dialogs::plain(this, LedgerTexts::errorText(*result.error));
    restoreIdleStatus();
    ShowSaldoActual();
}

void TfMovements::LMDsbTotalClick()
{
    if (m_busy)
        return;
    releaseEditorFocus();
    TotalsWalk walk(m_query);
    walk.setHooks(walkHooks(false));
    walk.setServiceIntervalMs(m_serviceIntervalMs);
    TotalsWalk::Result result;
    try {
        result = walk.run();
    } catch (const std::exception& error) {
        restoreIdleStatus();
        kit::Dialogs::standardError(this, QString::fromUtf8(error.what()));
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
    if (m_busy)
        return;
    const QString text = JvEditSearch->text();
    if (text.isEmpty()) {
        kit::Dialogs::information(this, msg(LedgerMessages::Information), msg(LedgerMessages::EnterText));
        LMDsbSeeAll->setEnabled(false);
        return;
    }
    LMDsbSeeAll->setEnabled(true);
    LMDsbTotal->setEnabled(false);
    try {
        m_query.postPending();
        m_query.close();
        m_query.clearParameters();
        m_query.setSql(MovementSearch::statement());
        m_query.setParameter(QString::fromLatin1(MovementSearch::ParameterName),
                             MovementSearch::pattern(text));
        m_query.open();
        m_query.first();
        kit::Dialogs::information(this, msg(LedgerMessages::Information),
                                  LedgerTexts::searchResult(m_query.recordCount(), text));
    } catch (const std::exception& error) {
        kit::Dialogs::standardError(this, QString::fromUtf8(error.what()));
    }
    LMDsbTotal->setEnabled(true);
}

void TfMovements::LMDsbSeeAllClick()
{
    if (m_busy)
        return;
    try {
        // Reloading drops an edit still pending in the editors: write it first, and keep the
        // list as it is when the store refuses it.
        m_query.postPending();
        ReloadMovements();
    } catch (const std::exception& error) {
        kit::Dialogs::standardError(this, QString::fromUtf8(error.what()));
    }
}

void TfMovements::LMDsbAlertClick()
{
    DesktopAlert::popup(this, msg(LedgerMessages::AlertHeader), LedgerTexts::alertText(), 7000);
}

bool TfMovements::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == LMDsbCalcSaldo) {
        if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
            m_alertHide->stop();
            LMDsbAlert->show();
        } else if (event->type() == QEvent::Leave) {
            m_alertHide->start();
        }
        return false;
    }
    if (watched == JvEditSearch && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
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
    if (!widget || widget != QApplication::focusWidget() || !isAncestorOf(widget))
        return false;
    const QList<QWidget*> ownEnter = {JvDBLookupComboCat, JvDBLookupComboRub, JvEditSearch};
    for (QWidget* box : ownEnter) {
        if (widget == box || box->isAncestorOf(widget))
            return false;
    }
    focusNextChild();
    return true;
}

} // namespace ledger
