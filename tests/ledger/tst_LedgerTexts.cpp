/*
 * Checks the ledger's fixed texts: the Portuguese message list, the progress caption with its
 * clamped percentage, the elapsed-time text, the delete question, search and totals messages, and
 * how search text becomes a LIKE pattern. Amounts come from kit::ParseAmount and are dereferenced,
 * so each literal here must parse. Money is formatted through the same locale as the text under
 * test, so the expectations do not depend on the machine's format.
 */
#include "ledger/LedgerMessages.h"
#include "ledger/LedgerTexts.h"
#include "ledger/MovementSearch.h"

#include <gtest/gtest.h>

using kit::Currency;
using ledger::LedgerTexts;

namespace {
Currency money(const char* text)
{
    return *kit::ParseAmount(QString::fromUtf8(text));
}
} // namespace

TEST(LedgerMessages, ListHoldsEveryEntryInPortuguese)
{
    // Spot-checks entries by index, so a reordered list fails even if the count still holds.
    const QStringList list = ledger::LedgerMessages::list();
    ASSERT_EQ(list.size(), 36);
    EXPECT_EQ(list[0], QString::fromUtf8("Com alterações"));
    EXPECT_EQ(list[8], QString::fromUtf8("Ocorreu um erro ="));
    EXPECT_EQ(list[31], QString::fromUtf8("Tempo"));
    EXPECT_EQ(list[35], QString::fromUtf8("Não precisa de actualizar o saldo desde o início."));
}

TEST(LedgerTexts, ProgressCaption)
{
    struct Case
    {
        qint64 position, maximum;
        const char* caption;
    };
    // 2 of 5 is 40%. 1 of 3 shows 33%, which drops the fraction. 7 of 5 is capped at 100%. A range
    // of 0 or −4 is taken as 1, giving 0/1 = 0% and 1/1 = 100%.
    const Case cases[] = {
        {2, 5, "A processar, 40% concluído"},   {1, 3, "A processar, 33% concluído"},
        {7, 5, "A processar, 100% concluído"}, // more rows than the range: stays full
        {0, 0, "A processar, 0% concluído"},   // a range below 1 is taken as 1
        {1, -4, "A processar, 100% concluído"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LedgerTexts::progressCaption(c.position, c.maximum), QString::fromUtf8(c.caption));
}

TEST(LedgerTexts, ChronoReadsAsTimeOfDay)
{
    // 65 000 ms is 1 min 5 s. 999 ms shows 00s, so partial seconds are dropped, not rounded.
    EXPECT_EQ(LedgerTexts::chronoText(65'000), QStringLiteral("Tempo -> 00h 01m 05s"));
    EXPECT_EQ(LedgerTexts::chronoText(999), QStringLiteral("Tempo -> 00h 00m 00s"));
    EXPECT_EQ(LedgerTexts::chronoText((3 * 3600 + 7 * 60 + 9) * 1000LL),
              QStringLiteral("Tempo -> 03h 07m 09s"));
}

TEST(LedgerTexts, DeleteQuestionNamesIncomeElseExpenseElseZero)
{
    // Income wins when it is non-zero, otherwise expense, otherwise zero.
    EXPECT_EQ(LedgerTexts::deletionAmount(money("12.5"), money("3")), money("12.5"));
    EXPECT_EQ(LedgerTexts::deletionAmount(Currency(), money("3")), money("3"));
    EXPECT_EQ(LedgerTexts::deletionAmount(Currency(), Currency()), Currency());
    const QLocale pt(QLocale::Portuguese, QLocale::Portugal);
    const QString text = LedgerTexts::deleteQuestion(QStringLiteral("Luz"), Currency(), pt);
    EXPECT_EQ(text, QString::fromUtf8("Eliminar a referência \"Luz\"\n\nno montante de ") +
                        Currency().format(pt) + QStringLiteral(" ?"));
}

TEST(LedgerTexts, SearchResultAndTotals)
{
    EXPECT_EQ(LedgerTexts::searchResult(3, QStringLiteral("luz")),
              QString::fromUtf8("Resultado da pesquisa:\nencontrado(s) 3 registos com o texto\n luz\n\n"
                                "Para ver de novo TODOS os movimentos, clique no botão \"Ver todos\"."));
    const QLocale c = QLocale::c();
    // The balance shown is income minus expense: 100 − 120.5 = −20.5.
    const QString totals = LedgerTexts::totals(5, money("100"), money("120.5"), c);
    EXPECT_EQ(totals, QString::fromUtf8("Número de movimentos registados: 5 ;\n\nTotal de Entradas: ") +
                          money("100").format(c) + QString::fromUtf8(" ;\n\nTotal de Saídas: ") +
                          money("120.5").format(c) + QStringLiteral(" ;\n\nSaldo: ") +
                          money("-20.5").format(c) + QStringLiteral(" ."));
}

TEST(MovementSearch, PatternEscapesWildcards)
{
    struct Case
    {
        const char* text;
        const char* pattern;
    };
    // Backslash is the escape: %, _, [ and the backslash itself get one. A closing bracket, the
    // quote and spaces are left alone. The whole text is wrapped in % for a contains match.
    const Case cases[] = {
        {"luz", "%luz%"},       {"50%", "%50\\%%"}, {"a_b", "%a\\_b%"},     {"d'Água", "%d'Água%"},
        {"c:\\x", "%c:\\\\x%"}, {" ", "% %"},       {"[a-z]", "%\\[a-z]%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ledger::MovementSearch::pattern(QString::fromUtf8(c.text)), QString::fromUtf8(c.pattern))
            << c.text;
}
