/*
 * Tests the running total over a search of movements, and the search that feeds it. The search
 * helper swaps the fixture's query for the search statement with the typed text bound as a
 * parameter; the walk then reads that query. The tests check the sums over the matched rows, that
 * fewer than two rows start nothing, that awkward texts are matched literally, and that an error
 * still runs the closing hook and reaches the caller.
 */
#include "ledger/LedgerFixture.h"
#include "ledger/MovementSearch.h"
#include "ledger/TotalsWalk.h"

#include <gtest/gtest.h>

using ledger::TotalsWalk;

namespace {
kit::Currency money(const char* text)
{
    return LedgerFixture::money(text);
}

void search(LedgerFixture& f, const QString& text)
{
    // The query is closed first so that open() runs the new statement with the new parameter.
    f.query().close();
    f.query().setSql(ledger::MovementSearch::statement());
    // The text is never written into the statement; it goes in as this parameter, turned into a
    // pattern, so that "50%_luz" becomes "%50\%\_luz%".
    f.query().setParameter(QString::fromLatin1(ledger::MovementSearch::ParameterName),
                           ledger::MovementSearch::pattern(text));
    f.query().open();
}
} // namespace

TEST(TotalsWalk, SearchSumsTheRowsItCounts)
{
    LedgerFixture f;
    f.add("1900-01-01", "100", "", "100", QStringLiteral("Saldo inicial"));
    f.add("2024-01-01", "", "20.5", "", QStringLiteral("Luz janeiro"));
    f.add("2024-02-01", "", "19.5", "", QStringLiteral("luz fevereiro"));
    f.add("2024-02-02", "3", "1", "", QStringLiteral("Troca luz"));    // both amounts count
    f.add("2024-02-03", "-4", "-6", "", QStringLiteral("Acerto luz")); // negatives add nothing
    f.add("2024-02-04", "7", "", "", QStringLiteral("Nada"));
    search(f, QStringLiteral("luz"));
    // Four rows match, whatever their case: "Luz janeiro", "luz fevereiro", "Troca luz" and
    // "Acerto luz"; "Saldo inicial" and "Nada" are left out.
    ASSERT_EQ(f.query().recordCount(), 4);
    const auto result = TotalsWalk(f.query()).run();
    ASSERT_TRUE(result.ran);
    EXPECT_EQ(result.count, 4);
    // Income is 3, from "Troca luz" alone. Expense is 20.5 + 19.5 + 1 = 41, and the balance is 3 −
    // 41 = −38.
    EXPECT_EQ(result.income, money("3"));
    EXPECT_EQ(result.expense, money("41"));
    EXPECT_EQ(result.balance(), money("-38"));
    EXPECT_EQ(f.query().recordCount(), 6); // the full list again, newest first
    EXPECT_EQ(f.query().value("descricao").toString(), QStringLiteral("Nada"));
}

TEST(TotalsWalk, FewerThanTwoRowsDoNothing)
{
    LedgerFixture f;
    f.add("1900-01-01", "100", "", "100", QStringLiteral("Saldo inicial"));
    f.add("2024-01-01", "", "20.5", "", QStringLiteral("Luz"));
    search(f, QStringLiteral("Luz"));
    int hooks = 0;
    TotalsWalk walk(f.query());
    // Each of the five hooks adds to one counter, so a call to any of them would show.
    walk.setHooks(
        {[&] { ++hooks; }, [&](int) { ++hooks; }, [&](int) { ++hooks; }, [&] { ++hooks; }, [&] { ++hooks; }});
    // The search finds one row, so the walk does not run, no hook fires, and the query keeps that
    // single row.
    EXPECT_FALSE(walk.run().ran);
    EXPECT_EQ(hooks, 0);
    EXPECT_EQ(f.query().recordCount(), 1);
}

TEST(MovementSearch, FindsAwkwardTextsLiterally)
{
    LedgerFixture f;
    f.add("1900-01-01", "", "", "", QStringLiteral("Saldo inicial"));
    f.add("2024-01-01", "", "1", "", QStringLiteral("Desconto 50% loja"));
    f.add("2024-01-02", "", "1", "", QStringLiteral("Desconto 500 loja"));
    f.add("2024-01-03", "", "1", "", QStringLiteral("conta_luz"));
    f.add("2024-01-04", "", "1", "", QStringLiteral("contaxluz"));
    f.add("2024-01-05", "", "1", "", QStringLiteral("Jantar O'Neil"));
    f.add("2024-01-06", "", "1", "", QStringLiteral("pasta c:\\docs"));
    f.add("2024-01-07", "", "1", "", QStringLiteral("nota [a-z]"));
    struct Case
    {
        const char* text;
        int found;
    };
    // "50%" must not find "500", "_" must not find "contaxluz", and "' or 1=1 --" must find
    // nothing. Each case is matched literally, case ignored, so "desconto" finds both Desconto
    // rows.
    const Case cases[] = {
        {"50%", 1},         {"_", 1},     {"conta_luz", 1}, {"O'Neil", 1},   {"o'neil", 1},
        {"\\docs", 1},      {"%", 1},     {"'", 1},         {"desconto", 2}, {"zzz", 0},
        {"' or 1=1 --", 0}, {"[a-z]", 1}, {"[", 1},
    };
    for (const Case& c : cases) {
        search(f, QString::fromUtf8(c.text));
        EXPECT_EQ(f.query().recordCount(), c.found) << c.text;
    }
}

TEST(TotalsWalk, ErrorRestoresThePageAndReachesTheCaller)
{
    LedgerFixture f;
    f.add("1900-01-01", "100", "", "100", QStringLiteral("Saldo inicial"));
    f.add("2024-01-01", "", "20.5", "", QStringLiteral("Luz janeiro"));
    f.add("2024-02-01", "", "19.5", "", QStringLiteral("luz fevereiro"));
    search(f, QStringLiteral("luz"));
    // The column is renamed after the search has opened, so the walk fails partway through. The
    // counts below show that the first hook and the last hook each still run once.
    f.exec(QStringLiteral("alter table conta rename column receita to entrada"));
    int started = 0, finished = 0;
    TotalsWalk walk(f.query());
    walk.setHooks({[&] { ++started; }, {}, {}, {}, [&] { ++finished; }});
    EXPECT_THROW(walk.run(), std::exception);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 1);
}
