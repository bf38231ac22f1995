// The account's long walks through the shared query against bare SQLite loops doing the same
// work, on generated accounts of 100,000 and 1,000,000 movements:
//   walk     the balance walk from the beginning vs reading oldest first and writing each
//            balance in one transaction;
//   showing  the page's first load and current balance vs reading the account newest first;
//   totals   the totals walk vs summing the incomes and expenses.
#include "BenchTools.h"
#include "kit/data/DataSet.h"
#include "kit/data/Database.h"
#include "ledger/BalanceWalk.h"
#include "ledger/LedgerQueries.h"
#include "ledger/TotalsWalk.h"
#include "store/JetDialect.h"
#include "store/LedgerGenerator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <sqlite3.h>

namespace {

using bench::check;

// Milliseconds taken by one call: 2,500,000 ns elapsed returns 2.5.
double timed(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

// The same connection settings the program's database uses, so both sides pay the same
// price for a durable commit.
sqlite3* openBare(const QString& file)
{
    sqlite3* db = nullptr;
    // Opens an existing file only, with no create flag, so a missing file fails here and check
    // ends the program.
    check(sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr), db);
    // A negative cache_size counts KiB, so -32768 gives a 32 MiB page cache.
    check(sqlite3_exec(db, "pragma journal_mode=DELETE; pragma synchronous=FULL; pragma cache_size=-32768;",
                       nullptr, nullptr, nullptr),
          db);
    return db;
}

void bareWalk(const QString& file)
{
    sqlite3* db = openBare(file);
    // One transaction around every update, so the run pays for a single durable commit, not one
    // per row.
    check(sqlite3_exec(db, "begin", nullptr, nullptr, nullptr), db);
    sqlite3_stmt* read = nullptr;
    sqlite3_stmt* write = nullptr;
    // The ID sort key fixes the order of movements that share a date, so the running balance is
    // deterministic.
    check(sqlite3_prepare_v2(db, "select ID, receita, despesa, saldo from conta order by data ASC, ID ASC",
                             -1, &read, nullptr),
          db);
    check(sqlite3_prepare_v2(db, "update conta set saldo = ? where ID = ?", -1, &write, nullptr), db);
    bool first = true;
    std::int64_t balance = 0;
    while (sqlite3_step(read) == SQLITE_ROW) {
        // The oldest row's stored saldo is the starting balance and is not rewritten; each later
        // row gets the previous balance plus receita minus despesa, so 100 followed by a row with
        // 50 in and 20 out stores 130.
        if (first) {
            balance = sqlite3_column_int64(read, 3);
            first = false;
            continue;
        }
        balance += sqlite3_column_int64(read, 1) - sqlite3_column_int64(read, 2);
        sqlite3_bind_int64(write, 1, balance);
        sqlite3_bind_int64(write, 2, sqlite3_column_int64(read, 0));
        check(sqlite3_step(write), db);
        // Resetting lets the same update statement run again with the next row's bindings.
        sqlite3_reset(write);
    }
    sqlite3_finalize(read);
    sqlite3_finalize(write);
    check(sqlite3_exec(db, "commit", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
}

std::int64_t bareRead(const QString& file, const char* sql)
{
    sqlite3* db = openBare(file);
    sqlite3_stmt* stmt = nullptr;
    check(sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr), db);
    const std::int64_t checksum = bench::readAll(stmt);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return checksum;
}

std::int64_t bareTotals(const QString& file)
{
    sqlite3* db = openBare(file);
    sqlite3_stmt* stmt = nullptr;
    check(sqlite3_prepare_v2(db, "select receita, despesa from conta", -1, &stmt, nullptr), db);
    std::int64_t income = 0, expense = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        // Negative values count as zero, so a receita of -5 adds nothing to the income.
        income += std::max<std::int64_t>(sqlite3_column_int64(stmt, 0), 0);
        expense += std::max<std::int64_t>(sqlite3_column_int64(stmt, 1), 0);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return income - expense;
}

// The page's side: the data module's connection and shared query, freshly made for each run.
struct Account
{
    // query is declared after db, so db exists by the time query takes its address.
    kit::Database db{QStringLiteral("ADOConConta")};
    kit::DataSet query{&db};

    explicit Account(const QString& file)
    {
        db.setPath(file);
        db.setDialect(std::make_shared<store::JetDialect>());
        query.setSql({QStringLiteral("select * from conta")});
    }
};

struct Figures
{
    double bare = 1e300;
    double ours = 1e300;
    // Above 1 means ours is slower: bare 20 ms and ours 30 ms give 1.50.
    double ratio() const { return ours / bare; }
};

void report(const char* name, int rows, const Figures& f, const char* note = "")
{
    std::printf("%s, %d movements: bare %.1f ms, ours %.1f ms, ratio %.2f%s\n", name, rows, f.bare, f.ours,
                f.ratio(), note);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/corvanta-bench-XXXXXX"));
    // Largest ratio seen over both sizes, held in the order walk, showing, totals.
    double worst[3] = {0, 0, 0};
    // "quick" measures the smaller account only, for a look while working.
    const bool quick = argc > 1 && QByteArray(argv[1]) == "quick";
    for (int rows : {100000, 1000000}) {
        if (quick && rows > 100000)
            break;
        const QString file = folder.filePath(QStringLiteral("cc_%1.mdb").arg(rows));
        store::LedgerGenerator::Options options;
        options.movements = rows;
        store::LedgerGenerator::createAccount(file, options);
        // Reads every row once before any timing, and the result is discarded.
        bareRead(file, "select * from conta"); // warms the page cache for both sides
        // Five rounds at 100,000 movements and two at 1,000,000; each figure keeps its fastest
        // round.
        const int rounds = rows > 100000 ? 2 : 5;

        Figures walk, showing, totals;
        qint64 longestGap = 0;
        for (int round = 0; round < rounds; ++round) {
            walk.bare = std::min(walk.bare, timed([&] { bareWalk(file); }));
            // The Account, the first load and the BalanceWalk are set up outside the timer, so
            // walk.ours covers only the walk itself.
            Account account(file);
            ledger::LedgerQueries::reloadDisplay(account.query);
            ledger::BalanceWalk balances(account.query, account.db);
            QElapsedTimer sinceService;
            qint64 gap = 0;
            kit::WalkHooks hooks;
            // restart returns the milliseconds since the last start or service and restarts the
            // clock, so gap holds the longest stretch without event processing, including the
            // stretch before the first service.
            hooks.started = [&] { sinceService.start(); };
            hooks.serviceEvents = [&] {
                gap = std::max(gap, sinceService.restart());
                QCoreApplication::processEvents();
            };
            balances.setHooks(hooks);
            walk.ours = std::min(walk.ours, timed([&] { balances.run(1); }));
            longestGap = std::max(longestGap, gap);
        }
        char note[96];
        std::snprintf(note, sizeof note, "; longest time between event services %lld ms", longestGap);
        report("walk", rows, walk, note);

        for (int round = 0; round < rounds; ++round) {
            showing.bare =
                std::min(showing.bare,
                         timed([&] { bareRead(file, "select * from conta order by data DESC, ID DESC"); }));
            // Here the timer includes making the connection, the load and the current balance,
            // while the bare side reads the whole table newest first on a fresh connection.
            showing.ours = std::min(showing.ours, timed([&] {
                                        Account account(file);
                                        ledger::LedgerQueries::reloadDisplay(account.query);
                                        ledger::BalanceWalk::currentBalance(account.query);
                                    }));
        }
        report("showing", rows, showing);

        for (int round = 0; round < rounds; ++round) {
            totals.bare = std::min(totals.bare, timed([&] { bareTotals(file); }));
            Account account(file);
            ledger::LedgerQueries::reloadDisplay(account.query);
            // The TotalsWalk is built outside the timer; only its run is measured.
            ledger::TotalsWalk sums(account.query);
            totals.ours = std::min(totals.ours, timed([&] { sums.run(); }));
        }
        report("totals", rows, totals);

        worst[0] = std::max(worst[0], walk.ratio());
        worst[1] = std::max(worst[1], showing.ratio());
        worst[2] = std::max(worst[2], totals.ratio());
        // The account file is removed before the next, larger account is generated.
        QFile::remove(file);
    }
    // The closing lines give one worst ratio per measure in the form "name ratio: X".
    std::printf("ledger_showing ratio: %.2f\n", worst[1]);
    std::printf("ledger_totals ratio: %.2f\n", worst[2]);
    std::printf("ledger_walk ratio: %.2f\n", worst[0]);
    return 0;
}
