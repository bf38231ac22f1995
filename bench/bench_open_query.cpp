// Opening the shared account query in display order through DataSet (with its two lookup
// fields into the catalogue) against reading the same rows with the bare SQLite API, on
// generated accounts.
#include "BenchTools.h"
#include "kit/data/DataSet.h"
#include "kit/data/Database.h"
#include "kit/data/widgets/DataSetGrid.h"
#include "store/LedgerGenerator.h"
#include "store/StorageSeed.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>

namespace {

using bench::check;
using bench::resetPeak;
using bench::rssKb;

// The one statement both readers run; dataSetRead and gridShow hand it to DataSet as a single-line
// SQL list.
const char* const DisplayOrder = "select * from conta order by data DESC, ID DESC";

// The bare read: every column of every row, touched as a reader would.
double bareRead(const QString& file, std::int64_t& checksum)
{
    QElapsedTimer timer;
    timer.start();
    sqlite3* db = nullptr;
    // Opened read-write without a create flag, so the file must already exist; main generates it
    // before any read.
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* stmt = nullptr;
    check(sqlite3_prepare_v2(db, DisplayOrder, -1, &stmt, nullptr), db);
    // Text columns add their byte count plus their first byte, other columns their int64 value, so
    // every column of every row is fetched; the sum accumulates into main's checksum across calls.
    const int columns = sqlite3_column_count(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        for (int c = 0; c < columns; ++c)
            if (sqlite3_column_type(stmt, c) == SQLITE_TEXT)
                checksum += sqlite3_column_bytes(stmt, c) + sqlite3_column_text(stmt, c)[0];
            else
                checksum += sqlite3_column_int64(stmt, c);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    // Nanoseconds to milliseconds; the time covers opening, preparing, stepping and closing.
    return timer.nsecsElapsed() / 1e6;
}

// One timed open of the DataSet: its time, its memory growth and the rows it holds.
struct DataSetRun
{
    double ms = 0;
    long growthKb = 0;
    int rows = 0;
};

DataSetRun dataSetRead(const QString& file, const QString& catalogueFile)
{
    // The peak is reset before the baseline so that VmHWM afterwards reflects only this open.
    resetPeak();
    const long before = rssKb("VmRSS:");
    // The timer starts before the Database objects, so connection setup counts in the DataSet's
    // time.
    QElapsedTimer timer;
    timer.start();
    kit::Database db(QStringLiteral("conta"));
    db.setPath(file);
    kit::Database catalogue(QStringLiteral("classes"));
    catalogue.setPath(catalogueFile);
    kit::DataSet query(&db);
    query.setSql({QString::fromLatin1(DisplayOrder)});
    // Each lookup field maps a key column of the account (iCategoria, then iRubrica) by PK to a
    // text field of a catalogue table; the bare reader reads conta alone, without these joins.
    query.addLookupField(QStringLiteral("categoria"), QStringLiteral("iCategoria"), &catalogue,
                         QStringLiteral("Categorias"), QStringLiteral("PK"), QStringLiteral("Categoria"), 20);
    query.addLookupField(QStringLiteral("rubrica"), QStringLiteral("iRubrica"), &catalogue,
                         QStringLiteral("Rubricas"), QStringLiteral("PK"), QStringLiteral("Rubrica"), 20);
    query.open();
    DataSetRun run;
    // Time is taken right after open, before recordCount is asked.
    run.ms = timer.nsecsElapsed() / 1e6;
    run.rows = query.recordCount();
    run.growthKb = rssKb("VmHWM:") - before;
    return run;
}

// Binding a grid to the open query and drawing it: must not depend on the number of rows.
double gridShow(const QString& file)
{
    // The query is opened before the timer starts, so only binding the grid and drawing it are
    // timed.
    kit::Database db(QStringLiteral("conta"));
    db.setPath(file);
    kit::DataSet query(&db);
    query.setSql({QString::fromLatin1(DisplayOrder)});
    query.open();
    QElapsedTimer timer;
    timer.start();
    kit::DataSetGrid grid;
    grid.setDataSet(&query);
    grid.resize(900, 500);
    // grab draws the widget offscreen; last() then moves the query to its final row and the second
    // grab draws the grid there.
    grid.grab();
    query.last();
    grid.grab();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    // Offscreen is the default only when the environment names no platform, so no window is
    // needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/corvanta-bench-XXXXXX"));
    const QString catalogueFile = folder.filePath(QStringLiteral("classes.mdb"));
    store::StorageSeed::createPlainCatalogue(catalogueFile);
    double worstRatio = 0;
    // Two sizes, 100,000 and 1,000,000 movements, each with its own generated account file.
    for (int rows : {100000, 1000000}) {
        const QString file = folder.filePath(QStringLiteral("cc_%1.mdb").arg(rows));
        store::LedgerGenerator::Options options;
        options.movements = rows;
        store::LedgerGenerator::createAccount(file, options);
        std::int64_t checksum = 0;
        // Untimed; its checksum only joins the running sum.
        bareRead(file, checksum); // warms the page cache for both readers
        double bare = 1e300, ours = 1e300;
        long growth = 0;
        int count = 0;
        // Best of several rounds: the machine is shared, so the minimum is the honest figure.
        for (int round = 0; round < (rows > 100000 ? 3 : 7); ++round) {
            bare = std::min(bare, bareRead(file, checksum));
            const DataSetRun run = dataSetRead(file, catalogueFile);
            ours = std::min(ours, run.ms);
            // Times keep their minimum, but memory growth keeps its largest round.
            growth = std::max(growth, run.growthKb);
            count = run.rows;
        }
        // Above 1 means the DataSet is slower: 150 ms against 100 ms gives 1.50.
        const double ratio = ours / bare;
        // The worst ratio over both sizes is the single figure printed at the end.
        worstRatio = std::max(worstRatio, ratio);
        std::printf("%d movements: bare sqlite3 %.1f ms, DataSet %.1f ms (%d rows), ratio %.2f, "
                    "peak RSS growth %.1f MB\n",
                    rows, bare, ours, count, ratio, growth / 1024.0);
        std::printf("%d movements: grid bound, drawn, moved to the last row and drawn again in %.1f ms\n",
                    rows, gridShow(file));
        // The account file goes before the next size; the catalogue stays for it.
        QFile::remove(file);
    }
    std::printf("open_query ratio: %.2f\n", worstRatio);
    return 0;
}
