/*
 * Tests how balances are rebuilt over the ledger fixture's account. Each test adds movements with
 * raw SQL, opens the display query, runs a BalanceWalk from a start mark and reads balances back
 * on a separate connection, so only committed writes count. HookLog records the walk's hooks to
 * check the announced range and that started and finished fire once. The cases cover exact cent
 * sums, date-then-ID order, empty amounts, how the mark picks the base row, a start record met
 * mid-walk, a walk with nothing to do, a pending edit and a failure before the walk.
 */
#include "ledger/BalanceWalk.h"
#include "ledger/LedgerFixture.h"

#include <gtest/gtest.h>

using kit::Currency;
using ledger::BalanceWalk;

namespace {

// Forwards to the fixture's parser, so expected amounts are written as text like the amounts that
// were inserted.
Currency money(const char* text)
{
    return LedgerFixture::money(text);
}

// Counts each hook call and keeps the last range and position, so a test can check that the walk
// announced its range and never reported past it.
struct HookLog
{
    int started = 0;
    int walking = 0;
    int finished = 0;
    int maximum = 0;
    int lastPosition = 0;

    // The lambdas capture this, so the HookLog must outlive any walk that holds these hooks.
    kit::WalkHooks hooks()
    {
        kit::WalkHooks h;
        h.started = [this] { ++started; };
        h.walking = [this](int max) {
            ++walking;
            maximum = max;
        };
        h.progress = [this](int position) { lastPosition = position; };
        h.finished = [this] { ++finished; };
        return h;
    }
};

} // namespace

// Starting at 100: +0.10 gives 100.10, −0.30 gives 99.80, +0.20 gives exactly 100. The last check
// compares the raw scaled units, so any drift below a cent would fail.
TEST(BalanceWalk, ExactCentsReturnToTheSameBalance)
{
    LedgerFixture f;
    f.add("1900-01-01", "", "", "100");
    const int a = f.add("2024-01-01", "0.10", "");
    const int b = f.add("2024-01-02", "", "0.30");
    const int c = f.add("2024-01-03", "0.20", "");
    f.openDisplay();
    BalanceWalk walk(f.query(), f.db());
    walk.setCommitIntervalMs(0); // commits after every row while the read goes on
    walk.setServiceIntervalMs(0);
    // Mark 1 has no predecessor, so the walk starts after the earliest movement and rewrites the
    // three that follow.
    const auto result = walk.run(1);
    ASSERT_TRUE(result.ran);
    EXPECT_FALSE(result.error);
    EXPECT_EQ(result.written, 3);
    EXPECT_EQ(f.storedSaldo(a), money("100.10"));
    EXPECT_EQ(f.storedSaldo(b), money("99.80"));
    EXPECT_EQ(f.storedSaldo(c), money("100"));
    EXPECT_EQ(f.storedSaldo(c)->units(), 100 * Currency::Scale);
}

// Walk order and sums: base 10, then on 2024-02-01 ID 3 (+5 → 15) and ID 4 (−2 → 13), then the
// timed row (+1 → 14), then the March row (−1 → 13). Afterwards the list is newest first, so row 0
// is the March movement and currentBalance reads its 13.
TEST(BalanceWalk, WalksByDateThenIdAndLeavesTheListNewestFirst)
{
    LedgerFixture f;
    f.add("1900-01-01", "", "", "10");
    const int late = f.add("2024-03-01", "", "1");              // ID 2, walked last
    const int sameDayFirst = f.add("2024-02-01", "5", "");      // ID 3
    const int sameDaySecond = f.add("2024-02-01", "", "2");     // ID 4
    const int withTime = f.add("2024-02-01 18:30:00", "1", ""); // after the day's plain dates
    f.openDisplay();
    BalanceWalk walk(f.query(), f.db());
    const auto result = walk.run(1);
    EXPECT_EQ(f.storedSaldo(sameDayFirst), money("15"));
    EXPECT_EQ(f.storedSaldo(sameDaySecond), money("13"));
    EXPECT_EQ(f.storedSaldo(withTime), money("14"));
    EXPECT_EQ(f.storedSaldo(late), money("13"));
    EXPECT_EQ(result.rowCount, 5);
    EXPECT_EQ(f.query().recNo(), 0);
    EXPECT_EQ(f.query().value("ID").toInt(), late);
    EXPECT_EQ(BalanceWalk::currentBalance(f.query()), money("13"));
}

// A NULL base balance and NULL amounts add as zero: 0, then 0 + 7.25, then 7.25 unchanged.
TEST(BalanceWalk, EmptyAmountsAndAnEmptyBaseCountAsZero)
{
    LedgerFixture f;
    f.add("1900-01-01", "", "", ""); // start record without a balance
    const int a = f.add("2024-01-01", "", "");
    const int b = f.add("2024-01-02", "7.25", "");
    const int c = f.add("2024-01-03", "", "");
    f.openDisplay();
    BalanceWalk(f.query(), f.db()).run(1);
    EXPECT_EQ(f.storedSaldo(a), money("0"));
    EXPECT_EQ(f.storedSaldo(b), money("7.25"));
    EXPECT_EQ(f.storedSaldo(c), money("7.25"));
}

// Every case ends at 0+1+1+1+1 = 4 on ID 5. The expected maxima follow row count − mark + 1, held
// at 1 at least: 5−5+1 = 1, 5−3+1 = 3, 5−1+1 = 5 and 5−9+1 = −3, which is raised to 1.
TEST(BalanceWalk, StartMarkChoosesTheBaseRow)
{
    // Movements in date order: the start mark's predecessor is the base; a missing one
    // means the walk starts after the earliest movement.
    struct Case
    {
        int startMark;
        int expectedWritten;
        int expectedMaximum;
    };
    const Case cases[] = {
        {5, 1, 1}, // the row count: only the newest is rewritten
        {3, 3, 3}, // base ID 2
        {1, 4, 5}, // base ID 0 does not exist: from the beginning
        {9, 4, 1}, // beyond the rows (gaps after deletions): the range never falls below 1
    };
    for (const Case& c : cases) {
        LedgerFixture f;
        f.add("1900-01-01", "", "", "0");
        // Right balances but for the newest, so every start reaches the same end.
        for (int day = 1; day <= 4; ++day)
            f.add(QStringLiteral("2024-01-0%1").arg(day), "1", "",
                  day < 4 ? QByteArray::number(day).constData() : "999");
        f.openDisplay();
        HookLog log;
        BalanceWalk walk(f.query(), f.db());
        walk.setHooks(log.hooks());
        const auto result = walk.run(c.startMark);
        EXPECT_EQ(result.written, c.expectedWritten) << c.startMark;
        EXPECT_EQ(log.maximum, c.expectedMaximum) << c.startMark;
        // Mark 9 writes four rows against a range of 1, so this requires the reported position to
        // be held within the range.
        EXPECT_LE(log.lastPosition, log.maximum) << c.startMark;
        EXPECT_EQ(f.storedSaldo(5), money("4")) << c.startMark;
        EXPECT_EQ(log.finished, 1);
    }
}

// The start record is ID 1 but dated 2024-01-03. With mark a+1 the base is a (10). Walking by
// date, b becomes 15 and is written, then the start record refuses, so the walk stops with one row
// written. The start record keeps 50 and c keeps 0.
TEST(BalanceWalk, StartRecordMidWalkStopsAndKeepsWhatWasWritten)
{
    LedgerFixture f;
    f.add("2024-01-03", "", "", "50"); // the start record dated after the base row
    const int a = f.add("2024-01-01", "", "", "10");
    const int b = f.add("2024-01-02", "5", "", "0");
    const int c = f.add("2024-01-04", "1", "", "0");
    f.openDisplay();
    HookLog log;
    BalanceWalk walk(f.query(), f.db());
    walk.setHooks(log.hooks());
    const auto result = walk.run(a + 1);
    ASSERT_TRUE(result.error.has_value());
    ASSERT_TRUE(result.refusal.has_value());
    EXPECT_EQ(*result.error, result.refusal->text());
    EXPECT_TRUE(result.error->startsWith(QString::fromUtf8("Este é o registo de início da conta.")))
        << result.error->toStdString();
    EXPECT_EQ(result.written, 1);
    EXPECT_EQ(f.storedSaldo(b), money("15")); // committed, seen by another connection
    EXPECT_EQ(f.storedSaldo(1), money("50"));
    EXPECT_EQ(f.storedSaldo(c), money("0"));
    // The refusal must leave no open transaction, the page back in browse state and the list
    // re-sorted newest first, where c, the latest date, comes first.
    EXPECT_FALSE(f.db().inTransaction());
    EXPECT_EQ(log.finished, 1);
    EXPECT_EQ(f.query().state(), kit::DataSet::State::Browse);
    EXPECT_EQ(f.query().value("ID").toInt(), c); // newest first again
}

// Only the start record exists, so the walk does not run and fires no hooks.
TEST(BalanceWalk, OnlyTheStartRecordDoesNothingButWritePendingChanges)
{
    LedgerFixture f;
    f.add("1900-01-01", "", "", "3");
    f.openDisplay();
    HookLog log;
    BalanceWalk walk(f.query(), f.db());
    walk.setHooks(log.hooks());
    f.exec(QStringLiteral("update conta set descricao = 'y'"));
    const auto result = walk.run(1);
    EXPECT_FALSE(result.ran);
    EXPECT_EQ(log.started + log.walking + log.finished, 0);
    // The raw update changed the file, but the query still shows the old text, which proves the
    // page was not reopened.
    EXPECT_EQ(f.query().value("descricao").toString(), QStringLiteral("x")); // not reloaded
}

// The edit to receita is never posted by the test. A stored 2.5 over a zero base shows that the
// walk posted it before it read the rows.
TEST(BalanceWalk, PendingEditIsWrittenBeforeTheWalk)
{
    LedgerFixture f;
    f.add("1900-01-01", "", "", "0");
    const int a = f.add("2024-01-01", "1", "");
    f.openDisplay();
    f.query().locate("ID", a);
    f.query().edit();
    f.query().setValue("receita", QVariant::fromValue(money("2.5")));
    BalanceWalk(f.query(), f.db()).run(a);
    EXPECT_EQ(f.storedSaldo(a), money("2.5"));
}

// Renaming the date column makes the walk's statement fail. run throws, yet finished still fires
// once after started, so the page is restored on the error path.
TEST(BalanceWalk, ErrorBeforeTheWalkStillRestoresThePage)
{
    LedgerFixture f;
    f.add("1900-01-01", "", "", "0");
    f.add("2024-01-01", "1", "");
    f.openDisplay();
    f.exec(QStringLiteral("alter table conta rename column data to dia"));
    HookLog log;
    BalanceWalk walk(f.query(), f.db());
    walk.setHooks(log.hooks());
    EXPECT_THROW(walk.run(1), std::exception);
    EXPECT_EQ(log.started, 1);
    EXPECT_EQ(log.finished, 1);
}

// With no rows at all, the current balance is a default Currency.
TEST(BalanceWalk, CurrentBalanceOfAnEmptyListIsZero)
{
    LedgerFixture f;
    f.openDisplay();
    EXPECT_EQ(BalanceWalk::currentBalance(f.query()), Currency());
}
