/*
 * Shows a ReportDocument in a modal preview window and runs what can be done with it. The toolbar
 * is built from the ToolbarActions table. A splitter holds the thumbnail and search tabs on the
 * left and the page view on the right, above a row of status panels. On first show the window
 * calls the generator set by setGenerator() and refreshes the page state on each pageAdded.
 * Printing, searching, loading and exports run through runPaced(), which locks the toolbar and
 * tabs until they return. Esc asks the document to stop, and PreviewRules decides which actions
 * are enabled, the zoom steps and the page text.
 */
#include "reports/widgets/TViewRel.h"

#include "kit/app/widgets/Dialogs.h"
#include "kit/app/widgets/FileDialogs.h"
#include "kit/app/widgets/InputBox.h"
#include "kit/app/widgets/Page.h"
#include "kit/report/CsvExport.h"
#include "kit/report/EngineTexts.h"
#include "kit/report/HtmlExport.h"
#include "kit/report/PageWalk.h"
#include "kit/report/PdfExport.h"
#include "kit/report/ReportDocument.h"
#include "kit/report/ReportError.h"
#include "kit/report/ReportFile.h"
#include "kit/report/SaveName.h"
#include "kit/report/ThumbnailGeometry.h"
#include "kit/report/XlsxExport.h"
#include "kit/report/widgets/ReportPageView.h"
#include "kit/report/widgets/ReportPrinting.h"
#include "kit/report/widgets/ReportThumbnails.h"
#include "reports/PreviewRules.h"
#include "reports/ViewRelMessages.h"
#include "reports/widgets/PreviewIcons.h"
#include "reports/widgets/WebAddressPanel.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace reports {
namespace {

// A short form for the translated preview messages, looked up by ViewRelMessages index.
QString msg(int index)
{
    return ViewRelMessages::text(index);
}

// name is the action's object name, the key by which the window finds it again. hint holds "tool
// tip|status tip" and is split by setHint(). handler is the member run when the action fires.
struct ToolbarAction
{
    const char* name;
    const char* hint;
    PreviewIcons::Kind icon;
    void (TViewRel::*handler)();
};

// The toolbar from left to right; the page information stands after the prior page.
const ToolbarAction ToolbarActions[] = {
    {"ActionPrint", QT_TRANSLATE_NOOP("reports::TViewRel", "imprimir|imprime o relatório"),
     PreviewIcons::Print, &TViewRel::ActionPrintExecute},
    {"ActionLoadReport",
     QT_TRANSLATE_NOOP("reports::TViewRel", "abrir(QRP)|abre um relatório no formato quick report (qrp)"),
     PreviewIcons::Open, &TViewRel::ActionLoadReportExecute},
    {"ActionSaveQRP",
     QT_TRANSLATE_NOOP("reports::TViewRel", "guardar(QRP)|guardar no formato quick report (qrp)"),
     PreviewIcons::Save, &TViewRel::ActionSaveQRPExecute},
    {"ActionSavePDF",
     QT_TRANSLATE_NOOP("reports::TViewRel", "guardar(PDF)|guardar no formato acrobat reader (pdf)"),
     PreviewIcons::Pdf, &TViewRel::ActionSavePDFExecute},
    {"ActionSaveXLS",
     QT_TRANSLATE_NOOP("reports::TViewRel", "guardar(XLS)|guardar no formato Microsoft Excel (xls)"),
     PreviewIcons::Spreadsheet, &TViewRel::ActionSaveXLSExecute},
    {"ActionSaveHTML", QT_TRANSLATE_NOOP("reports::TViewRel", "guardar(HTML)|guardar no formato html"),
     PreviewIcons::Html, &TViewRel::ActionSaveHTMLExecute},
    {"ActionSaveTXT", QT_TRANSLATE_NOOP("reports::TViewRel", "guardar(TXT)|guardar no formato txt"),
     PreviewIcons::Text, &TViewRel::ActionSaveTXTExecute},
    {"ActionFirstPage", QT_TRANSLATE_NOOP("reports::TViewRel", "primeira página|ir para a primeira página"),
     PreviewIcons::First, &TViewRel::ActionFirstPageExecute},
    {"ActionPriorPage", QT_TRANSLATE_NOOP("reports::TViewRel", "página anterior|ir para a página anterior"),
     PreviewIcons::Prior, &TViewRel::ActionPriorPageExecute},
    {"ActionNextPage", QT_TRANSLATE_NOOP("reports::TViewRel", "página seguinte|ir para a página seguinte"),
     PreviewIcons::Next, &TViewRel::ActionNextPageExecute},
    {"ActionLastPage", QT_TRANSLATE_NOOP("reports::TViewRel", "última página|ir para a última página"),
     PreviewIcons::Last, &TViewRel::ActionLastPageExecute},
    {"ActionThumbnails", QT_TRANSLATE_NOOP("reports::TViewRel", "miniaturas|esconder ou mostrar miniaturas"),
     PreviewIcons::ThumbnailsShown, &TViewRel::ActionThumbnailsExecute},
    {"ActionGotoPage", QT_TRANSLATE_NOOP("reports::TViewRel", "ir para|procurar outra página"),
     PreviewIcons::GotoPage, &TViewRel::ActionGotoPageExecute},
    {"ActionZoomToFit", QT_TRANSLATE_NOOP("reports::TViewRel", "altura|mostra a página em altura"),
     PreviewIcons::ZoomHeight, &TViewRel::ActionZoomToFitExecute},
    {"ActionZoomToWidth", QT_TRANSLATE_NOOP("reports::TViewRel", "largura|mostra a página à largura"),
     PreviewIcons::ZoomWidth, &TViewRel::ActionZoomToWidthExecute},
    {"ActionZoomTo100", QT_TRANSLATE_NOOP("reports::TViewRel", "100%|zoom a 100%"), PreviewIcons::Zoom100,
     &TViewRel::ActionZoomTo100Execute},
    {"ActionLessZoom", QT_TRANSLATE_NOOP("reports::TViewRel", "zoom(-)|diminui o zoom da página"),
     PreviewIcons::ZoomOut, &TViewRel::ActionLessZoomExecute},
    {"ActionMoreZoom", QT_TRANSLATE_NOOP("reports::TViewRel", "zoom(+)|aumenta o zoom da página"),
     PreviewIcons::ZoomIn, &TViewRel::ActionMoreZoomExecute},
    {"ActionExit", QT_TRANSLATE_NOOP("reports::TViewRel", "sair|fechar esta janela"), PreviewIcons::Exit,
     &TViewRel::ActionExitExecute},
};
// The search action sits on the search tab's button, not on the toolbar. Its hint has no bar, so
// the tool tip and the status tip are the same text.
const ToolbarAction SearchAction = {"ActionSearchText", QT_TRANSLATE_NOOP("reports::TViewRel", "procurar"),
                                    PreviewIcons::Search, &TViewRel::ActionSearchTextExecute};

// What each export writes and how its save box offers it.
struct ExportWriter
{
    // Index into ViewRelMessages of the filter entry the save box offers; its pattern also gives
    // the file extension.
    int filter;
    // Writes the whole document to the path with pacing; write() catches any kit::ReportError it
    // throws.
    bool (*write)(const kit::ReportDocument&, const QString&, const kit::ReportPacing&);
};

// Gives kit::XlsxExport::write the exact signature that ExportWriter::write takes.
bool writeSpreadsheet(const kit::ReportDocument& document, const QString& path,
                      const kit::ReportPacing& pacing)
{
    return kit::XlsxExport::write(document, path, pacing);
}

ExportWriter exportWriter(TViewRel::Export format)
{
    // Text, and any value the switch does not name, writes a CSV file under the text filter.
    switch (format) {
    case TViewRel::Export::ReportFile:
        return {ViewRelMessages::FilterReport, &kit::ReportFile::save};
    case TViewRel::Export::Pdf:
        return {ViewRelMessages::FilterPdf, &kit::PdfExport::write};
    case TViewRel::Export::Spreadsheet:
        return {ViewRelMessages::FilterSpreadsheet, &writeSpreadsheet};
    case TViewRel::Export::Html:
        return {ViewRelMessages::FilterHtml, &kit::HtmlExport::write};
    case TViewRel::Export::Text:
        break;
    }
    return {ViewRelMessages::FilterText, &kit::CsvExport::write};
}

void setHint(QAction* action, const QString& hint)
{
    // For example, "imprimir|imprime o relatório" gives the tool tip "imprimir" and the status tip
    // "imprime o relatório"; without a bar, both are the whole hint.
    const qsizetype bar = hint.indexOf(u'|');
    action->setToolTip(bar < 0 ? hint : hint.left(bar));
    action->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

// A text item of the page shows the text (a wrapped text counts whole).
bool pageShows(const kit::ReportPage& page, const QString& text)
{
    // Only Text items count. A string value wins over the item's text, and the match is
    // case-sensitive.
    for (const kit::ReportBand& band : page.bands)
        for (const kit::ReportItem& item : band.items) {
            const QString shown =
                item.value.typeId() == QMetaType::QString ? item.value.toString() : item.text;
            if (item.kind == kit::ReportItem::Kind::Text && shown.contains(text, Qt::CaseSensitive))
                return true;
        }
    return false;
}

QString documentsFolder()
{
    // The starting folder of the open and save boxes.
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

// Build order matters: the toolbar makes the actions and the status bar makes the panels that
// retranslate() and UpdateInfo() then fill. The document is attached to the view and the
// thumbnails before its signals are connected and its settings applied.
TViewRel::TViewRel(QWidget* owner, kit::ReportDocument& aQRPrinter) : QDialog(owner), m_qrPrinter(aQRPrinter)
{
    setObjectName(QStringLiteral("ViewRel"));
    setWindowIcon(QApplication::windowIcon());
    setSizeGripEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildToolBar();
    layout->addWidget(m_toolBar);
    auto* spacer = new QWidget(this);
    spacer->setFixedHeight(3);
    layout->addWidget(spacer);
    buildBody();
    layout->addWidget(m_splitter, 1);
    buildStatusBar();
    retranslate();

    m_view->setDocument(&m_qrPrinter);
    m_thumbs->setDocument(&m_qrPrinter);
    connect(&m_qrPrinter, &kit::ReportDocument::pageAdded, this, &TViewRel::QRPreviewPageAvailable);
    connect(&m_qrPrinter, &kit::ReportDocument::replaced, this, &TViewRel::documentReplaced);
    connect(m_thumbs, &kit::ReportThumbnails::resized, this, &TViewRel::ResizeThumb);
    connect(m_view, &kit::ReportPageView::wheelTurned, this, &TViewRel::FormMouseWheel);
    // Rows count from 0 and pages from 1; choosing the page already shown does nothing.
    connect(m_thumbs, &kit::ReportThumbnails::rowChosen, this, [this](int row) {
        if (row + 1 != currentPage())
            SelectPage(row + 1);
    });
    applyReportSettings();
    // The filter is application-wide, so key presses in any child of this window reach
    // FormKeyDown(); the destructor removes it.
    qApp->installEventFilter(this);
    resize(1024, 740);
    showZoom();
    updateActions();
}

TViewRel::~TViewRel()
{
    qApp->removeEventFilter(this);
}

void TViewRel::buildToolBar()
{
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("ToolBar1"));
    m_toolBar->setIconSize(QSize(24, 24));
    // Twenty buttons share the width: the buttons keep the program's look but not its wide padding.
    m_toolBar->setStyleSheet(QStringLiteral("QToolButton { padding: 2px; }"));
    // Separators go between buttons, never before the first one.
    bool first = true;
    for (const ToolbarAction& entry : ToolbarActions) {
        if (!first)
            m_toolBar->addSeparator();
        first = false;
        QAction* action = addAction(entry.name, entry.icon, entry.handler);
        m_toolBar->addAction(action);
        m_toolBar->widgetForAction(action)->setCursor(Qt::PointingHandCursor);
        // The page information label follows the prior-page button, with a separator on each side.
        if (qstrcmp(entry.name, "ActionPriorPage") == 0) {
            m_toolBar->addSeparator();
            m_pageInfo = new QLabel(m_toolBar);
            m_pageInfo->setObjectName(QStringLiteral("lblPageInfo"));
            m_pageInfo->setAlignment(Qt::AlignCenter);
            m_pageInfo->setMinimumWidth(150);
            m_toolBar->addWidget(m_pageInfo);
        }
    }
    QAction* zoom100 = findChild<QAction*>(QStringLiteral("ActionZoomTo100"));
    // Made checkable so showZoom() can tick it when the view stands at 100%.
    zoom100->setCheckable(true);
}

QAction* TViewRel::addAction(const char* name, int icon, void (TViewRel::*handler)())
{
    // The text stays empty because retranslate() sets the tips. icon is a PreviewIcons::Kind
    // passed as an int.
    auto* action = new QAction(PreviewIcons::icon(PreviewIcons::Kind(icon)), QString(), this);
    action->setObjectName(QLatin1String(name));
    // Calls the member through its pointer, so the table's handler runs on this window.
    connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    return action;
}

void TViewRel::buildBody()
{
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("Splitter1"));
    m_tabs = new QTabWidget(m_splitter);
    m_tabs->setObjectName(QStringLiteral("PageControl1"));
    m_thumbs = new kit::ReportThumbnails(m_tabs);
    // The thumbnail list is itself the first tab; m_thumbTab is the same widget, kept for tab
    // lookups.
    m_thumbTab = m_thumbs;
    m_thumbTab->setObjectName(QStringLiteral("DrawGrid1"));
    m_tabs->addTab(m_thumbTab, QString());
    m_searchTab = buildSearchTab();
    m_tabs->addTab(m_searchTab, QString());
    m_view = new kit::ReportPageView(m_splitter);
    m_splitter->addWidget(m_tabs);
    m_splitter->addWidget(m_view);
    // Any extra width goes to the page view.
    m_splitter->setStretchFactor(1, 1);
}

QWidget* TViewRel::buildSearchTab()
{
    auto* tab = new QWidget(m_tabs);
    tab->setObjectName(QStringLiteral("TabSheetSearch"));
    auto* column = new QVBoxLayout(tab);
    auto* group = new QGroupBox(tab);
    group->setObjectName(QStringLiteral("GroupBox1"));
    auto* row = new QHBoxLayout(group);
    m_searchText = new QLineEdit(group);
    m_searchText->setObjectName(QStringLiteral("Edit1"));
    row->addWidget(m_searchText, 1);
    m_searchButton = new QToolButton(group);
    m_searchButton->setObjectName(QStringLiteral("SpeedButton1"));
    QAction* search = addAction(SearchAction.name, SearchAction.icon, SearchAction.handler);
    m_searchButton->setDefaultAction(search);
    m_searchButton->setCursor(Qt::PointingHandCursor);
    row->addWidget(m_searchButton);
    column->addWidget(group);
    m_results = new QListWidget(tab);
    m_results->setObjectName(QStringLiteral("ListBox1"));
    column->addWidget(m_results, 1);
    // The search action's enabled state follows the field as the user types.
    connect(m_searchText, &QLineEdit::textChanged, this, &TViewRel::updateActions);
    connect(m_searchText, &QLineEdit::returnPressed, this, [this] {
        // Return runs the search only when updateActions() has left it enabled.
        if (findChild<QAction*>(QStringLiteral("ActionSearchText"))->isEnabled())
            ActionSearchTextExecute();
    });
    connect(m_results, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // Each result carries its 1-based page in UserRole. An item with no page, or one beyond
        // the document, goes to page 1.
        const int page = item->data(Qt::UserRole).toInt();
        SelectPage(page >= 1 && page <= pageCount() ? page : 1);
    });
    return tab;
}

void TViewRel::buildStatusBar()
{
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    // Panel 0 (60 px, centred) shows the zoom and progress. Panel 1 stretches and shows status
    // tips and the waiting message. Panel 2 (170 px) repeats the page information.
    const int widths[] = {60, 0, 170};
    for (int i = 0; i < 3; ++i) {
        auto* panel = new QLabel(bar);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        if (widths[i] > 0)
            panel->setFixedWidth(widths[i]);
        if (i == 0)
            panel->setAlignment(Qt::AlignCenter);
        m_panels << panel;
        row->addWidget(panel, i == 1 ? 1 : 0);
    }
    m_webPanel = new WebAddressPanel(bar);
    row->addWidget(m_webPanel);
    // The bar goes at the bottom of the dialog's layout, below the splitter added in the
    // constructor.
    layout()->addWidget(bar);
}

void TViewRel::retranslate()
{
    // With no report title, the window gets a generic caption.
    setWindowTitle(m_qrPrinter.format().title.isEmpty()
                       ? tr("Pré-visualizar o relatório")
                       : kit::EngineTexts::previewCaption(m_qrPrinter.format().title));
    for (const ToolbarAction& entry : ToolbarActions)
        setHint(findChild<QAction*>(QLatin1String(entry.name)), tr(entry.hint));
    setHint(findChild<QAction*>(QLatin1String(SearchAction.name)), tr(SearchAction.hint));
    m_tabs->setTabText(m_tabs->indexOf(m_thumbTab), tr("Miniaturas"));
    m_tabs->setTabText(m_tabs->indexOf(m_searchTab), tr("Procurar texto"));
    findChild<QGroupBox*>(QStringLiteral("GroupBox1"))->setTitle(tr("Digite o texto: "));
    // Wide enough for both tab titles in every language.
    m_splitter->setSizes({std::max(210, m_tabs->tabBar()->sizeHint().width() + 12), 800});
    UpdateInfo();
}

void TViewRel::changeEvent(QEvent* event)
{
    // Every language change re-reads all the texts.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// The report's own wishes: which tabs it offers, how its first page is zoomed, its orientation.
void TViewRel::applyReportSettings()
{
    const kit::ReportFormat& format = m_qrPrinter.format();
    m_showThumbs = format.preview.showThumbnails;
    m_showSearch = format.preview.showSearch;
    m_initZoom = format.preview.initialZoom;
    m_reportOrientation = format.orientation;
    // The tab pane is hidden when the report wants neither tab.
    m_tabs->setVisible(m_showThumbs || m_showSearch);
    m_tabs->setTabVisible(m_tabs->indexOf(m_thumbTab), m_showThumbs);
    m_tabs->setTabVisible(m_tabs->indexOf(m_searchTab), m_showSearch);
    m_searchButton->setVisible(m_showSearch);
    if (m_showThumbs)
        m_tabs->setCurrentWidget(m_thumbTab);
    // At least one row, even before the first page is made.
    m_thumbs->setRowCount(std::max(1, pageCount()));
    switch (m_initZoom) {
    case kit::InitialZoom::FitPage:
        m_view->zoomToFit();
        break;
    case kit::InitialZoom::FitWidth:
        m_view->zoomToWidth();
        break;
    case kit::InitialZoom::Fixed:
        m_view->setZoom(format.preview.zoom);
        break;
    }
}

int TViewRel::currentPage() const
{
    return m_view->page();
}

int TViewRel::pageCount() const
{
    return m_qrPrinter.pageCount();
}

bool TViewRel::isGenerating() const
{
    return m_qrPrinter.isBusy();
}

QString TViewRel::statusText(int panel) const
{
    // Panel 3 is the web address panel, whose text is fixed; a panel number out of range gives an
    // empty string.
    if (panel == 3)
        return QLatin1String(WebAddressPanel::Address);
    return m_panels.value(panel) ? m_panels[panel]->text() : QString();
}

QString TViewRel::pageInfoText() const
{
    return m_pageInfo->text();
}

void TViewRel::UpdateInfo()
{
    // One text, shown both in the toolbar label and in panel 2.
    const QString info = PreviewRules::pageInfo(currentPage(), pageCount());
    m_pageInfo->setText(info);
    if (m_panels.size() > 2)
        m_panels[2]->setText(info);
}

void TViewRel::SelectPage(int aPageNumber)
{
    // Pages below 1 are ignored. A number past the last page still goes to the view, but no
    // thumbnail is chosen for it.
    if (aPageNumber < 1)
        return;
    m_view->setPage(aPageNumber);
    UpdateInfo();
    if (aPageNumber <= pageCount() && aPageNumber <= m_thumbs->rowCount())
        m_thumbs->selectRow(aPageNumber - 1);
    updateActions();
}

void TViewRel::ResizeThumb()
{
    m_thumbFontHeight = m_thumbs->letterHeight();
    // The thumbnail size follows from the list's visible width, the paper size and the height of
    // the list's letters.
    m_thumbs->setGeometry(kit::ThumbnailGeometry::compute(m_thumbs->viewport()->width(),
                                                          m_qrPrinter.format().paper, m_thumbFontHeight));
}

// Every page the engine finishes can be shown at once: the rows follow the pages made so far.
void TViewRel::QRPreviewPageAvailable(int)
{
    UpdateInfo();
    m_thumbs->setRowCount(std::max(1, pageCount()));
    // The first page made becomes the chosen thumbnail at once.
    if (pageCount() == 1)
        m_thumbs->selectRow(0);
    updateActions();
}

void TViewRel::QRPreviewProgressUpdate(int progress)
{
    // PreviewRules decides, from the new value and the last one shown, whether panel 0 changes.
    // m_lastProgress starts at 0 for each job.
    const PreviewRules::Progress next = PreviewRules::progress(progress, m_lastProgress);
    m_lastProgress = next.last;
    if (next.panel)
        m_panels[0]->setText(*next.panel);
}

void TViewRel::updateActions()
{
    // Only these nine actions depend on the page, the page count, the busy state and the search
    // text; the other actions are not set here.
    PreviewRules::State state;
    state.page = currentPage();
    state.pageCount = pageCount();
    state.busy = isGenerating();
    state.searchText = !m_searchText->text().isEmpty();
    const PreviewRules::Enabled e = PreviewRules::enabled(state);
    setEnabledAction("ActionPrint", e.print);
    setEnabledAction("ActionLoadReport", e.load);
    setEnabledAction("ActionSaveQRP", e.saveReport);
    setEnabledAction("ActionFirstPage", e.first);
    setEnabledAction("ActionPriorPage", e.prior);
    setEnabledAction("ActionNextPage", e.next);
    setEnabledAction("ActionLastPage", e.last);
    setEnabledAction("ActionGotoPage", e.gotoPage);
    setEnabledAction("ActionSearchText", e.search);
}

void TViewRel::setEnabledAction(const char* name, bool enabled)
{
    // A name with no action behind it is ignored.
    if (QAction* action = findChild<QAction*>(QLatin1String(name)))
        action->setEnabled(enabled);
}

void TViewRel::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first show sizes the window and starts the generation.
    if (m_shown)
        return;
    m_shown = true;
    FormShow();
    // Deferred by a zero timer, so the window is on screen and the dialog's loop is running before
    // the work starts.
    QTimer::singleShot(0, this, &TViewRel::runGeneration);
}

void TViewRel::FormShow()
{
    if (QWidget* owner = parentWidget()) {
        QWidget* main = owner->window();
        move(main->pos());
        // The window covers the owner's main window and is at least 900 by 640.
        resize(main->size().expandedTo(QSize(900, 640)));
    }
    ResizeThumb();
    showZoom();
}

void TViewRel::runGeneration()
{
    // With no generator, or with a document already complete (as after a load), the method only
    // marks it finished and refreshes the page state.
    if (!m_generator || m_qrPrinter.status() == kit::ReportDocument::Status::Finished) {
        m_qrPrinter.setStatus(kit::ReportDocument::Status::Finished);
        QRPreviewPageAvailable(pageCount());
        return;
    }
    // A stop request left over from earlier work is cleared before generation starts.
    m_qrPrinter.clearStop();
    m_qrPrinter.setStatus(kit::ReportDocument::Status::Busy);
    m_lastProgress = 0;
    updateActions();
    kit::ReportPacing generation = pacing();
    generation.stopRequested = [this] { return m_qrPrinter.stopRequested(); };
    // The generator adds pages to m_qrPrinter, and each pageAdded refreshes the window while
    // events are serviced.
    kit::runGuarded(this, [&] { m_generator(generation); });
    // Set to Finished whether every page was made or Esc stopped the work.
    m_qrPrinter.setStatus(kit::ReportDocument::Status::Finished);
    QRPreviewPageAvailable(pageCount());
    // Esc during generation asked for the window to close; it closes now that the work has
    // returned.
    if (m_closeWhenStopped) {
        close();
        return;
    }
    // An export chosen during generation is written now, after its waiting message is cleared.
    if (auto pending = std::exchange(m_pendingExport, std::nullopt)) {
        m_panels[1]->clear();
        write(pending->first, pending->second);
    }
}

void TViewRel::documentReplaced()
{
    // A loaded report brings its own format, so the tabs, zoom and thumbnails are set again,
    // starting from page 1.
    applyReportSettings();
    m_view->setPage(1);
    ResizeThumb();
    QRPreviewPageAvailable(pageCount());
    m_thumbs->selectRow(0);
    SelectPage(1);
    showZoom();
}

kit::ReportPacing TViewRel::pacing()
{
    kit::ReportPacing out;
    // processEvents keeps the window painting and lets Esc reach escapePressed() while work runs.
    out.serviceEvents = [] { QCoreApplication::processEvents(); };
    out.progress = [this](int percent) { QRPreviewProgressUpdate(percent); };
    // Every paced job reads the document's stop flag, which requestStop() sets.
    out.stopRequested = [this] { return m_qrPrinter.stopRequested(); };
    return out;
}

bool TViewRel::runPaced(const std::function<bool(const kit::ReportPacing&)>& work)
{
    // A second job started while one runs is refused with false.
    if (m_jobRunning)
        return false;
    m_jobRunning = true;
    m_qrPrinter.clearStop();
    m_lastProgress = 0;
    m_toolBar->setEnabled(false);
    m_tabs->setEnabled(false);
    // Restore's destructor runs on return and also when the work throws, so the toolbar and tabs
    // come back before a caller's catch shows its error.
    struct Restore
    {
        TViewRel* window;
        ~Restore()
        {
            window->m_jobRunning = false;
            window->m_toolBar->setEnabled(true);
            window->m_tabs->setEnabled(true);
            window->m_panels[0]->clear();
            window->m_qrPrinter.clearStop();
            window->updateActions();
        }
    } restore{this};
    return work(pacing());
}

void TViewRel::showZoom()
{
    QCoreApplication::processEvents();
    // Panel 0 shows the zoom as a percentage, such as "100%".
    m_panels[0]->setText(QStringLiteral("%1%").arg(m_view->zoom()));
    // Zoom 100 is ticked only in percent mode at 100, so a fit that happens to land on 100% stays
    // unticked.
    findChild<QAction*>(QStringLiteral("ActionZoomTo100"))
        ->setChecked(m_view->zoomMode() == kit::ReportPageView::ZoomMode::Percent && m_view->zoom() == 100);
}

void TViewRel::ActionZoomToFitExecute()
{
    m_view->zoomToFit();
    showZoom();
}

void TViewRel::ActionZoomToWidthExecute()
{
    m_view->zoomToWidth();
    showZoom();
}

void TViewRel::ActionZoomTo100Execute()
{
    m_view->setZoom(100);
    showZoom();
}

void TViewRel::ActionLessZoomExecute()
{
    // With no smaller step left, zooming out falls back to fitting the whole page.
    if (const std::optional<int> zoom = PreviewRules::zoomOut(m_view->zoom()))
        m_view->setZoom(*zoom);
    else
        m_view->zoomToFit();
    showZoom();
}

void TViewRel::ActionMoreZoomExecute()
{
    if (const std::optional<int> zoom = PreviewRules::zoomIn(m_view->zoom()))
        m_view->setZoom(*zoom);
    showZoom();
}

void TViewRel::ActionThumbnailsExecute()
{
    m_tabs->setVisible(!m_tabs->isVisible());
    // The icon follows whether the tabs are now shown.
    findChild<QAction*>(QStringLiteral("ActionThumbnails"))
        ->setIcon(PreviewIcons::icon(m_tabs->isVisible() ? PreviewIcons::ThumbnailsShown
                                                         : PreviewIcons::ThumbnailsHidden));
}

void TViewRel::ActionGotoPageExecute()
{
    // The caption reads like "Selecção da página: de 1 até 12" for twelve pages, and the box
    // proposes the current page.
    const kit::InputRequest request{msg(ViewRelMessages::GotoCaption) + u' ' + QString::number(pageCount()),
                                    msg(ViewRelMessages::GotoPrompt), QString::number(currentPage())};
    const std::optional<QString> answer = kit::InputBox::ask(this, request);
    if (!answer)
        return;
    // A cancelled box, or an answer PreviewRules rejects, leaves the page as it is.
    if (const std::optional<int> page = PreviewRules::gotoAnswer(*answer, pageCount()))
        SelectPage(*page);
}

void TViewRel::ActionSearchTextExecute()
{
    // Refused while pages are still being made or another job runs.
    if (isGenerating() || m_jobRunning)
        return;
    const QString text = m_searchText->text();
    m_results->setEnabled(true);
    m_results->clear();
    runPaced([&](const kit::ReportPacing& walk) {
        // The walk passes 0-based indices; the list shows and stores index + 1. A stopped walk
        // keeps the pages found so far.
        return kit::PageWalk::run(m_qrPrinter, walk, [&](const kit::ReportPage& page, int index) {
            if (!pageShows(page, text))
                return;
            auto* item = new QListWidgetItem(msg(ViewRelMessages::Page) + u' ' + QString::number(index + 1));
            item->setData(Qt::UserRole, index + 1);
            m_results->addItem(item);
        });
    });
    // When nothing matches, one disabled line says so.
    if (m_results->count() == 0) {
        m_results->addItem(msg(ViewRelMessages::NoResults));
        m_results->setEnabled(false);
    }
}

void TViewRel::ActionPrintExecute()
{
    if (isGenerating())
        return;
    kit::ReportPrinting::Result result;
    runPaced([&](const kit::ReportPacing& walk) {
        result = kit::ReportPrinting::print(this, m_qrPrinter, walk);
        // runPaced() gets only whether the report printed; the full outcome is read afterwards.
        return result.outcome == kit::ReportPrinting::Outcome::Printed;
    });
    if (result.outcome == kit::ReportPrinting::Outcome::NoPrinter)
        kit::Dialogs::warning(this, msg(ViewRelMessages::Attention), msg(ViewRelMessages::NoPrinter));
    else if (result.outcome == kit::ReportPrinting::Outcome::Failed)
        fileError(ViewRelMessages::CannotPrint, result.detail, {});
}

void TViewRel::ActionLoadReportExecute()
{
    if (isGenerating())
        return;
    kit::FileDialogRequest request;
    request.caption = kit::EngineTexts::loadReport();
    request.directory = documentsFolder();
    request.filters = {kit::EngineTexts::reportFileFilter()};
    const QString path = kit::FileDialogs::getOpenFileName(this, request);
    if (path.isEmpty())
        return;
    // A typed name for a file that does not exist gets a plain message.
    if (!QFileInfo(path).isFile()) {
        kit::Dialogs::plain(this, msg(ViewRelMessages::FileMissing));
        return;
    }
    // Loaded into a separate document, so a failed or stopped load leaves the shown report as it
    // was.
    kit::ReportDocument loaded;
    try {
        if (!runPaced(
                [&](const kit::ReportPacing& walk) { return kit::ReportFile::load(loaded, path, walk); }))
            return;
    } catch (const kit::ReportError& error) {
        fileError(ViewRelMessages::CannotOpen, path, error.detail());
        return;
    }
    // Only a load that completed replaces the shown report.
    m_qrPrinter.replaceWith(loaded);
}

void TViewRel::saveAs(Export format)
{
    const std::optional<QString> path = askSaveName(format);
    if (!path)
        return;
    if (isGenerating()) {
        // Written once the last page is made: never a file of part of the report.
        m_pendingExport = std::make_pair(format, *path);
        m_panels[1]->setText(msg(ViewRelMessages::Waiting));
        return;
    }
    write(format, *path);
}

// The save box, the extension rule applied to the name chosen, and the question about an
// existing file asked of that final name.
std::optional<QString> TViewRel::askSaveName(Export format)
{
    // The filter entry gives both what the box offers and the extension, for example ".pdf" in the
    // proposed name "Sem título.pdf".
    const int filter = exportWriter(format).filter;
    const QString extension = ViewRelMessages::extension(filter);
    kit::FileDialogRequest request;
    request.caption = msg(ViewRelMessages::SaveAs);
    request.directory = documentsFolder();
    request.proposedName = msg(ViewRelMessages::Untitled) + extension;
    request.filters = {ViewRelMessages::filter(filter)};
    const QString chosen = kit::FileDialogs::getSaveFileName(this, request);
    if (chosen.isEmpty())
        return std::nullopt;
    // SaveName applies the extension rule to the chosen name, and the existence check uses this
    // final path.
    const QString path = kit::SaveName::finalName(chosen, extension);
    if (QFileInfo::exists(path)) {
        const QString question = msg(ViewRelMessages::FileExists) + u'\n' + QDir::toNativeSeparators(path) +
                                 QStringLiteral("\n\n") + msg(ViewRelMessages::ReplaceIt);
        if (!kit::Dialogs::question(this, msg(ViewRelMessages::Confirmation), question))
            return std::nullopt;
    }
    return path;
}

void TViewRel::write(Export format, const QString& path)
{
    const ExportWriter writer = exportWriter(format);
    try {
        // Runs through runPaced(), so Esc can stop the export.
        runPaced([&](const kit::ReportPacing& walk) { return writer.write(m_qrPrinter, path, walk); });
    } catch (const kit::ReportError& error) {
        // A write error shows the path and the error's detail.
        fileError(ViewRelMessages::CannotSave, path, error.detail());
    }
}

void TViewRel::fileError(int message, const QString& path, const QString& detail)
{
    // The message comes first, then a blank line and the path, then the detail on its own line;
    // empty parts are left out.
    QString text = msg(message);
    if (!path.isEmpty())
        text += QStringLiteral("\n\n") + QDir::toNativeSeparators(path);
    if (!detail.isEmpty())
        text += u'\n' + detail;
    kit::Dialogs::warning(this, msg(ViewRelMessages::Attention), text);
}

bool TViewRel::event(QEvent* event)
{
    // Status tips go to panel 1 because the dialog has no status bar; the event is consumed.
    if (event->type() == QEvent::StatusTip) {
        m_panels[1]->setText(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QDialog::event(event);
}

bool TViewRel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Keys meant for other windows, such as an open input box, pass through untouched.
    if (!widget || widget->window() != this)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // A true result consumes the key.
    return FormKeyDown(watched, key->key(), key->modifiers());
}

bool TViewRel::FormKeyDown(QObject* receiver, int key, Qt::KeyboardModifiers modifiers)
{
    // Only these four modifiers count; any other flags are masked out.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    // Ctrl with no other modifier: Ctrl+PageUp goes to the first page, PageUp alone to the prior
    // one.
    const bool ctrlAlone = held == Qt::ControlModifier;
    // In the search field Home and End move the text cursor.
    const bool inText = qobject_cast<QLineEdit*>(receiver) != nullptr;
    auto trigger = [this](const char* name) {
        QAction* action = findChild<QAction*>(QLatin1String(name));
        // Keys act only on enabled actions and never while a job runs; the key is consumed either
        // way.
        if (action && action->isEnabled() && !m_jobRunning)
            action->trigger();
    };
    switch (key) {
    case Qt::Key_Escape:
        escapePressed();
        return true;
    case Qt::Key_PageUp:
        trigger(ctrlAlone ? "ActionFirstPage" : "ActionPriorPage");
        return true;
    case Qt::Key_PageDown:
        trigger(ctrlAlone ? "ActionLastPage" : "ActionNextPage");
        return true;
    case Qt::Key_Home:
        if (inText)
            return false;
        trigger("ActionFirstPage");
        return true;
    case Qt::Key_End:
        if (inText)
            return false;
        trigger("ActionLastPage");
        return true;
    case Qt::Key_Up:
        // Up and Down scroll the page view instead of moving the focus.
        scrollUp();
        return true;
    case Qt::Key_Down:
        scrollDown();
        return true;
    default:
        return false;
    }
}

// Esc stops whatever long work runs; stopping the generation leaves a report of part of its
// pages, which is of no use, so the window then closes as Esc asked.
void TViewRel::escapePressed()
{
    // Stops the running job; the window stays open.
    if (m_jobRunning) {
        m_qrPrinter.requestStop();
        return;
    }
    if (isGenerating()) {
        // runGeneration() closes the window once the generator returns.
        m_closeWhenStopped = true;
        m_qrPrinter.requestStop();
        return;
    }
    close();
}

void TViewRel::scrollUp()
{
    const int position = m_view->scrollPosition();
    const int step = m_view->scrollStep();
    // Clamped at the top: position 30 with step 100 goes to 0.
    m_view->setScrollPosition(position - step <= 0 ? 0 : position - step);
}

void TViewRel::scrollDown()
{
    const int position = m_view->scrollPosition();
    const int step = m_view->scrollStep();
    // Moves only when a whole step remains: with maximum 1000, position 950 and step 100, the view
    // stays put.
    if (m_view->scrollMaximum() - position >= step)
        m_view->setScrollPosition(position + step);
}

// A turn away from the user is a press of Up, towards the user a press of Down.
void TViewRel::FormMouseWheel(int angle)
{
    // A zero angle does nothing.
    if (angle > 0)
        scrollUp();
    else if (angle < 0)
        scrollDown();
}

void TViewRel::wheelEvent(QWheelEvent* event)
{
    FormMouseWheel(event->angleDelta().y());
    // Accepted so the wheel event does not pass on to the parent.
    event->accept();
}

void TViewRel::closeEvent(QCloseEvent* event)
{
    // The window cannot close while pages are being made or a job runs; Esc asks for a stop
    // instead.
    if (isGenerating() || m_jobRunning) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TViewRel::reject()
{
    // QDialog's own rejection is refused under the same condition.
    if (isGenerating() || m_jobRunning)
        return;
    QDialog::reject();
}

} // namespace reports
