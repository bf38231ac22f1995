/*
 * Tests the translation of Jet-style SQL into SQLite. The fixture opens an in-memory database,
 * installs a Portuguese-locale dialect on it, creates a conta table and inserts eight rows. The
 * ids helper translates a statement, prepares it, binds named parameters and returns each row's
 * first column. The tests cover date literals and date parameters counted in whole days, LIKE that
 * ignores letter case (Greek included), bound values taken as text, statements the dialect rejects
 * with their text in the error, and JetLikePattern on its own.
 */
#include "kit/data/DatabaseError.h"
#include "store/JetDialect.h"
#include "store/JetLikePattern.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <sqlite3.h>

using store::JetDialect;

namespace {

// A small account in memory: dates at the edges of the ranges the tests ask for, with and without
// a time of day, texts with accents, capitals, an apostrophe and a percent sign.
class JetFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(sqlite3_open(":memory:", &m_db), SQLITE_OK);
        m_dialect.install(m_db);
        exec("CREATE TABLE conta (ID INTEGER PRIMARY KEY AUTOINCREMENT, data DATETIME, iCategoria SMALLINT,"
             " iRubrica SMALLINT, descricao VARCHAR(100), receita CURRENCY, despesa CURRENCY, saldo "
             "CURRENCY)");
        // Rows get IDs 1 to 8 in insert order. Row 3 carries a time late on 31 January, row 6
        // midnight and row 7 the last second of 2020, so each date test can show whether a whole
        // day was counted.
        const char* rows[][4] = {
            {"1900-01-01", "10", "45", "Saldo inicial"},     {"2020-01-01", "6", "22", "Água da casa"},
            {"2020-01-31 18:30:00", "6", "22", "ÁGUA FRIA"}, {"2020-02-01", "1", "2", "Mercearia d'Ana"},
            {"2020-02-15", "1", "3", "Desconto 50% jantar"}, {"2020-03-01 00:00:00", "9", "37", "cinema"},
            {"2020-12-31 23:59:59", "9", "38", "Ginásio"},   {"2021-01-01", "13", "55", "Ελληνικά ΠΤΗΣΗ"},
        };
        // Apostrophes are doubled so that "Mercearia d'Ana" stays inside its SQL literal. Every
        // row gets receita 0 and despesa 10000.
        for (const auto& r : rows)
            exec(QStringLiteral("INSERT INTO conta (data, iCategoria, iRubrica, descricao, receita, despesa)"
                                " VALUES ('%1', %2, %3, '%4', 0, 10000)")
                     .arg(QLatin1String(r[0]), QLatin1String(r[1]), QLatin1String(r[2]),
                          QString::fromUtf8(r[3]).replace(u'\'', QStringLiteral("''"))));
    }
    void TearDown() override { sqlite3_close(m_db); }

    // A failing ASSERT here returns only from this helper, not from the test. The failure prints
    // the error text from SQLite next to the statement that caused it.
    void exec(const QString& sql)
    {
        char* error = nullptr;
        ASSERT_EQ(sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error), SQLITE_OK)
            << (error ? error : "") << " in " << sql.toStdString();
    }

    // The IDs the translated statement selects, in its order.
    QList<int> ids(const QStringList& lines, const QList<QPair<QString, QVariant>>& parameters = {})
    {
        // The lines are joined with newlines before translation, so statements split over several
        // lines are translated as one; only the translated SQL text is used.
        const QString sql = m_dialect.translate(lines.join(u'\n')).sql;
        sqlite3_stmt* stmt = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &stmt, nullptr), SQLITE_OK)
            << sqlite3_errmsg(m_db) << " in " << sql.toStdString();
        // A name the statement does not use gets index 0 and is skipped, which lets every case
        // pass the same parameter list. Ints bind as integers and everything else as UTF-8 text,
        // which SQLite copies because of SQLITE_TRANSIENT.
        for (const auto& [name, value] : parameters) {
            const int index = sqlite3_bind_parameter_index(stmt, (u':' + name).toUtf8().constData());
            if (index == 0)
                continue;
            if (value.typeId() == QMetaType::Int)
                sqlite3_bind_int(stmt, index, value.toInt());
            else
                sqlite3_bind_text(stmt, index, value.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
        }
        QList<int> result;
        // Column 0 of select * is ID, the first column of conta.
        while (sqlite3_step(stmt) == SQLITE_ROW)
            result << sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
        return result;
    }

    sqlite3* m_db = nullptr;
    JetDialect m_dialect{QLocale(QLocale::Portuguese, QLocale::Portugal)};
};

struct StatementCase
{
    const char* name;
    QStringList lines;
    QList<int> expected;
};

TEST_F(JetFixture, StatementsOfThePagesSelectTheirRows)
{
    // Some cases traced: ">= #31/01/2020# and <= #31/01/2020#" keeps row 3 at 18:30 but not row 2
    // on 1 January. "> #31/01/2020#" drops row 3 despite its time. A reversed between selects the
    // same rows as the forward one. "#31012020#" is read as day, month, year. "#31/01/2020# >=
    // data" mirrors "data <= …" and keeps rows 1 to 3.
    const StatementCase cases[] = {
        {"all", {"select * from conta"}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"display order", {"select * from conta", "order by data DESC, ID DESC"}, {8, 7, 6, 5, 4, 3, 2, 1}},
        {"chronological", {"select * from conta", "order by data ASC, ID ASC"}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"mixed case keywords",
         {"select * from conta", "order by data Desc, ID Desc"},
         {8, 7, 6, 5, 4, 3, 2, 1}},
        {"short order", {"select * from conta", "order by data,ID"}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"year with slash",
         {"select * from conta", "where data between #01/01/2020#", "and #31/12/2020#"},
         {2, 3, 4, 5, 6, 7}},
        {"reversed between",
         {"select * from conta", "where data between #31/12/2020#", "and #01/01/2020#"},
         {2, 3, 4, 5, 6, 7}},
        {"dot separator, day first",
         {"select * from conta where data between #01.02.2020# and #15.02.2020#"},
         {4, 5}},
        {"no separator", {"select * from conta where data between #31012020# and #01022020#"}, {3, 4}},
        {"upper bound keeps a time of that day",
         {"select * from conta", "where data >= #31/01/2020#", "and data <= #31/01/2020#"},
         {3}},
        {"greater than skips the whole day",
         {"select * from conta where data > #31/01/2020# order by ID"},
         {4, 5, 6, 7, 8}},
        {"equal means the day", {"select * from conta where data = #01/03/2020#"}, {6}},
        {"literal before the column", {"select * from conta where #31/01/2020# >= data"}, {1, 2, 3}},
        {"literal before the column, strictly",
         {"select * from conta where #31/01/2020# < data"},
         {4, 5, 6, 7, 8}},
        {"like contained, case and accent", {"select * from conta", "where descricao like '%água%'"}, {2, 3}},
        {"like upper finds lower", {"select * from conta where descricao like '%ÁGUA%'"}, {2, 3}},
        {"like greek", {"select * from conta where descricao like '%πτηση%'"}, {8}},
        {"like whole text", {"select * from conta where descricao like 'CINEMA'"}, {6}},
        {"not like", {"select * from conta where data >= #01/01/2020# and descricao not like '%a%'"}, {7, 8}},
        {"apostrophe literal", {"select * from conta where descricao like '%d''Ana%'"}, {4}},
        {"category and rubric",
         {"select * from conta", "where data between #01/01/2020#", "and #31/12/2020#",
          "and iCategoria = :myCat", "and iRubrica = :myRub"},
         {2, 3}},
        {"by description",
         {"select * from conta where data >= #01/01/2020# order by descricao ASC,ID"},
         {2, 3, 6, 5, 7, 4, 8}},
        {"by description descending",
         {"select * from conta where data >= #01/01/2020# order by descricao DESC,ID DESC"},
         {8, 4, 7, 5, 6, 3, 2}},
    };
    // Every case is given myCat 6 and myRub 22; only the category-and-rubric statement names them,
    // and they narrow 2020 down to rows 2 and 3.
    for (const StatementCase& c : cases)
        EXPECT_EQ(ids(c.lines, {{"myCat", 6}, {"myRub", 22}}), c.expected) << c.name;
}

// Bound patterns follow Jet LIKE rules: percent stays a wildcard, a bracket set makes it literal,
// and SQL inside the value is matched as plain text, so it finds nothing.
TEST_F(JetFixture, BoundParametersAreTakenAsText)
{
    const struct
    {
        const char* name;
        QString pattern;
        QList<int> expected;
    } cases[] = {
        {"apostrophe", QStringLiteral("%d'ana%"), {4}},
        {"percent acts as a wildcard", QStringLiteral("%50%"), {5}},
        {"bracket set makes percent literal", QStringLiteral("%0[%]%"), {5}},
        {"sql in the text stays text", QStringLiteral("%' or 1=1 --%"), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ids({"select * from conta where descricao like :p order by ID"}, {{"p", c.pattern}}),
                  c.expected)
            << c.name;
    // With a backslash declared as escape, "\%" is a literal percent, so "%50\%%" matches only
    // "Desconto 50% jantar".
    EXPECT_EQ(ids({"select * from conta where descricao like :p escape '\\' order by ID"},
                  {{"p", QStringLiteral("%50\\%%")}}),
              QList<int>({5}));
}

TEST_F(JetFixture, DateParametersCountWholeDays)
{
    // Bound yyyy-MM-dd dates count whole days just as literals do: between accepts its ends in
    // either order, and "<= 2020-01-31" still keeps row 3 at 18:30.
    EXPECT_EQ(ids({"select * from conta where data between :d2 and :d1 order by ID"},
                  {{"d1", QStringLiteral("2020-01-01")}, {"d2", QStringLiteral("2020-01-31")}}),
              QList<int>({2, 3}));
    EXPECT_EQ(
        ids({"select * from conta where data <= :d order by ID"}, {{"d", QStringLiteral("2020-01-31")}}),
        QList<int>({1, 2, 3}));
}

// A period that ends on the last day a date picker offers ("everything from 2021 on") has no
// following day to stop before; it must still reach every movement up to it.
TEST_F(JetFixture, APeriodEndingOnTheLastDayOfTheCalendarKeepsItsRows)
{
    // No row is dated 9999-12-31, so = and > select nothing, while between and <= must still reach
    // rows 7 and 8, both for literals and for parameters.
    const struct
    {
        const char* name;
        QStringList lines;
        QList<int> expected;
    } cases[] = {
        {"between literals", {"select * from conta where data between #01/01/2021# and #31/12/9999#"}, {8}},
        {"up to and including", {"select * from conta where data <= #31/12/9999# and ID > 6"}, {7, 8}},
        {"equal", {"select * from conta where data = #31/12/9999#"}, {}},
        {"after the last day", {"select * from conta where data > #31/12/9999#"}, {}},
        {"between parameters", {"select * from conta where data between :first and :last order by ID"}, {8}},
        {"parameter upper bound", {"select * from conta where data <= :last and ID > 6 order by ID"}, {7, 8}},
        {"after a parameter day", {"select * from conta where data > :last"}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            ids(c.lines, {{"first", QStringLiteral("2021-01-01")}, {"last", QStringLiteral("9999-12-31")}}),
            c.expected)
            << c.name;
}

TEST_F(JetFixture, TheInsertOfTheNewMovementDialogWrites)
{
    // The statement keeps its odd spacing and mixed-case keywords. After translation, all six
    // named parameters must still be there, each one found by its colon name.
    const QString insert =
        QStringLiteral(" Insert into conta (  data,  iCategoria,  iRubrica,  descricao,  receita, "
                       " despesa) Values(:data,  :iCategoria,  :iRubrica,  :descricao,  :receita, "
                       " :despesa) ");
    const QString sql = m_dialect.translate(insert).sql;
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &stmt, nullptr), SQLITE_OK)
        << sql.toStdString();
    EXPECT_EQ(sqlite3_bind_parameter_count(stmt), 6);
    for (const char* name : {":data", ":iCategoria", ":iRubrica", ":descricao", ":receita", ":despesa"})
        EXPECT_GT(sqlite3_bind_parameter_index(stmt, name), 0) << name;
    sqlite3_finalize(stmt);
}

TEST(JetDialect, StatementsItCannotReadFailNamingThem)
{
    const JetDialect dialect;
    // Each statement is one the dialect must refuse: an unbalanced quote, 31 February, a year-only
    // literal, a cut-off clause, a non-select, a positional parameter, an aggregate in where, two
    // statements, and unclosed parentheses.
    const char* bad[] = {
        "select * from conta where descricao like '%d'Ana%'",
        "select * from conta where data between #31/02/2020# and #01/03/2020#",
        "select * from conta where data between #2020# and #2021#",
        "select * from conta order by",
        "select * from",
        "drop table conta",
        "select * from conta where descricao = ?",
        "select * from conta where sum(receita) > 0",
        "select * from conta; delete from conta",
        "select * from conta where (((descricao",
    };
    for (const char* statement : bad) {
        try {
            dialect.translate(QString::fromUtf8(statement));
            ADD_FAILURE() << "accepted: " << statement;
        } catch (const kit::DatabaseError& e) {
            // The error must quote the refused statement with its whitespace simplified.
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(statement).simplified()))
                << e.what();
        }
    }
}

TEST(JetLikePattern, MatchesAsJetDoes)
{
    // A few cases traced: "_" stands for exactly one character, so "a_c" fails on "ac". "[!a-c]"
    // negates a set, and a range also matches capitals such as "B". A lone "[" with no closing
    // bracket matches itself. Case is folded letter by letter, so "ß" does not match "SS". "a%b%c"
    // fails unless the text ends in c.
    const struct
    {
        const char* pattern;
        const char* value;
        bool matches;
    } cases[] = {
        {"%", "", true},
        {"a_c", "abc", true},
        {"a_c", "ac", false},
        {"%b%", "abc", true},
        {"%b", "abc", false},
        {"[a-c]x", "Bx", true},
        {"[!a-c]x", "dx", true},
        {"[!a-c]x", "ax", false},
        {"[a", "[a", true},
        {"%%a%%", "xxa", true},
        {"Straße", "STRASSE", false},
        {"%ção%", "INFORMAÇÃO", true},
        {"a%b%c", "aXbYbZc", true},
        {"a%b%c", "aXbYbZ", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(store::JetLikePattern(QString::fromUtf8(c.pattern)).matches(QString::fromUtf8(c.value)),
                  c.matches)
            << c.pattern << " ~ " << c.value;
}

} // namespace
