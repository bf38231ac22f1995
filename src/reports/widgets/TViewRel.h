#pragma once

#include "kit/report/ReportFormat.h"
#include "kit/report/ReportPacing.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QSplitter;
class QTabWidget;
class QToolBar;
class QToolButton;

namespace kit {
class ReportDocument;
class ReportPageView;
class ReportThumbnails;
} // namespace kit

namespace reports {

class WebAddressPanel;

// The report preview: shows the pages while the report is still being generated, moves through
// them (toolbar, keys, wheel, thumbnails), finds the pages that show a text, zooms, prints a
// range of pages, saves the report file, exports text, HTML, PDF and a workbook, and opens a
// saved report file. Long work (generation, exports, search, printing) keeps the window alive
// and stops on Esc.
class TViewRel : public QDialog
{
    Q_OBJECT
public:
    // The report's page making, run once the window shows; false when it was stopped.
    using Generator = std::function<bool(const kit::ReportPacing& pacing)>;
    enum class Export { ReportFile, Pdf, Spreadsheet, Html, Text };

    // CreatePreview: the window for the report being previewed (the printer object).
    TViewRel(QWidget* owner, kit::ReportDocument& aQRPrinter);
    ~TViewRel() override;

    void setGenerator(Generator generator) { m_generator = std::move(generator); }

    void UpdateInfo();
    void SelectPage(int aPageNumber);
    void ResizeThumb();
    void QRPreviewPageAvailable(int pageCount);
    void QRPreviewProgressUpdate(int progress);

    void ActionPrintExecute();
    void ActionLoadReportExecute();
    void ActionSaveQRPExecute() { saveAs(Export::ReportFile); }
    void ActionSavePDFExecute() { saveAs(Export::Pdf); }
    void ActionSaveXLSExecute() { saveAs(Export::Spreadsheet); }
    void ActionSaveHTMLExecute() { saveAs(Export::Html); }
    void ActionSaveTXTExecute() { saveAs(Export::Text); }
    void ActionFirstPageExecute() { SelectPage(1); }
    void ActionPriorPageExecute() { SelectPage(currentPage() - 1); }
    void ActionNextPageExecute() { SelectPage(currentPage() + 1); }
    void ActionLastPageExecute() { SelectPage(pageCount()); }
    void ActionThumbnailsExecute();
    void ActionGotoPageExecute();
    void ActionZoomToFitExecute();
    void ActionZoomToWidthExecute();
    void ActionZoomTo100Execute();
    void ActionLessZoomExecute();
    void ActionMoreZoomExecute();
    void ActionExitExecute() { close(); }
    void ActionSearchTextExecute();

    int currentPage() const;
    int pageCount() const;
    bool isGenerating() const;
    QString statusText(int panel) const;
    QString pageInfoText() const;
    kit::ReportPageView* pageView() const { return m_view; }
    kit::ReportThumbnails* thumbnails() const { return m_thumbs; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;
    void reject() override;

private:
    void buildToolBar();
    QAction* addAction(const char* name, int icon, void (TViewRel::*handler)());
    void buildBody();
    QWidget* buildSearchTab();
    void buildStatusBar();
    void retranslate();
    void applyReportSettings();

    void FormShow();
    bool FormKeyDown(QObject* receiver, int key, Qt::KeyboardModifiers modifiers);
    void FormMouseWheel(int angle);
    void escapePressed();
    void scrollUp();
    void scrollDown();
    void runGeneration();
    void documentReplaced();
    void updateActions();
    void showZoom();
    void setEnabledAction(const char* name, bool enabled);

    void saveAs(Export format);
    std::optional<QString> askSaveName(Export format);
    void write(Export format, const QString& path);
    // Runs long work with the window's pacing: progress in panel 0, events served, Esc stops it,
    // and nothing else can be started meanwhile. Returns what the work returned.
    bool runPaced(const std::function<bool(const kit::ReportPacing&)>& work);
    kit::ReportPacing pacing();
    void fileError(int message, const QString& path, const QString& detail);

    kit::ReportDocument& m_qrPrinter;
    Generator m_generator;
    kit::PageOrientation m_reportOrientation = kit::PageOrientation::Portrait;
    int m_lastProgress = 0;
    int m_thumbFontHeight = 0;
    bool m_showThumbs = true;
    bool m_showSearch = true;
    kit::InitialZoom m_initZoom = kit::InitialZoom::FitPage;

    bool m_shown = false;
    bool m_jobRunning = false;
    bool m_closeWhenStopped = false;
    std::optional<std::pair<Export, QString>> m_pendingExport;

    QToolBar* m_toolBar = nullptr;
    QLabel* m_pageInfo = nullptr;
    QTabWidget* m_tabs = nullptr;
    QWidget* m_thumbTab = nullptr;
    QWidget* m_searchTab = nullptr;
    kit::ReportThumbnails* m_thumbs = nullptr;
    QLineEdit* m_searchText = nullptr;
    QToolButton* m_searchButton = nullptr;
    QListWidget* m_results = nullptr;
    QSplitter* m_splitter = nullptr;
    kit::ReportPageView* m_view = nullptr;
    QList<QLabel*> m_panels;
    WebAddressPanel* m_webPanel = nullptr;
};

} // namespace reports
