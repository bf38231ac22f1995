// The movements report over a generated account of 100,000 movements against a bare QPainter
// pass that reads the same rows with the bare SQLite API and draws the same texts into the same
// pages (a QPicture per page):
//   first    from the statement to the first page drawn at 100 % on a 96 dpi screen; the bare
//            side, too, must lay out every row before it can print "Página 1 de M";
//   whole    the whole preparation: every page laid out and made (ours: kept packed for the
//            preview; bare: drawn and dropped).
// Then the memory a report of 1,000,000 movements takes: the report's query, and its pages.
#include "BenchTools.h"
#include "kit/data/DataSet.h"
#include "kit/data/Database.h"
#include "kit/data/DisplayFormat.h"
#include "kit/money/Currency.h"
#include "kit/report/ReportDocument.h"
#include "kit/report/ReportRenderer.h"
#include "reports/TfRegistos.h"
#include "store/LedgerGenerator.h"
#include "store/StorageSeed.h"
#include "store/TDtMod.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

namespace {

using bench::check;

constexpr qreal ScreenDpi = 96;

// Millimetres to pixels at 96 dpi: 25.4 mm gives 96 px, and 47.1 mm gives about 178 px.
qreal px(qreal mm)
{
    return mm / 25.4 * ScreenDpi;
}

// One movement as the bare side prints it.
struct Line
{
    // Date, category, rubric, description and the three amounts, already formatted.
    QString texts[7];
    qreal height = 0; // mm
};

// The bare side's report: rows read and formatted, laid out in pages, drawn with QPainter.
class BareReport
{
public:
    explicit BareReport(const QString& folder) : m_folder(folder) {}

    // Reads and measures every row; the page count.
    int layOut();
    // Needs layOut first; page must lie in [0, pages()).
    void drawPage(QPainter& painter, int page) const;
    int pages() const { return int(m_pageStarts.size()); }

private:
    void read();

    QString m_folder;
    // Filled by read, in display order; each Line holds its height from layOut.
    std::vector<Line> m_lines;
    // Index into m_lines of each page's first row; a page runs up to the next page's start, or to
    // the end for the last page.
    std::vector<size_t> m_pageStarts;
    QFont m_body{QStringLiteral("Arial")};
};

// Opens cc.mdb read-only and attaches classes.mdb, so the category and rubric texts come from a
// single joined statement.
void BareReport::read()
{
    sqlite3* db = nullptr;
    check(sqlite3_open_v2(QDir(m_folder).filePath(QStringLiteral("Data/cc.mdb")).toUtf8().constData(), &db,
                          SQLITE_OPEN_READONLY, nullptr),
          db);
    const QByteArray attach =
        "attach '" + QDir(m_folder).filePath(QStringLiteral("Data/classes.mdb")).toUtf8() + "' as classes";
    check(sqlite3_exec(db, attach.constData(), nullptr, nullptr, nullptr), db);
    sqlite3_stmt* stmt = nullptr;
    // Left joins keep movements whose keys match no catalogue row; those texts come back NULL,
    // which text() turns into empty strings through a null pointer and zero bytes.
    check(sqlite3_prepare_v2(
              db,
              "select c.data, k.Categoria, r.Rubrica, c.descricao, c.receita, c.despesa, c.saldo "
              "from conta c left join classes.Categorias k on k.PK = c.iCategoria "
              "left join classes.Rubricas r on r.PK = c.iRubrica order by c.data DESC, c.ID DESC",
              -1, &stmt, nullptr),
          db);
    // The default locale formats both the dates and the amounts.
    const QLocale locale;
    const QString dateFormat = kit::DisplayFormat::shortDateFormat(locale);
    auto text = [stmt](int column) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)),
                                 sqlite3_column_bytes(stmt, column));
    };
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        Line line;
        // Only the first ten characters are parsed as an ISO date, so "2014-03-05 00:00:00"
        // becomes "2014-03-05" before formatting.
        line.texts[0] = locale.toString(QDate::fromString(text(0).left(10), Qt::ISODate), dateFormat);
        for (int c : {1, 2, 3})
            line.texts[c] = text(c);
        for (int c : {4, 5, 6})
            line.texts[c] = kit::Currency::fromUnits(sqlite3_column_int64(stmt, c)).format(locale);
        m_lines.push_back(std::move(line));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

int BareReport::layOut()
{
    // Reading happens inside layOut, so bareRun's first-page time includes the whole read.
    read();
    // The body font is set to 8 pt before measuring; drawPage draws rows with this same font.
    m_body.setPointSizeF(8);
    const QFontMetricsF metrics(m_body);
    // Description width 47.1 mm, about 178 px, matching the column 3 box in drawPage.
    const qreal width = px(47.1);
    // 277 − 14.8 − 6.6 − 6.6 leaves 249 mm of rows per page.
    const qreal room = 277 - 14.8 - 6.6 - 6.6;
    // used starts full, so the first row always opens page 0 at index 0.
    qreal used = room;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        Line& line = m_lines[i];
        const QRectF needed =
            metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap | Qt::AlignLeft, line.texts[3]);
        // Measured pixels go back to millimetres, plus 3.3, with 6.6 as the floor: a 12 px text is
        // 3.175 mm, giving 6.475, which rises to 6.6.
        line.height = std::max(6.6, 3.3 + needed.height() * 25.4 / ScreenDpi);
        // A row that does not fit opens a new page; a row taller than the room still gets a page
        // of its own.
        if (used + line.height > room) {
            m_pageStarts.push_back(i);
            used = 0;
        }
        used += line.height;
    }
    // With no rows there is still one page, carrying only the headings and the footer.
    if (m_pageStarts.empty())
        m_pageStarts.push_back(0);
    return pages();
}

void BareReport::drawPage(QPainter& painter, int page) const
{
    // Columns with a right edge are right-aligned 25 mm boxes ending there; the others start at
    // their left edge.
    static const qreal lefts[] = {12.1, 29.6, 61.3, 92.3, 0, 0, 0};
    static const qreal rights[] = {0, 0, 0, 0, 152.9, 177.8, 197.6};
    static const char* titles[] = {"Data",     "Categoria",    "Rubrica", "Descrição",
                                   "Depósito", "Levantamento", "Saldo"};
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(11);
    painter.setFont(tahoma);
    painter.drawText(QPointF(px(104.7), px(15)), QStringLiteral("Corvanta"));
    tahoma.setPointSizeF(10);
    painter.setFont(tahoma);
    painter.drawText(QPointF(px(84.6), px(22)), QStringLiteral("Movimentos da conta-corrente"));
    painter.setFont(m_body);
    qreal y = 10 + 14.8;
    auto cell = [&](int c, const QString& text, qreal top, qreal height, int flags) {
        // The description box is 47.1 mm wide, every other left-aligned box 30 mm.
        const QRectF box = rights[c] > 0 ? QRectF(px(rights[c] - 25), px(top), px(25), px(height))
                                         : QRectF(px(lefts[c]), px(top), px(c == 3 ? 47.1 : 30), px(height));
        painter.drawText(box, flags | (rights[c] > 0 ? Qt::AlignRight : Qt::AlignLeft), text);
    };
    // Column headings, 4 mm high, above the first row.
    for (int c = 0; c < 7; ++c)
        cell(c, QString::fromUtf8(titles[c]), y + 1.5, 4, Qt::AlignTop);
    y += 6.6;
    const size_t first = m_pageStarts[size_t(page)];
    // The last page has no following start, so it ends at the line count.
    const size_t end =
        size_t(page) + 1 < m_pageStarts.size() ? m_pageStarts[size_t(page) + 1] : m_lines.size();
    for (size_t i = first; i < end; ++i) {
        for (int c = 0; c < 7; ++c)
            cell(c, m_lines[i].texts[c], y + 1.5, m_lines[i].height,
                 Qt::AlignTop | (c == 3 ? Qt::TextWordWrap : 0));
        y += m_lines[i].height;
    }
    // The footer needs the page total, so every row must be laid out before even the first page
    // can be drawn.
    painter.drawText(QRectF(px(141), px(288.5), px(60), px(4)), Qt::AlignRight,
                     QStringLiteral("Página %1 de %2").arg(page + 1).arg(pages()));
}

QImage firstPageImage()
{
    // 210 × 297 mm at 96 dpi rounds up to 794 × 1123 px.
    QImage page(qCeil(px(210)), qCeil(px(297)), QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    return page;
}

struct Times
{
    double first = 1e300;
    double whole = 1e300;
};

// first stops after layout and page 0 are drawn into the image; whole goes on to draw every page,
// page 0 again included, each into a QPicture that is dropped.
Times bareRun(const QString& folder)
{
    QElapsedTimer clock;
    clock.start();
    BareReport report(folder);
    const int pages = report.layOut();
    QImage image = firstPageImage();
    {
        QPainter painter(&image);
        report.drawPage(painter, 0);
    }
    Times t;
    t.first = clock.nsecsElapsed() / 1e6;
    for (int page = 0; page < pages; ++page) {
        QPicture picture;
        // Declared after the picture, the painter is destroyed first, ending the recording before
        // the picture goes.
        QPainter painter(&picture);
        report.drawPage(painter, page);
    }
    t.whole = clock.nsecsElapsed() / 1e6;
    return t;
}

const QStringList Statement = {QStringLiteral("select * from conta"),
                               QStringLiteral("order by data DESC, ID DESC")};

struct OurRun
{
    Times times;
    qint64 longestGap = 0;
    int services = 0;
    int slowServices = 0; // more than 50 ms after the one before
    int pages = 0;
};

// The producer's steps and the preview's first page, as the program runs them.
OurRun ourRun(TDtMod& module)
{
    // The times start at 1e300; first keeps that value if no page is ever added.
    OurRun run;
    QElapsedTimer clock;
    clock.start();
    reports::TfRegistos report(module);
    // The statement is replaced before prepare, as the program does.
    report.replaceStatement(Statement);
    report.prepare();
    kit::ReportDocument document;
    kit::ReportRenderer renderer(document);
    // When the first page arrives, during generate, it is rendered at 96 dpi and timed; generation
    // then continues with the rest.
    QObject::connect(&document, &kit::ReportDocument::pageAdded, [&](int count) {
        if (count == 1) {
            renderer.image(*document.page(0), ScreenDpi);
            run.times.first = clock.nsecsElapsed() / 1e6;
        }
    });
    QElapsedTimer sinceService;
    sinceService.start();
    kit::ReportPacing pacing;
    // Each service records the gap since the previous one (or since the start) and counts gaps
    // above 50 ms, then serves pending events.
    pacing.serviceEvents = [&] {
        const qint64 gap = sinceService.restart();
        run.longestGap = std::max(run.longestGap, gap);
        run.services += 1;
        run.slowServices += gap > 50 ? 1 : 0;
        QCoreApplication::processEvents();
    };
    report.generate(document, pacing);
    // The clock never restarts, so whole includes prepare and the first-page rendering.
    run.times.whole = clock.nsecsElapsed() / 1e6;
    run.pages = document.pageCount();
    return run;
}

// Builds Data/cc.mdb and Data/classes.mdb, the layout that BareReport::read and TDtMod(folder)
// open.
QString makeFolder(const QTemporaryDir& root, int rows)
{
    const QString folder = root.filePath(QStringLiteral("account_%1").arg(rows));
    QDir(folder).mkpath(QStringLiteral("Data"));
    store::LedgerGenerator::Options options;
    options.movements = rows;
    store::LedgerGenerator::createAccount(folder + QStringLiteral("/Data/cc.mdb"), options);
    store::StorageSeed::createPlainCatalogue(folder + QStringLiteral("/Data/classes.mdb"));
    return folder;
}

void measureMemory(const QTemporaryDir& root)
{
    const int rows = 1000000;
    const QString folder = makeFolder(root, rows);
    // The module is built before the baseline, so its own memory is not counted.
    TDtMod module(folder);
    const long before = bench::rssKb("VmRSS:");
    reports::TfRegistos report(module);
    report.replaceStatement(Statement);
    // queried − before is the memory taken by replacing the statement, that is, the report's
    // query.
    const long queried = bench::rssKb("VmRSS:");
    // The peak is reset after the query, so peak − queried covers only prepare and generate.
    bench::resetPeak();
    report.prepare();
    kit::ReportDocument document;
    // Generated without pacing, so no events are served between pages.
    report.generate(document);
    const long after = bench::rssKb("VmRSS:");
    const long peak = bench::rssKb("VmHWM:");
    std::printf("memory, %d movements: report query %.1f MB; %d pages kept in %.1f MB (packed %.1f MB); "
                "peak while generating %.1f MB above the open query\n",
                rows, (queried - before) / 1024.0, document.pageCount(), (after - queried) / 1024.0,
                document.store().packedBytes() / 1048576.0, (peak - queried) / 1024.0);
    // The figure named ratio here is the megabytes the kept pages take, not a ratio.
    std::printf("report_pages_1M_MB ratio: %.2f\n", (after - queried) / 1024.0);
}

} // namespace

int main(int argc, char** argv)
{
    // Offscreen only when the variable is absent; a value that is set but empty is left as it is.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir root(QDir::tempPath() + QStringLiteral("/corvanta-bench-XXXXXX"));
    // "quick" leaves out the million movements, for a look while working.
    const bool quick = argc > 1 && QByteArray(argv[1]) == "quick";
    const int rows = 100000;
    const QString folder = makeFolder(root, rows);
    Times bare, ours;
    OurRun last;
    // Three rounds, minimum per figure; each round builds a fresh TDtMod, and last keeps the final
    // round's counts and gaps.
    for (int round = 0; round < 3; ++round) {
        const Times b = bareRun(folder);
        bare.first = std::min(bare.first, b.first);
        bare.whole = std::min(bare.whole, b.whole);
        TDtMod module(folder);
        last = ourRun(module);
        ours.first = std::min(ours.first, last.times.first);
        ours.whole = std::min(ours.whole, last.times.whole);
    }
    std::printf("first page, %d movements: bare %.1f ms, ours %.1f ms, ratio %.2f\n", rows, bare.first,
                ours.first, ours.first / bare.first);
    std::printf(
        "whole preparation, %d movements (%d pages): bare %.1f ms, ours %.1f ms, ratio %.2f; events served "
        "%d times, %d of them more than 50 ms after the one before (longest %lld ms)\n",
        rows, last.pages, bare.whole, ours.whole, ours.whole / bare.whole, last.services, last.slowServices,
        last.longestGap);
    // Runs unless "quick" was given.
    if (!quick)
        measureMemory(root);
    std::printf("report_first_page ratio: %.2f\n", ours.first / bare.first);
    std::printf("report_whole ratio: %.2f\n", ours.whole / bare.whole);
    return 0;
}
