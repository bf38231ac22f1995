/*
 * Tests the report preview window in Portuguese through a Preview harness. The harness fills a
 * fixture with a given number of movements, prepares the report and gives the window a generator
 * that runs without a pacing interval and calls a hook each time events are serviced. File dialogs
 * and message boxes are answered by recorders, and InputBox and ReportPrinting by static
 * responders, which the harness clears when destroyed, so dialogs are answered without a user.
 * Tests that need the finished report call show(). Tests that probe the window while pages arrive
 * set duringGeneration before show(). Written PDFs are counted with the external pdfinfo tool.
 */
#include "ReportsFixture.h"
#include "kit/app/widgets/InputBox.h"
#include "kit/data/DataSet.h"
#include "kit/report/ReportDocument.h"
#include "kit/report/ReportFile.h"
#include "kit/report/widgets/ReportPageView.h"
#include "kit/report/widgets/ReportPrinting.h"
#include "kit/report/widgets/ReportThumbnails.h"
#include "reports/TfRegistos.h"
#include "reports/widgets/TViewRel.h"
#include "support/DialogRecorder.h"
#include "support/FileDialogRecorder.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

using reports::TViewRel;

namespace {

// All movements, oldest date first, with ties broken by ID.
const QStringList All = {QStringLiteral("select * from conta"), QStringLiteral("order by data ASC, ID ASC")};

// A preview of a report of `movements` movements (one page holds 37), shown and generating.
struct Preview
{
    ReportsFixture f;
    std::unique_ptr<reports::TfRegistos> report;
    kit::ReportDocument document;
    // Members are destroyed in reverse order: the window goes before the document and report its
    // generator refers to, and the fixture goes last.
    std::unique_ptr<TViewRel> window;
    DialogRecorder boxes;
    FileDialogRecorder files;
    // Runs while the generation serves the window, with the pages made so far.
    std::function<void(int pages)> duringGeneration;

    explicit Preview(int movements)
    {
        f.addMany(movements);
        report = std::make_unique<reports::TfRegistos>(f.module());
        report->replaceStatement(All);
        report->prepare();
        document.setFormat(report->QuickRep().layout().format);
        window = std::make_unique<TViewRel>(nullptr, document);
        // The generator captures this, so the Preview must stay at its address while the window
        // lives.
        window->setGenerator([this](const kit::ReportPacing& pacing) {
            kit::ReportPacing watched = pacing;
            // A zero interval keeps the tests from waiting on the pacing.
            watched.intervalMs = 0;
            // The original pacing is captured by value so its own serviceEvents still runs first.
            // The hook then sees the page count as it stands after those events.
            watched.serviceEvents = [this, pacing] {
                pacing.serviceEvents();
                if (duringGeneration)
                    duringGeneration(document.pageCount());
            };
            return report->generate(document, watched);
        });
        window->resize(1000, 720);
    }
    ~Preview()
    {
        // The responders are static, so a test that installs one would otherwise leave it
        // answering dialogs in later tests.
        kit::InputBox::clearResponder();
        kit::ReportPrinting::clearResponder();
    }

    // Shows the window and lets the generation run to its end.
    void show()
    {
        window->show();
        // At most 1000 waits of 5 ms, about five seconds. Each wait processes events, which is
        // where the generation and the duringGeneration hook run.
        for (int i = 0; i < 1000 && document.status() != kit::ReportDocument::Status::Finished; ++i)
            QTest::qWait(5);
        // A failure here returns only from show(), not from the test.
        ASSERT_EQ(document.status(), kit::ReportDocument::Status::Finished);
    }
    QAction* action(const char* name) const { return window->findChild<QAction*>(QLatin1String(name)); }
    void trigger(const char* name) { action(name)->trigger(); }
    template <typename T = QWidget> T* child(const char* name) const
    {
        return window->findChild<T*>(QLatin1String(name));
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window->pageView(), Qt::Key(key), modifiers);
    }
    // Empty when no box has been shown.
    QString lastBox() const { return boxes.count() ? boxes.requests().back().text : QString(); }
};

// Which actions are enabled, by name.
std::map<std::string, bool> enabledActions(const Preview& p)
{
    std::map<std::string, bool> out;
    // Only objects named with the Action prefix are kept. The std::map makes the comparison ignore
    // creation order and print any differing entry.
    for (const QAction* action : p.window->findChildren<QAction*>())
        if (action->objectName().startsWith(QLatin1String("Action")))
            out[action->objectName().toStdString()] = action->isEnabled();
    return out;
}

QString pdfInfo(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    // Waits up to 60 s. If pdfinfo is missing or times out, the output is empty and pdfPages
    // returns -1.
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pdfPages(const QString& path)
{
    const QString info = pdfInfo(path);
    const qsizetype at = info.indexOf(QLatin1String("Pages:"));
    // The text after the 6 characters of "Pages:" up to the end of that line is trimmed and
    // parsed. For example, "Pages:          4" gives 4; unparsable text gives 0.
    return at < 0 ? -1 : info.mid(at + 6).section(u'\n', 0, 0).trimmed().toInt();
}

} // namespace

// A one-page report: nothing to move to, nothing to search, whatever is typed.
TEST(TViewRel, TheActionsOfAOnePageReport)
{
    // 5 movements fit on one page, and the search stays disabled even with text typed.
    Preview p(5);
    p.show();
    p.child<QLineEdit>("Edit1")->setText(QStringLiteral("Movimento"));
    const std::map<std::string, bool> expected = {
        {"ActionPrint", true},     {"ActionLoadReport", true},  {"ActionSaveQRP", true},
        {"ActionSavePDF", true},   {"ActionSaveXLS", true},     {"ActionSaveHTML", true},
        {"ActionSaveTXT", true},   {"ActionFirstPage", false},  {"ActionPriorPage", false},
        {"ActionNextPage", false}, {"ActionLastPage", false},   {"ActionThumbnails", true},
        {"ActionGotoPage", false}, {"ActionZoomToFit", true},   {"ActionZoomToWidth", true},
        {"ActionZoomTo100", true}, {"ActionLessZoom", true},    {"ActionMoreZoom", true},
        {"ActionExit", true},      {"ActionSearchText", false},
    };
    EXPECT_EQ(enabledActions(p), expected);
    // Status panel 2 holds the page position.
    EXPECT_EQ(p.window->statusText(2), QStringLiteral("Página 1 de 1"));
    EXPECT_EQ(p.window->pageInfoText(), QStringLiteral("Página 1 de 1"));
    EXPECT_EQ(p.window->windowTitle(), QStringLiteral("Pré-visualizar o relatório"));
}

// While pages still arrive: they show at once, the moves follow the pages made so far, and
// printing, the report file and the search wait for the end; closing is refused.
TEST(TViewRel, TheActionsWhileALongReportIsStillBeingGenerated)
{
    // At 37 rows a page, 200 movements make 6 pages, enough for the hook to catch page 2 before
    // the end.
    Preview p(200);
    std::map<std::string, bool> during;
    bool closed = true;
    int rows = 0;
    p.duringGeneration = [&](int pages) {
        // The hook acts once: when exactly 2 pages exist and nothing has been recorded yet.
        if (pages != 2 || !during.empty())
            return;
        p.child<QLineEdit>("Edit1")->setText(QStringLiteral("Movimento"));
        during = enabledActions(p);
        rows = p.window->thumbnails()->rowCount();
        // close() returns false when the window refuses the close event.
        closed = p.window->close();
    };
    p.show();
    EXPECT_FALSE(closed) << "the window closed during the generation";
    EXPECT_TRUE(p.window->isVisible());
    // Two thumbnail rows with two pages made shows that thumbnails are added as pages arrive.
    EXPECT_EQ(rows, 2);
    for (const char* waiting : {"ActionPrint", "ActionLoadReport", "ActionSaveQRP", "ActionSearchText"})
        EXPECT_FALSE(during[waiting]) << waiting;
    for (const char* ready : {"ActionSavePDF", "ActionSaveXLS", "ActionSaveHTML", "ActionSaveTXT",
                              "ActionNextPage", "ActionLastPage", "ActionGotoPage", "ActionExit"})
        EXPECT_TRUE(during[ready]) << ready;
    // The window is still on page 1, so there is no earlier page to move to.
    EXPECT_FALSE(during["ActionFirstPage"]);
    const auto after = enabledActions(p);
    for (const char* ready : {"ActionPrint", "ActionLoadReport", "ActionSaveQRP", "ActionSearchText"})
        EXPECT_TRUE(after.at(ready)) << ready;
    // After the end, the thumbnails and the status text reflect the final count.
    EXPECT_EQ(p.window->thumbnails()->rowCount(), p.document.pageCount());
    EXPECT_EQ(p.window->statusText(2), QStringLiteral("Página 1 de %1").arg(p.document.pageCount()));
}

// Each action's hint: the short part as its tooltip, the long part in status panel 1.
TEST(TViewRel, HintsSplitIntoTooltipAndStatusText)
{
    // show() is not called: the actions and their hints exist from construction.
    Preview p(5);
    const struct
    {
        const char* action;
        const char* tooltip;
        const char* status;
    } hints[] = {
        {"ActionPrint", "imprimir", "imprime o relatório"},
        {"ActionLoadReport", "abrir(QRP)", "abre um relatório no formato quick report (qrp)"},
        {"ActionSaveQRP", "guardar(QRP)", "guardar no formato quick report (qrp)"},
        {"ActionSavePDF", "guardar(PDF)", "guardar no formato acrobat reader (pdf)"},
        {"ActionSaveXLS", "guardar(XLS)", "guardar no formato Microsoft Excel (xls)"},
        {"ActionSaveHTML", "guardar(HTML)", "guardar no formato html"},
        {"ActionSaveTXT", "guardar(TXT)", "guardar no formato txt"},
        {"ActionFirstPage", "primeira página", "ir para a primeira página"},
        {"ActionPriorPage", "página anterior", "ir para a página anterior"},
        {"ActionNextPage", "página seguinte", "ir para a página seguinte"},
        {"ActionLastPage", "última página", "ir para a última página"},
        {"ActionThumbnails", "miniaturas", "esconder ou mostrar miniaturas"},
        {"ActionGotoPage", "ir para", "procurar outra página"},
        {"ActionZoomToFit", "altura", "mostra a página em altura"},
        {"ActionZoomToWidth", "largura", "mostra a página à largura"},
        {"ActionZoomTo100", "100%", "zoom a 100%"},
        {"ActionLessZoom", "zoom(-)", "diminui o zoom da página"},
        {"ActionMoreZoom", "zoom(+)", "aumenta o zoom da página"},
        {"ActionExit", "sair", "fechar esta janela"},
        {"ActionSearchText", "procurar", "procurar"},
    };
    for (const auto& h : hints) {
        QAction* action = p.action(h.action);
        ASSERT_NE(action, nullptr) << h.action;
        EXPECT_EQ(action->toolTip(), QString::fromUtf8(h.tooltip)) << h.action;
        EXPECT_EQ(action->statusTip(), QString::fromUtf8(h.status)) << h.action;
    }
    // A status tip event is sent to the Print button, as hovering would send it; the window must
    // catch it and put the long text in panel 1.
    QWidget* button = p.window->findChild<QToolBar*>()->widgetForAction(p.action("ActionPrint"));
    QStatusTipEvent tip(p.action("ActionPrint")->statusTip());
    QApplication::sendEvent(button, &tip);
    EXPECT_EQ(p.window->statusText(1), QStringLiteral("imprime o relatório"));
    // Panel 3 keeps its fixed text while the tip is shown.
    EXPECT_EQ(p.window->statusText(3), QStringLiteral("www.corvanta.example"));
}

// Zoom out from 100 gives 80, 60, 40, then fits the page; zoom in from 100 stops at 220.
TEST(TViewRel, ZoomSteps)
{
    Preview p(5);
    p.show();
    p.trigger("ActionZoomTo100");
    EXPECT_TRUE(p.action("ActionZoomTo100")->isChecked());
    EXPECT_EQ(p.window->statusText(0), QStringLiteral("100%"));
    // Each LessZoom takes 20 off, from 100 to 80, 60 and then 40.
    for (int expected : {80, 60, 40}) {
        p.trigger("ActionLessZoom");
        EXPECT_EQ(p.window->pageView()->zoom(), expected);
        EXPECT_EQ(p.window->statusText(0), QStringLiteral("%1%").arg(expected));
    }
    // The 100% action is checked only while the zoom is exactly 100.
    EXPECT_FALSE(p.action("ActionZoomTo100")->isChecked());
    // One step below 40 switches to fitting the whole page instead of a fixed zoom.
    p.trigger("ActionLessZoom");
    EXPECT_EQ(p.window->pageView()->zoomMode(), kit::ReportPageView::ZoomMode::FitPage);
    p.trigger("ActionZoomTo100");
    // MoreZoom adds 20 from 100 until 220, and the repeated 220s show it goes no further.
    for (int expected : {120, 140, 160, 180, 200, 220, 220, 220}) {
        p.trigger("ActionMoreZoom");
        EXPECT_EQ(p.window->pageView()->zoom(), expected);
    }
    p.trigger("ActionZoomToWidth");
    EXPECT_EQ(p.window->pageView()->zoomMode(), kit::ReportPageView::ZoomMode::FitWidth);
}

// The window's keys; "Ctrl" means Ctrl alone.
TEST(TViewRel, KeysMoveThroughThePages)
{
    // 200 movements make 6 pages, so every move in the table lands on a distinct page.
    Preview p(200);
    p.show();
    const int last = p.document.pageCount();
    ASSERT_GE(last, 5);
    const struct
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        int from;
        int to;
    } keys[] = {
        {Qt::Key_PageDown, Qt::NoModifier, 1, 2},
        {Qt::Key_PageDown, Qt::ControlModifier, 1, last},
        {Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier, 1, 2},
        {Qt::Key_PageUp, Qt::NoModifier, 3, 2},
        {Qt::Key_PageUp, Qt::ControlModifier, 3, 1},
        {Qt::Key_Home, Qt::NoModifier, 4, 1},
        {Qt::Key_End, Qt::NoModifier, 2, last},
        {Qt::Key_PageDown, Qt::NoModifier, last, last},
        {Qt::Key_PageUp, Qt::NoModifier, 1, 1},
    };
    for (const auto& k : keys) {
        // Each case starts from its own page, so the cases do not depend on one another.
        p.window->SelectPage(k.from);
        p.key(k.key, k.modifiers);
        EXPECT_EQ(p.window->currentPage(), k.to) << k.key << " from " << k.from;
    }
    // arg fills both %1 with the last page, e.g. "Página 6 de 6", and the replace turns the first
    // half into "Página 1", giving "Página 1 de 6" after the last case left the window on page 1.
    EXPECT_EQ(p.window->statusText(2),
              QStringLiteral("Página %1 de %1")
                  .arg(last)
                  .replace(QStringLiteral("Página %1").arg(last), QStringLiteral("Página 1")));
    // Esc on a finished report closes the window.
    p.key(Qt::Key_Escape);
    EXPECT_FALSE(p.window->isVisible());
}

// Up and Down scroll by one step (Up stops at the top, Down only when a whole step remains),
// and the wheel turned away presses Up, towards presses Down.
TEST(TViewRel, UpDownAndTheWheelScrollThePage)
{
    // 40 movements make 2 pages, enough to scroll at 100%.
    Preview p(40);
    p.show();
    p.trigger("ActionZoomTo100");
    kit::ReportPageView* view = p.window->pageView();
    const int step = view->scrollStep();
    // At least three steps of room are needed for the moves below.
    ASSERT_GT(view->scrollMaximum(), 3 * step);
    p.key(Qt::Key_Down);
    p.key(Qt::Key_Down);
    EXPECT_EQ(view->scrollPosition(), 2 * step);
    p.key(Qt::Key_Up);
    EXPECT_EQ(view->scrollPosition(), step);
    // Half a step from the top, Up clamps to 0 instead of refusing.
    view->setScrollPosition(step / 2);
    p.key(Qt::Key_Up);
    EXPECT_EQ(view->scrollPosition(), 0);
    // Half a step from the bottom, Down is refused rather than clamped, unlike Up at the top.
    view->setScrollPosition(view->scrollMaximum() - step / 2);
    const int nearBottom = view->scrollPosition();
    p.key(Qt::Key_Down);
    EXPECT_EQ(view->scrollPosition(), nearBottom) << "less than a step remains: nothing happens";
    view->setScrollPosition(step);
    // A wheel turned as the user turns it: only such wheel events travel up to the window.
    const QPointF at = view->viewport()->rect().center();
    auto turn = [&](int delta) {
        // The vertical angle delta is in eighths of a degree, so 120 is one notch; a negative
        // delta is a turn towards the user.
        QWheelEvent wheel(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        QApplication::sendEvent(view->viewport(), &wheel);
    };
    turn(-120);
    EXPECT_EQ(view->scrollPosition(), 2 * step) << "towards the user: Down";
    turn(120);
    EXPECT_EQ(view->scrollPosition(), step) << "away from the user: Up";
    // Scrolling within the page does not change the current page.
    EXPECT_EQ(p.window->currentPage(), 1);
}

// The go-to box names the page range and offers the current page; digits go to that page, or
// to page 1 when out of range (however many digits); anything else changes nothing.
TEST(TViewRel, TheGoToPageBox)
{
    Preview p(200);
    p.show();
    const int last = p.document.pageCount();
    kit::InputRequest asked;
    std::optional<QString> answer;
    // The responder records the request and returns the current answer; std::nullopt stands for
    // Cancel.
    kit::InputBox::setResponder([&](const kit::InputRequest& request) {
        asked = request;
        return answer;
    });
    const struct
    {
        std::optional<QString> answer;
        int page;
    } cases[] = {
        {QStringLiteral("3"), 3},
        {QStringLiteral("0"), 1},
        {QString::number(last + 1), 1},
        {QStringLiteral("99999999999999999999999"), 1},
        {QStringLiteral("2a"), 4},
        {QStringLiteral(" 2"), 4},
        {QStringLiteral("-2"), 4},
        {QString(), 4},
        {std::nullopt, 4},
    };
    for (const auto& c : cases) {
        // Each case starts on page 4, so an answer that changes nothing leaves 4.
        p.window->SelectPage(4);
        answer = c.answer;
        p.trigger("ActionGotoPage");
        EXPECT_EQ(p.window->currentPage(), c.page)
            << c.answer.value_or(QStringLiteral("<cancelled>")).toStdString();
    }
    EXPECT_EQ(asked.caption, QStringLiteral("Selecção da página: de 1 até %1").arg(last));
    EXPECT_EQ(asked.prompt, QStringLiteral("Digite o número da página:"));
    // The box offers the current page, and every case started on 4.
    EXPECT_EQ(asked.text, QStringLiteral("4"));
}

// The search compares letter case as typed and lists "Página N" for each page that shows the
// text; clicking a result goes to its page; nothing found says so in a disabled list.
TEST(TViewRel, TheSearchListsThePagesShowingTheText)
{
    // At 37 rows a page in ascending order, the 80th movement falls on page 3, which holds rows 75
    // to 111.
    Preview p(200);
    p.show();
    auto* field = p.child<QLineEdit>("Edit1");
    auto* results = p.child<QListWidget>("ListBox1");
    field->setText(QStringLiteral("Movimento 80"));
    p.trigger("ActionSearchText");
    ASSERT_EQ(results->count(), 1);
    EXPECT_EQ(results->item(0)->text(), QStringLiteral("Página 3"));
    EXPECT_TRUE(results->isEnabled());
    // A real click on the item's centre, not a programmatic selection, drives the move to its
    // page.
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {},
                      results->visualItemRect(results->item(0)).center());
    EXPECT_EQ(p.window->currentPage(), 3);
    // Only the letter case differs, and nothing is found.
    field->setText(QStringLiteral("movimento 80"));
    p.trigger("ActionSearchText");
    ASSERT_EQ(results->count(), 1);
    EXPECT_EQ(results->item(0)->text(), QStringLiteral("Sem resultados."));
    EXPECT_FALSE(results->isEnabled());
    field->setText(QStringLiteral("Saldo"));
    p.trigger("ActionSearchText");
    // A text found on every page lists one result per page.
    EXPECT_EQ(results->count(), p.document.pageCount()) << "every page's column titles";
}

// Each save box: its title, the proposed name and filter; the extension added to the name
// typed; the file written in its format.
TEST(TViewRel, EachSaveBoxWritesItsFormatUnderTheFinalName)
{
    // 60 movements make 2 pages, which the PDF count at the end checks.
    Preview p(60);
    p.show();
    const struct
    {
        const char* action;
        const char* proposed;
        const char* filter;
        const char* typed;
        const char* saved;
        QByteArray start;
    } saves[] = {
        {"ActionSaveTXT", "Sem título.txt", "Ficheiros TXT(*.txt)", "Relatorio", "Relatorio.txt",
         "\xEF\xBB\xBF"},
        {"ActionSaveHTML", "Sem título.html", "Ficheiros HTML(*.html)", "Relatorio", "Relatorio.html",
         "<!DOCTYPE html>"},
        {"ActionSavePDF", "Sem título.pdf", "Ficheiros Adobe PDF(*.pdf)", "Relatorio.PDF",
         "Relatorio.PDF.pdf", "%PDF"},
        {"ActionSaveXLS", "Sem título.xlsx", "Ficheiros Microsoft Excel(*.xlsx)", "contas.xls",
         "contas.xls.xlsx", "PK"},
        {"ActionSaveQRP", "Sem título.qrp", "Ficheiros QuickRep (*.qrp)", "a.qrp.bak", "a.qrp.bak",
         "\x89"
         "CVRP"},
    };
    // Each file is checked only by its leading bytes.
    for (const auto& s : saves) {
        p.files.answer(p.f.file(QLatin1String(s.typed)));
        p.trigger(s.action);
        const kit::FileDialogRequest& request = p.files.requests().back();
        EXPECT_EQ(request.kind, kit::FileDialogRequest::Kind::Save);
        EXPECT_EQ(request.caption, QStringLiteral("Guardar como"));
        EXPECT_EQ(request.proposedName, QString::fromUtf8(s.proposed));
        EXPECT_EQ(request.filters, QStringList{QLatin1String(s.filter)});
        QFile saved(p.f.file(QLatin1String(s.saved)));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << s.saved;
        EXPECT_TRUE(saved.readAll().startsWith(s.start)) << s.saved;
    }
    EXPECT_EQ(pdfPages(p.f.file(QStringLiteral("Relatorio.PDF.pdf"))), 2);
    // No message box appeared: no overwrite question and no error.
    EXPECT_EQ(p.boxes.count(), 0);
}

// The overwrite question names the file that would be replaced, the extension added; No keeps
// it, Yes replaces it.
TEST(TViewRel, TheReplaceQuestionAsksAboutTheFinalName)
{
    Preview p(5);
    p.show();
    const QString existing = p.f.file(QStringLiteral("Relatorio.pdf"));
    QFile old(existing);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    // "Relatorio" becomes "Relatorio.pdf", which already exists, so the question must name the
    // final path.
    p.files.answer(p.f.file(QStringLiteral("Relatorio")));
    p.trigger("ActionSavePDF");
    ASSERT_EQ(p.boxes.count(), 1);
    EXPECT_EQ(p.boxes.requests()[0].kind, kit::DialogKind::Question);
    EXPECT_EQ(p.boxes.requests()[0].caption, QStringLiteral("Confirmação"));
    EXPECT_TRUE(p.lastBox().contains(existing));
    // The recorder's reply before any answer is set leaves the old 3 bytes in place.
    EXPECT_EQ(QFileInfo(existing).size(), 3);
    p.boxes.answer(QMessageBox::Yes);
    p.files.answer(p.f.file(QStringLiteral("Relatorio")));
    p.trigger("ActionSavePDF");
    // More than 1000 bytes shows a real PDF replaced the 3-byte file.
    EXPECT_GT(QFileInfo(existing).size(), 1000);
}

// A file that cannot be written is told with its name and the system's reason.
TEST(TViewRel, AFileThatCannotBeWrittenIsTold)
{
    Preview p(5);
    p.show();
    // The folder does not exist, so the write fails.
    const QString path = p.f.file(QStringLiteral("no/such/folder/r.pdf"));
    p.files.answer(path);
    p.trigger("ActionSavePDF");
    ASSERT_EQ(p.boxes.count(), 1);
    EXPECT_EQ(p.boxes.requests()[0].kind, kit::DialogKind::Warning);
    EXPECT_EQ(p.boxes.requests()[0].caption, QStringLiteral("Atenção"));
    const QStringList lines = p.lastBox().split(u'\n');
    // Four lines: the message, a line not checked here, the path and the system's reason.
    ASSERT_EQ(lines.size(), 4) << p.lastBox().toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Não foi possível guardar o ficheiro."));
    EXPECT_EQ(lines[2], path);
    EXPECT_FALSE(lines[3].isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

// An export asked for while pages still arrive waits for the last page: never part of a report.
TEST(TViewRel, AnExportAskedForDuringGenerationHoldsEveryPage)
{
    Preview p(200);
    const QString path = p.f.file(QStringLiteral("cedo.pdf"));
    bool asked = false;
    p.duringGeneration = [&](int pages) {
        // The save is asked for once, while only the first page exists.
        if (pages == 1 && !asked) {
            asked = true;
            p.files.answer(path);
            p.trigger("ActionSavePDF");
            // Nothing is written yet, and status panel 1 says the export is waiting.
            EXPECT_FALSE(QFile::exists(path));
            EXPECT_EQ(p.window->statusText(1), QStringLiteral("A aguardar a última página..."));
        }
    };
    p.show();
    ASSERT_TRUE(asked);
    EXPECT_EQ(pdfPages(path), p.document.pageCount());
    // More than 2 pages shows the PDF was not cut at the moment of the request.
    EXPECT_GT(p.document.pageCount(), 2);
}

// Esc while the pages are being made stops the generation and closes the window.
TEST(TViewRel, EscStopsALongGenerationAndCloses)
{
    // 400 movements make 11 pages, so fewer than 5 proves the generation stopped early.
    Preview p(400);
    p.duringGeneration = [&](int pages) {
        if (pages == 2)
            p.key(Qt::Key_Escape);
    };
    p.show();
    EXPECT_FALSE(p.window->isVisible());
    EXPECT_LT(p.document.pageCount(), 5);
}

// Opening: a missing file says so plainly; a damaged one is refused with a reason and the
// report stays; a report file (either letter case) replaces the report from page 1.
TEST(TViewRel, OpeningAReportFile)
{
    // 60 movements make 2 pages, the count that must survive the damaged file.
    Preview p(60);
    p.show();
    p.files.answer(p.f.file(QStringLiteral("nada.qrp")));
    p.trigger("ActionLoadReport");
    EXPECT_EQ(p.files.requests().back().kind, kit::FileDialogRequest::Kind::Open);
    EXPECT_EQ(p.files.requests().back().caption, QStringLiteral("Load report"));
    EXPECT_EQ(p.files.requests().back().filters, QStringList{"QuickReport file (*.QRP *.qrp)"});
    ASSERT_EQ(p.boxes.count(), 1);
    EXPECT_EQ(p.boxes.requests()[0].kind, kit::DialogKind::Plain);
    EXPECT_EQ(p.lastBox(), QStringLiteral("O ficheiro não existe."));

    const QString damaged = p.f.file(QStringLiteral("estragado.qrp"));
    QFile bad(damaged);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // A 10-byte header, its explicit length keeping the embedded zero byte, followed by 30 bytes
    // of 0xFF.
    bad.write(QByteArray("\x89"
                         "CVRP\r\n\x1a\x01\x00",
                         10) +
              QByteArray(30, '\xff'));
    bad.close();
    p.files.answer(damaged);
    p.trigger("ActionLoadReport");
    ASSERT_EQ(p.boxes.count(), 2);
    EXPECT_EQ(p.boxes.requests()[1].kind, kit::DialogKind::Warning);
    EXPECT_EQ(p.boxes.requests()[1].caption, QStringLiteral("Atenção"));
    EXPECT_TRUE(p.lastBox().startsWith(QStringLiteral("Não foi possível abrir o relatório.")));
    EXPECT_TRUE(p.lastBox().contains(damaged));
    // The refused file leaves the 2-page report in place.
    EXPECT_EQ(p.document.pageCount(), 2);

    // A one-page copy of page 1, saved under an upper-case extension to check the filter accepts
    // either case.
    kit::ReportDocument small;
    small.setFormat(p.document.format());
    small.addPage(*p.document.page(1));
    const QString upper = p.f.file(QStringLiteral("OUTRO.QRP"));
    ASSERT_TRUE(kit::ReportFile::save(small, upper));
    // Page 2 is selected so the return to page 1 after loading is observable.
    p.window->SelectPage(2);
    p.files.answer(upper);
    p.trigger("ActionLoadReport");
    // The box count stays 2: the load raised no message.
    EXPECT_EQ(p.boxes.count(), 2);
    EXPECT_EQ(p.document.pageCount(), 1);
    EXPECT_EQ(p.window->currentPage(), 1);
    EXPECT_EQ(p.window->statusText(2), QStringLiteral("Página 1 de 1"));
    // Printing is enabled at once, as the loaded report is complete.
    EXPECT_TRUE(p.action("ActionPrint")->isEnabled());
}

// Printing a range of pages in copies; a printer that fails, or none at all, is told.
TEST(TViewRel, PrintingARangeInCopiesAndItsFailures)
{
    Preview p(200);
    p.show();
    const QString out = p.f.file(QStringLiteral("impresso.pdf"));
    int from = 0, to = 0;
    // The responder reads the range the dialog offered, then redirects output to a PDF and asks
    // for pages 2 to 3 twice, which gives 4 pages.
    kit::ReportPrinting::setResponder([&](QPrinter& printer) {
        from = printer.fromPage();
        to = printer.toPage();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
        printer.setCopyCount(2);
        return true;
    });
    p.trigger("ActionPrint");
    EXPECT_EQ(from, 1);
    EXPECT_EQ(to, p.document.pageCount()) << "the range offered reaches the last page";
    EXPECT_EQ(pdfPages(out), 4);
    EXPECT_EQ(p.boxes.count(), 0);

    // An output path in a missing folder makes printing fail, and the failure is reported.
    kit::ReportPrinting::setResponder([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(p.f.file(QStringLiteral("no/such/folder/x.pdf")));
        return true;
    });
    p.trigger("ActionPrint");
    ASSERT_EQ(p.boxes.count(), 1);
    EXPECT_TRUE(p.lastBox().startsWith(QStringLiteral("Não foi possível imprimir o relatório.")));

    // The no-printer message can only be checked on a machine without printers.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        kit::ReportPrinting::clearResponder();
        p.trigger("ActionPrint");
        ASSERT_EQ(p.boxes.count(), 2);
        EXPECT_EQ(p.lastBox(), QStringLiteral("Não há nenhuma impressora instalada."));
    }
}

// Progress reported as 3, 7 and 12 shows 7% and then 12%; 0 and 100 clear the panel.
TEST(TViewRel, TheProgressPanelShowsStepsOfFive)
{
    // No show() is needed: the progress handler is called directly.
    Preview p(5);
    const struct
    {
        int progress;
        const char* panel;
    } steps[] = {{0, ""}, {3, ""}, {7, "7%"}, {12, "12%"}, {14, "12%"}, {100, ""}};
    for (const auto& s : steps) {
        p.window->QRPreviewProgressUpdate(s.progress);
        EXPECT_EQ(p.window->statusText(0), QLatin1String(s.panel)) << s.progress;
    }
}

// The thumbnails: one row per page in the grid's proportions; choosing one shows its page;
// the toolbar hides and shows the panel.
TEST(TViewRel, ThumbnailsFollowThePages)
{
    Preview p(200);
    p.show();
    kit::ReportThumbnails* grid = p.window->thumbnails();
    EXPECT_EQ(grid->rowCount(), p.document.pageCount());
    const kit::ThumbnailGeometry& g = grid->thumbnailGeometry();
    // The column is 4 pixels narrower than the viewport and the image 20 narrower than the column.
    EXPECT_EQ(g.columnWidth, grid->viewport()->width() - 4);
    EXPECT_EQ(g.imageWidth, g.columnWidth - 20);
    EXPECT_EQ(grid->rowHeight(0), g.rowHeight);
    // Rows count from 0, so row 3 is page 4 and page 2 is row 1.
    grid->setCurrentIndex(grid->model()->index(3, 0));
    EXPECT_EQ(p.window->currentPage(), 4);
    p.window->SelectPage(2);
    EXPECT_EQ(grid->currentIndex().row(), 1);
    auto* tabs = p.child<QTabWidget>("PageControl1");
    EXPECT_TRUE(tabs->isVisible());
    // The thumbnails action hides and shows the whole tab widget, not only the grid.
    p.trigger("ActionThumbnails");
    EXPECT_FALSE(tabs->isVisible());
    p.trigger("ActionThumbnails");
    EXPECT_TRUE(tabs->isVisible());
}
