// The shared account query of the data module, through the Jet statements the pages write, on
// generated accounts: display order and description order against the bare SQLite read of the
// same rows. Prints peak memory growth of the display-order open.
#include "BenchTools.h"
#include "kit/data/DataSet.h"
#include "kit/data/Database.h"
#include "store/LedgerGenerator.h"
#include "store/StorageSeed.h"
#include "store/TDtMod.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>

namespace {

// Times opening, preparing, reading every column through bench::readAll and closing.
double bareRead(const QString& file, const char* sql)
{
    QElapsedTimer timer;
    timer.start();
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    const std::int64_t checksum = bench::readAll(stmt);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    const double ms = timer.nsecsElapsed() / 1e6;
    // Either branch returns ms; the comparison only gives the checksum a use.
    return checksum == 42 ? ms + 0 : ms;
}

struct Run
{
    // Measured separately and not part of ms.
    double connectMs = 0; // both connections, with the tables that open with them
    double ms = 0;
    long growthKb = 0;
    int rows = 0;
};

// connectMs covers building the module and opening both connections; ms covers only setting and
// opening the shared query.
Run moduleRead(const QString& folder, const QStringList& lines)
{
    QElapsedTimer timer;
    timer.start();
    TDtMod module(folder);
    module.ADOConClasses->open();
    module.ADOConConta->open();
    const double connectMs = timer.nsecsElapsed() / 1e6;
    // The peak is reset after the connections open, so growth counts only the query's open.
    bench::resetPeak();
    const long before = bench::rssKb("VmRSS:");
    timer.restart();
    module.ADOqryConta->setSql(lines);
    module.ADOqryConta->open();
    // The row count is read before closeConnections.
    Run run{connectMs, timer.nsecsElapsed() / 1e6, bench::rssKb("VmHWM:") - before,
            module.ADOqryConta->recordCount()};
    module.closeConnections();
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    // The data module shows message boxes, so it needs a GUI application; no window appears.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    double worst = 0;
    // A fresh temporary folder per size, removed at the end of each pass.
    for (int movements : {100000, 1000000}) {
        QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/corvanta-bench-XXXXXX"));
        QDir(folder.path()).mkpath(QStringLiteral("Data"));
        const QString account = folder.filePath(QStringLiteral("Data/cc.mdb"));
        store::LedgerGenerator::Options options;
        options.movements = movements;
        store::LedgerGenerator::createAccount(account, options);
        store::StorageSeed::createPlainCatalogue(folder.filePath(QStringLiteral("Data/classes.mdb")));

        // Each case pairs the Jet lines a page writes with the plain SQLite statement that reads
        // the same rows in the same order.
        const struct
        {
            const char* name;
            QStringList lines;
            const char* bare;
        } cases[] = {
            {"display order",
             {"select * from conta", "order by data DESC, ID DESC"},
             "select * from conta order by data desc, ID desc"},
            {"description order",
             {"select * from conta", "order by descricao ASC,ID"},
             "select * from conta order by descricao, ID"},
        };
        for (const auto& c : cases) {
            // Untimed warm-up of the page cache for this order.
            bareRead(account, c.bare);
            double bare = 1e300, ours = 1e300;
            Run run;
            // Four rounds at 100,000 movements, two at 1,000,000.
            for (int round = 0; round < (movements > 100000 ? 2 : 4); ++round) {
                bare = std::min(bare, bareRead(account, c.bare));
                const Run r = moduleRead(folder.path(), c.lines);
                ours = std::min(ours, r.ms);
                // connectMs starts at 0, so the first round sets it and later rounds keep the
                // minimum.
                run.connectMs = run.connectMs == 0 ? r.connectMs : std::min(run.connectMs, r.connectMs);
                run.growthKb = std::max(run.growthKb, r.growthKb);
                run.rows = r.rows;
            }
            const double ratio = ours / bare;
            std::printf("%d movements, %s: bare sqlite3 %.1f ms, data module %.1f ms (%d rows), ratio %.2f, "
                        "peak RSS growth %.1f MB; opening the connections first took %.1f ms\n",
                        movements, c.name, bare, ours, run.rows, ratio, run.growthKb / 1024.0, run.connectMs);
            // Only display order enters the worst ratio printed at the end; description order is
            // printed but not counted.
            if (QString::fromLatin1(c.name) == u"display order")
                worst = std::max(worst, ratio);
        }
    }
    std::printf("store_query ratio: %.2f\n", worst);
    return 0;
}
