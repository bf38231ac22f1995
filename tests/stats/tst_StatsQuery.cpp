/*
 * Checks the statements StatsQuery builds, in the Jet dialect with #day/month/year# literals, and
 * the rows the store returns when they are reloaded into the module's query. The tests cover a
 * year, a text search within a year, an optional period with a text, a span of days back from a
 * date, and one category and rubric of a year. Tests that change the default locale restore it
 * afterwards.
 */
#include "stats/StatsFixture.h"
#include "stats/StatsQuery.h"

#include <QLocale>
#include <gtest/gtest.h>

using stats::StatsQuery;

namespace {

// The descriptions of the rows a statement selects, in the order the store gives them.
QStringList found(StatsFixture& f, const StatsQuery& statement)
{
    // reload runs the statement on the module's query and replaces its rows. The descriptions are
    // then read back by row index through the descricao column.
    statement.reload(f.query());
    QStringList out;
    const int column = f.query().fieldIndex(QStringLiteral("descricao"));
    for (int row = 0; row < f.query().recordCount(); ++row)
        out << f.query().valueAt(row, column).toString();
    return out;
}

} // namespace

// Both bounds of a year are included, a movement with a time of day too; the literals are written
// with "/" whatever the regional format, so a locale whose separator is ". " cannot break them.
TEST(StatsQuery, YearTakesBothBoundsAndWritesLiteralsWithSlashes)
{
    StatsFixture f;
    f.add("2023-12-31", 1, 1, "", "1", QStringLiteral("véspera"));
    f.add("2024-01-01", 1, 1, "", "1", QStringLiteral("primeiro"));
    f.add("2024-12-31", 1, 1, "", "1", QStringLiteral("último"));
    // This row, with a time of day on the year's last day, must still be selected by the between
    // bound ending at #31/12/2024#.
    f.add("2024-12-31 23:59:00", 1, 1, "", "1", QStringLiteral("última hora"));
    f.add("2025-01-01", 1, 1, "", "1", QStringLiteral("seguinte"));
    // German writes dates with dots, Hungarian with ". ", and US English puts the month first.
    // None of them may change the literals.
    for (const QLocale& locale : {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::Hungarian),
                                  QLocale(QLocale::English, QLocale::UnitedStates)}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        const StatsQuery year = StatsQuery::year(2024);
        EXPECT_EQ(year.statement, (QStringList{"select * from conta", "where data between #01/01/2024#",
                                               "and #31/12/2024#"}));
        // Rows are sorted before comparing because the year statement has no order by.
        QStringList rows = found(f, year);
        rows.sort();
        EXPECT_EQ(rows, (QStringList{"primeiro", "última hora", "último"}));
    }
    QLocale::setDefault(QLocale::system());
}

// The searched text is bound, so an apostrophe is just a character; wildcards typed in it still
// act as wildcards, and letter case plays no part.
TEST(StatsQuery, SearchBindsTheTextAndKeepsTheMatchRules)
{
    StatsFixture f;
    for (const char* text : {"Luz", "Luz de casa", "luz", "O'Brien almoço", "Conta da luz", "A-x-B", "axb"})
        f.add("2024-05-01", 1, 1, "", "1", QString::fromUtf8(text));
    // The same text in 2023 must never be found, since every search is limited to 2024.
    f.add("2023-05-01", 1, 1, "", "1", QStringLiteral("Luz"));
    struct Case
    {
        const char* text;
        StatsQuery::Match match;
        QStringList expected;
    } const cases[] = {
        {"Luz", StatsQuery::Match::Whole, {"Luz", "luz"}},
        {"luz", StatsQuery::Match::Contained, {"Luz", "Luz de casa", "luz", "Conta da luz"}},
        {"O'Brien", StatsQuery::Match::Contained, {"O'Brien almoço"}},
        {"O'Brien", StatsQuery::Match::Whole, {}},
        {"a%b", StatsQuery::Match::Whole, {"A-x-B", "axb"}},
        {"a_b", StatsQuery::Match::Whole, {"axb"}},
        {"a_x_b", StatsQuery::Match::Whole, {"A-x-B"}},
        {"[ac]x", StatsQuery::Match::Contained, {"axb"}},
    };
    // Whole matching ignores case, so "Luz" finds "Luz" and "luz". "%" stands for any run of
    // characters and "_" for exactly one, so "a_b" misses "A-x-B". "[ac]" takes one of the listed
    // characters.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const StatsQuery search = StatsQuery::search(2024, c.match, QString::fromUtf8(c.text));
        // The text must not appear in the statement, because it goes in as the bound :texto
        // parameter.
        EXPECT_FALSE(search.statement.join(u' ').contains(QString::fromUtf8(c.text)));
        EXPECT_EQ(found(f, search), c.expected);
    }
}

TEST(StatsQuery, PeriodTakesWhicheverDaysAreGivenOldestFirst)
{
    StatsFixture f;
    f.add("2024-03-02", 1, 1, "", "1", QStringLiteral("luz b"));
    f.add("2024-03-01", 1, 1, "", "1", QStringLiteral("luz a"));
    f.add("2024-03-02", 1, 1, "", "1", QStringLiteral("luz c"));
    f.add("2024-03-03", 1, 1, "", "1", QStringLiteral("água"));
    f.add("2024-03-04", 1, 1, "", "1", QStringLiteral("luz d"));
    // The same date as both bounds selects that day only, and an absent bound leaves that side
    // open.
    const QDate second(2024, 3, 2);
    EXPECT_EQ(found(f, StatsQuery::period(second, second, QStringLiteral("luz"))),
              (QStringList{"luz b", "luz c"}));
    // Rows come by date, then ID: luz b precedes luz c on the 2nd because it was added first, and
    // luz a, added later, comes first for its earlier date.
    EXPECT_EQ(found(f, StatsQuery::period(second, std::nullopt, QStringLiteral("luz"))),
              (QStringList{"luz b", "luz c", "luz d"}));
    EXPECT_EQ(found(f, StatsQuery::period(std::nullopt, second, QStringLiteral("luz"))),
              (QStringList{"luz a", "luz b", "luz c"}));
    const StatsQuery both = StatsQuery::period(QDate(2024, 3, 1), second, QStringLiteral("luz"));
    EXPECT_EQ(both.statement,
              (QStringList{"select * from conta", "where data >= #01/03/2024#", "and data <= #02/03/2024#",
                           "and descricao like :texto", "order by data,ID"}));
    // With neither bound, the where clause is the text condition alone.
    EXPECT_EQ(StatsQuery::period(std::nullopt, std::nullopt, QStringLiteral("x")).statement,
              (QStringList{"select * from conta", "where descricao like :texto", "order by data,ID"}));
}

// The later day comes first in the statement; the store reads the range either way, both days
// included.
TEST(StatsQuery, SpanTakesTheDaysBeforeTheDateAndTheDateItself)
{
    StatsFixture f;
    for (const char* day : {"2024-03-29", "2024-03-30", "2024-03-31", "2024-04-01"})
        f.add(QString::fromLatin1(day), 1, 1, "", "1", QString::fromLatin1(day));
    // One day back from 31 March reaches the 30th, so the date itself and one day before it are
    // both included.
    const StatsQuery oneDay = StatsQuery::span(QDate(2024, 3, 31), 1);
    EXPECT_EQ(oneDay.statement,
              (QStringList{"select * from conta", "where data between #31/03/2024#", "and #30/03/2024#"}));
    QStringList rows = found(f, oneDay);
    rows.sort();
    EXPECT_EQ(rows, (QStringList{"2024-03-30", "2024-03-31"}));
    // Thirty-one days back from 31 March is 29 February, so all three March rows count and 1 April
    // does not.
    EXPECT_EQ(found(f, StatsQuery::span(QDate(2024, 3, 31), 31)).size(), 3);
}

TEST(StatsQuery, DetailSelectsOneCategoryAndRubricOfTheYear)
{
    StatsFixture f;
    f.add("2024-02-01", 6, 25, "", "40", QStringLiteral("luz"));
    f.add("2024-03-01", 6, 22, "", "20", QStringLiteral("água"));
    f.add("2023-03-01", 6, 25, "", "30", QStringLiteral("luz antiga"));
    // The 2023 row with the same category and rubric, and the 2024 row of rubric 22, are left out.
    EXPECT_EQ(found(f, StatsQuery::detail(2024, 6, 25)), QStringList{"luz"});
    // No movement has category 0 and rubric 0, so nothing is selected.
    EXPECT_EQ(found(f, StatsQuery::detail(2024, 0, 0)), QStringList{});
}
