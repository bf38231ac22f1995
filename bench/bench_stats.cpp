// The statistics pages over generated accounts of 100,000 and 1,000,000 movements (twenty years)
// against bare SQLite loops reading the same rows, every column, as the shared query does:
//   year     a year's totals: the page's statement through the data module's shared query and
//            the paced walk over its rows, against the bare statement summing the amounts above zero;
//   detail   one category and rubric of a year: count, sum, extremes and average;
// and a chart of a thousand bars drawn into a page-sized picture against a bare QPainter pass
// filling the same thousand rectangles. The longest time the walks left the window without
// service is printed beside the year's figures.
#include "BenchTools.h"
#include "kit/chart/BarChartData.h"
#include "kit/chart/BarChartLayout.h"
#include "kit/chart/BarChartPainter.h"
#include "kit/data/DataSet.h"
#include "kit/data/Database.h"
#include "stats/DetailFigures.h"
#include "stats/RowWalk.h"
#include "stats/StatsQuery.h"
#include "stats/YearTotals.h"
#include "store/LedgerGenerator.h"
#include "store/StorageSeed.h"
#include "store/TDtMod.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

namespace {

using bench::check;

constexpr int Year = 2014;
constexpr int Category = 1;
constexpr int Rubric = 2;

double timed(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

struct Figures
{
    double bare = 1e300;
    double ours = 1e300;
    double ratio() const { return ours / bare; }
};

void report(const char* name, int rows, const Figures& f, const char* note = "")
{
    std::printf("%s, %d movements: bare %.1f ms, ours %.1f ms, ratio %.2f%s\n", name, rows, f.bare, f.ours,
                f.ratio(), note);
}

// Every column of every row of the year, with the sums the page shows.
std::int64_t bareYear(const QString& file, const char* extra, bool detail)
{
    sqlite3* db = nullptr;
    check(sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), db);
    sqlite3_stmt* stmt = nullptr;
    const QByteArray sql = QByteArray("select * from conta where data >= ?1 and data < ?2") + extra;
    check(sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr), db);
    sqlite3_bind_text(stmt, 1, QByteArray::number(Year) + "-01-01", -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 2, QByteArray::number(Year + 1) + "-01-01", -1, SQLITE_TRANSIENT);
    if (detail) {
        sqlite3_bind_int(stmt, 3, Category);
        sqlite3_bind_int(stmt, 4, Rubric);
    }
    std::int64_t income = 0, expense = 0, count = 0, largest = 0, smallest = INT64_MAX, checksum = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
            checksum += sqlite3_column_type(stmt, c) == SQLITE_TEXT ? sqlite3_column_bytes(stmt, c)
                                                                    : sqlite3_column_int64(stmt, c);
        const std::int64_t in = sqlite3_column_int64(stmt, 5);
        const std::int64_t out = sqlite3_column_int64(stmt, 6);
        income += std::max<std::int64_t>(in, 0);
        expense += std::max<std::int64_t>(out, 0);
        ++count;
        largest = std::max(largest, out);
        smallest = std::min(smallest, out);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return income - expense + count + largest + smallest + checksum;
}

// The page's side: the data module's shared query, and a walk that serves the window as the page's does.
struct Page
{
    TDtMod module;
    qint64 longestGap = 0;
    QElapsedTimer sinceService;

    explicit Page(const QString& folder) : module(folder) {}

    stats::RowWalk walk()
    {
        kit::WalkHooks hooks;
        hooks.started = [this] { sinceService.start(); };
        hooks.serviceEvents = [this] {
            longestGap = std::max(longestGap, sinceService.restart());
            QCoreApplication::processEvents();
        };
        hooks.finished = [this] { longestGap = std::max(longestGap, sinceService.elapsed()); };
        return stats::RowWalk(hooks, 25);
    }
};

kit::BarChartData thousandBars()
{
    std::vector<kit::ChartBar> bars;
    for (int i = 0; i < 1000; ++i)
        bars.push_back({QDate(2024, 1, 1).addDays(i / 3).startOfDay(),
                        kit::Currency::fromUnits(std::int64_t((i * 7919) % 100000) * 100 - 2000000)});
    return kit::BarChartData(std::move(bars));
}

// The same thousand rectangles, where our layout puts them, and the chart's texts, nothing else.
void bareChart(QImage& image, const kit::BarChartData& data, const kit::BarChartLayout& layout,
               const std::vector<std::pair<QPointF, QString>>& texts)
{
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::white);
    const QRectF plot = layout.plotRect;
    const double slot = plot.width() / data.count();
    const double span = layout.scale.maximum - layout.scale.minimum;
    const auto y = [&](double value) {
        return plot.bottom() - (value - layout.scale.minimum) / span * plot.height();
    };
    for (int i = 0; i < data.count(); ++i) {
        const double top = y(std::max(0.0, data.bars()[size_t(i)].value.units() / 10000.0));
        const double bottom = y(std::min(0.0, data.bars()[size_t(i)].value.units() / 10000.0));
        painter.fillRect(QRectF(plot.left() + i * slot, top, std::max(slot, 1.0), bottom - top),
                         QColor::fromHsv(i * 37 % 360, 200, 200));
    }
    for (const auto& [at, text] : texts)
        painter.drawText(at, text);
}

Figures chart()
{
    const kit::BarChartData data = thousandBars();
    kit::BarChartSettings settings;
    settings.title = QStringLiteral("Gráfico de despesas");
    settings.verticalTitle = QStringLiteral("Valores (€)");
    settings.horizontalTitle = QStringLiteral("Meses");
    settings.depthPercent = 20;
    QImage image(1600, 900, QImage::Format_ARGB32_Premultiplied);
    QFont font;
    font.setPixelSize(13);
    // The bare pass draws the same texts, already made, where our layout puts them.
    const kit::BarChartLayout layout(settings, data, QRectF(image.rect()), font);
    std::vector<std::pair<QPointF, QString>> texts;
    for (const auto& tick : layout.ticks)
        texts.push_back({QPointF(40, tick.y), tick.text});
    for (const auto& label : layout.dateLabels)
        texts.push_back({QPointF(label.x, 880), label.text});
    for (const auto& entry : layout.legend)
        texts.push_back({entry.textRect.topLeft(), entry.text});
    texts.push_back({QPointF(700, 20), settings.title});
    Figures f;
    for (int round = 0; round < 20; ++round) {
        f.ours =
            std::min(f.ours, timed([&] {
                         QPainter painter(&image);
                         kit::BarChartPainter::paint(painter, QRectF(image.rect()), settings, data, font);
                     }));
        f.bare = std::min(f.bare, timed([&] { bareChart(image, data, layout, texts); }));
    }
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    const bool quick = argc > 1 && QByteArray(argv[1]) == "quick";
    double worst[3] = {0, 0, 0};
    for (int rows : {100000, 1000000}) {
        if (quick && rows > 100000)
            break;
        QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/corvanta-bench-XXXXXX"));
        QDir(folder.path()).mkpath(QStringLiteral("Data"));
        const QString file = folder.filePath(QStringLiteral("Data/cc.mdb"));
        store::StorageSeed::createPlainCatalogue(folder.filePath(QStringLiteral("Data/classes.mdb")));
        store::LedgerGenerator::Options options;
        options.movements = rows;
        options.firstDay = QDate(Year - 10, 1, 1);
        options.years = 20;
        store::LedgerGenerator::createAccount(file, options);
        bareYear(file, "", false); // warms the page cache for both sides
        const int rounds = rows > 100000 ? 3 : 5;

        Figures year, detail;
        qint64 longestGap = 0;
        for (int round = 0; round < rounds; ++round) {
            year.bare = std::min(year.bare, timed([&] { bareYear(file, "", false); }));
            detail.bare = std::min(
                detail.bare, timed([&] { bareYear(file, " and iCategoria = ?3 and iRubrica = ?4", true); }));
            Page page(folder.path());
            // The program opens the account once, at its first page; each statement after that is timed.
            page.module.ADOConConta->open();
            year.ours = std::min(year.ours, timed([&] {
                                     stats::StatsQuery::year(Year).reload(*page.module.ADOqryConta);
                                     stats::YearTotals::collect(*page.module.ADOqryConta, page.walk());
                                 }));
            detail.ours = std::min(
                detail.ours, timed([&] {
                    stats::StatsQuery::detail(Year, Category, Rubric).reload(*page.module.ADOqryConta);
                    stats::DetailFigures::collect(*page.module.ADOqryConta, page.walk());
                }));
            longestGap = std::max(longestGap, page.longestGap);
        }
        char note[96];
        std::snprintf(note, sizeof note, "; longest time without serving the window %lld ms", longestGap);
        report("year", rows, year, note);
        report("detail", rows, detail);
        worst[0] = std::max(worst[0], year.ratio());
        worst[1] = std::max(worst[1], detail.ratio());
    }
    const Figures bars = chart();
    std::printf("chart of 1000 bars: bare %.2f ms, ours %.2f ms, ratio %.2f\n", bars.bare, bars.ours,
                bars.ratio());
    worst[2] = bars.ratio();
    std::printf("stats_year ratio: %.2f\n", worst[0]);
    std::printf("stats_detail ratio: %.2f\n", worst[1]);
    std::printf("stats_chart ratio: %.2f\n", worst[2]);
    return 0;
}
