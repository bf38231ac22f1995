// The movements page over generated accounts of 100,000 and 1,000,000 movements, each step
// against the bare SQLite statement that gives the same screen of rows:
//   showing  the page's first showing (the account connection opening, the load newest first,
//            the current balance, the whole page drawn) vs reading the first 50 rows in display
//            order;
//   last     the navigator's "last" and the grid drawn vs reading the last 50 rows;
//   locate   locating a movement far down by ID and drawing it vs finding its position and row;
//   sort     the shared query reloaded in description order and drawn vs its first 50 rows;
//   search   the page's search (rows found, first screen drawn) vs reading every match.
// Then the peak memory of a program holding the page, each size in a process of its own,
// against an account holding only its start record.
#include "BenchTools.h"
#include "kit/app/widgets/Dialogs.h"
#include "kit/data/DataSet.h"
#include "kit/data/Database.h"
#include "ledger/LedgerQueries.h"
#include "ledger/MovementSearch.h"
#include "ledger/widgets/TfMovements.h"
#include "store/LedgerGenerator.h"
#include "store/StorageSeed.h"
#include "store/TDtMod.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

namespace {

using bench::check;

constexpr int Screen = 50;
const char* const SearchText = "farm";

double timed(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

QString makeFolder(const QString& root, int rows)
{
    const QString folder = root + QStringLiteral("/account_%1").arg(rows);
    QDir(folder).mkpath(QStringLiteral("Data"));
    store::LedgerGenerator::Options options;
    options.movements = rows;
    store::LedgerGenerator::createAccount(folder + QStringLiteral("/Data/cc.mdb"), options);
    store::StorageSeed::createPlainCatalogue(folder + QStringLiteral("/Data/classes.mdb"));
    return folder;
}

// Bare SQLite: one statement, every column of its rows read, on a fresh connection.
std::int64_t bareRows(const QString& folder, const char* sql, const QByteArray& text = {})
{
    sqlite3* db = nullptr;
    check(sqlite3_open_v2((folder + QStringLiteral("/Data/cc.mdb")).toUtf8().constData(), &db,
                          SQLITE_OPEN_READWRITE, nullptr),
          db);
    sqlite3_stmt* stmt = nullptr;
    check(sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr), db);
    if (!text.isEmpty())
        sqlite3_bind_text(stmt, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    const std::int64_t checksum = bench::readAll(stmt);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return checksum;
}

std::int64_t bareCount(const QString& folder)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2((folder + QStringLiteral("/Data/cc.mdb")).toUtf8().constData(), &db,
                    SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* stmt = nullptr;
    check(sqlite3_prepare_v2(db, "select count(*) from conta", -1, &stmt, nullptr), db);
    sqlite3_step(stmt);
    const std::int64_t count = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return count;
}

struct Figures
{
    double bare = 1e300;
    double ours = 1e300;
    double ratio() const { return ours / bare; }
    void take(double b, double o)
    {
        bare = std::min(bare, b);
        ours = std::min(ours, o);
    }
};

// The page as the program holds it: the data module with its catalogue open (the introduction
// page opened it), the page at the page area's size.
struct Program
{
    TDtMod module;
    ledger::TfMovements page;

    explicit Program(const QString& folder) : module(folder), page(module)
    {
        module.ADOConClasses->open();
        page.resize(990, 640);
    }
    // What the user waits for once the page is up: the grid drawn.
    void draw() { page.findChild<QWidget*>(QStringLiteral("JvDBGrid"))->grab(); }
};

struct Steps
{
    Figures showing, last, locate, sort, search;
    double connection = 1e300; // of the showing: the account connection opening with its table
    double count = 1e300;      // bare: counting the rows on a fresh connection
};

void measureRound(const QString& folder, int rows, Steps& steps)
{
    const QByteArray pattern = QByteArray("%") + SearchText + "%";
    const std::int64_t farDown = std::max<std::int64_t>(2, rows / 10);
    Program program(folder);
    kit::DataSet& query = *program.module.ADOqryConta;

    const double bareShow =
        timed([&] { bareRows(folder, "select * from conta order by data DESC, ID DESC limit 50"); });
    steps.showing.take(bareShow, timed([&] {
                           steps.connection =
                               std::min(steps.connection, timed([&] { program.module.ADOConConta->open(); }));
                           program.page.show();
                           program.page.grab();
                       }));
    steps.count = std::min(steps.count, timed([&] { bareCount(folder); }));

    const QByteArray lastScreen =
        QStringLiteral("select * from conta order by data DESC, ID DESC limit %1 offset %2")
            .arg(Screen)
            .arg(std::max<std::int64_t>(0, bareCount(folder) - Screen))
            .toUtf8();
    const double bareLast = timed([&] { bareRows(folder, lastScreen.constData()); });
    steps.last.take(bareLast, timed([&] {
                        query.last();
                        program.draw();
                    }));

    const QByteArray position =
        QStringLiteral("select (select count(*) from conta p, conta m where m.ID = %1 and (p.data, p.ID) > "
                       "(m.data, m.ID)), * from conta where ID = %1")
            .arg(farDown)
            .toUtf8();
    const double bareLocate = timed([&] { bareRows(folder, position.constData()); });
    // A fresh load: the locate pays for finding the row's place among keys not read yet.
    ledger::LedgerQueries::reloadDisplay(query);
    steps.locate.take(bareLocate, timed([&] {
                          query.locate(QStringLiteral("ID"), QVariant::fromValue(qint64(farDown)));
                          program.draw();
                      }));

    const double bareSort =
        timed([&] { bareRows(folder, "select * from conta order by descricao, ID limit 50"); });
    steps.sort.take(bareSort, timed([&] {
                        ledger::LedgerQueries::reload(query, {QStringLiteral("select * from conta"),
                                                              QStringLiteral("order by descricao ASC, ID")});
                        program.draw();
                    }));

    const double bareSearch = timed([&] {
        bareRows(folder, "select * from conta where descricao like ?1 order by data DESC, ID DESC", pattern);
    });
    steps.search.take(bareSearch, timed([&] {
                          query.close();
                          query.clearParameters();
                          query.setSql(ledger::MovementSearch::statement());
                          query.setParameter(
                              QString::fromLatin1(ledger::MovementSearch::ParameterName),
                              ledger::MovementSearch::pattern(QString::fromLatin1(SearchText)));
                          query.open();
                          query.first();
                          if (query.recordCount() < 0)
                              std::abort();
                          program.draw();
                      }));
}

void report(const char* name, int rows, const Figures& f)
{
    std::printf("%s, %d movements: bare %.2f ms, ours %.2f ms, ratio %.2f\n", name, rows, f.bare, f.ours,
                f.ratio());
}

// Child mode: the program's peak memory once it holds the page over the folder's account.
int peakOfPage(const QString& folder)
{
    Program program(folder);
    program.page.show();
    program.draw();
    program.page.findChild<QWidget*>(QStringLiteral("JvDBGrid"));
    std::printf("%ld\n", bench::rssKb("VmHWM:"));
    return 0;
}

long childPeakKb(const QString& folder)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("peak"), folder});
    child.waitForFinished(600000);
    return child.readAllStandardOutput().trimmed().toLong();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A negative current balance asks nothing of a benchmark.
    kit::Dialogs::setResponder([](const kit::DialogRequest&) { return QMessageBox::Ok; });
    if (argc > 2 && QByteArray(argv[1]) == "peak")
        return peakOfPage(QString::fromLocal8Bit(argv[2]));

    QTemporaryDir root(QDir::tempPath() + QStringLiteral("/corvanta-bench-XXXXXX"));
    const bool quick = argc > 1 && QByteArray(argv[1]) == "quick";
    double showingMs[2] = {0, 0};
    double worst[5] = {0, 0, 0, 0, 0};
    int index = 0;
    for (int rows : {100000, 1000000}) {
        if (quick && rows > 100000)
            break;
        const QString folder = makeFolder(root.path(), rows);
        bareRows(folder, "select * from conta"); // warms the page cache for both sides
        Steps steps;
        for (int round = 0; round < (rows > 100000 ? 3 : 5); ++round)
            measureRound(folder, rows, steps);
        report("showing", rows, steps.showing);
        report("last", rows, steps.last);
        report("locate", rows, steps.locate);
        report("sort", rows, steps.sort);
        report("search", rows, steps.search);
        std::printf("first showing at %d movements: %.2f ms, of which the account connection with its table "
                    "%.2f ms; a bare count of the rows takes %.2f ms\n",
                    rows, steps.showing.ours, steps.connection, steps.count);
        showingMs[index++] = steps.showing.ours;
        const Figures* all[] = {&steps.showing, &steps.last, &steps.locate, &steps.sort, &steps.search};
        for (int i = 0; i < 5; ++i)
            worst[i] = std::max(worst[i], all[i]->ratio());
        if (rows == 1000000) {
            const long empty = childPeakKb(makeFolder(root.path(), 0));
            const long million = childPeakKb(folder);
            std::printf("peak memory holding the page: start record only %.1f MB, %d movements %.1f MB, "
                        "%.1f MB above the empty account\n",
                        empty / 1024.0, rows, million / 1024.0, (million - empty) / 1024.0);
            std::printf("page_memory_1M_MB ratio: %.2f\n", (million - empty) / 1024.0);
        }
        QDir(folder).removeRecursively();
    }
    if (!quick)
        std::printf("page_showing_growth ratio: %.2f\n", showingMs[1] / showingMs[0]);
    std::printf("page_last ratio: %.2f\n", worst[1]);
    std::printf("page_locate ratio: %.2f\n", worst[2]);
    std::printf("page_sort ratio: %.2f\n", worst[3]);
    std::printf("page_search ratio: %.2f\n", worst[4]);
    std::printf("page_showing ratio: %.2f\n", worst[0]);
    return 0;
}
