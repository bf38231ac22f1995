#include "stats/SearchTexts.h"
#include "stats/StatsFixture.h"

#include <gtest/gtest.h>

using stats::SearchTexts;

// A text that begins a remembered one (letter case aside) adds nothing; a new one goes to the end
// of the list; a text longer than the table holds is not remembered.
TEST(SearchTexts, RemembersNewTextsAtTheEndUnlessOneBeginsWithThem)
{
    StatsFixture f;
    kit::DataSet& table = *f.module().ADOtblProcuraTexto;
    struct Step
    {
        QString text;
        bool stored;
    } const steps[] = {
        {QStringLiteral("Electricidade"), true},
        {QStringLiteral("Água"), true},
        {QStringLiteral("Elec"), false},
        {QStringLiteral("electricidade"), false},
        {QStringLiteral("ÁGUA"), false},
        {QStringLiteral("Electricidade e gás"), true},
        {QStringLiteral("O'Brien"), true},
        {QString(51, u'x'), false},
        {QString(50, u'y'), true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text.toStdString());
        EXPECT_EQ(SearchTexts::store(table, step.text), step.stored);
    }
    const QStringList expected{"Electricidade", "Água", "Electricidade e gás", "O'Brien", QString(50, u'y')};
    EXPECT_EQ(f.rememberedTexts(), expected);
    EXPECT_EQ(SearchTexts::list(table), expected);
}

// A row the store refuses is rolled back and nothing is said: the search goes on.
TEST(SearchTexts, RefusedRowIsRolledBackSilently)
{
    StatsFixture f;
    f.exec(QStringLiteral(
        "create trigger refuse_text before insert on ProcuraTexto when new.descricao = 'nunca' "
        "begin select raise(abort, 'refused'); end;"));
    kit::DataSet& table = *f.module().ADOtblProcuraTexto;
    EXPECT_TRUE(SearchTexts::store(table, QStringLiteral("luz")));
    EXPECT_FALSE(SearchTexts::store(table, QStringLiteral("nunca")));
    EXPECT_EQ(table.state(), kit::DataSet::State::Browse);
    EXPECT_FALSE(f.db().inTransaction());
    EXPECT_EQ(SearchTexts::list(table), QStringList{"luz"});
    EXPECT_TRUE(SearchTexts::store(table, QStringLiteral("água")));
    EXPECT_EQ(f.rememberedTexts(), (QStringList{"luz", "água"}));
}
