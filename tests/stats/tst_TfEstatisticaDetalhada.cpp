#include "kit/chart/widgets/BarChartView.h"
#include "stats/PageDriver.h"
#include "stats/StatsQuery.h"
#include "stats/StatsTexts.h"
#include "stats/widgets/TfEstatisticaDetalhada.h"

#include <QComboBox>
#include <QGroupBox>
#include <gtest/gtest.h>

using stats::StatsTexts;
using stats::TfEstatisticaDetalhada;

namespace {

const QString Empty = QStringLiteral("[-----]");

QString amount(const char* text)
{
    return StatsFixture::money(text).format();
}

struct DetailDriver : PageDriver<TfEstatisticaDetalhada>
{
    using PageDriver::PageDriver;

    QComboBox* categories() const { return child<QComboBox>("LMDComboBoxCat"); }
    QComboBox* rubrics() const { return child<QComboBox>("LMDComboBoxRub"); }
    // Picks a list entry by typing its first letters into the closed list, as a user does.
    void pick(QComboBox* list, const QString& name)
    {
        // Keys typed within the keyboard's input interval continue the last search.
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        list->setFocus();
        typeText(list, name);
        ASSERT_EQ(list->currentText(), name);
    }
    void choose(const QString& category, const QString& rubric, int year)
    {
        pick(categories(), category);
        if (!rubric.isEmpty())
            pick(rubrics(), rubric);
        chooseYear(year);
    }
    QStringList figures() const
    {
        QStringList out;
        for (const char* label : {"lblTotal", "lblSoma", "lblMedia", "lblValorMax", "lblValorMaxEm",
                                  "lblValorMin", "lblValorMinEm"})
            out << text(label);
        return out;
    }
    bool shown(const char* panel) const { return child<QGroupBox>(panel)->isVisible(); }
    int bars(const char* chart) const { return child<kit::BarChartView>(chart)->data().count(); }
};

QStringList empties()
{
    return QStringList(7, Empty);
}

} // namespace

// Each category once, in table order, none chosen; choosing one lists its rubrics and clears the
// figures until a year is chosen again.
TEST(TfEstatisticaDetalhada, PickListsFollowTheCatalogue)
{
    DetailDriver p;
    p.open();
    EXPECT_EQ(p.categories()->count(), 13);
    EXPECT_EQ(p.categories()->currentIndex(), -1);
    EXPECT_EQ(p.rubrics()->count(), 0);
    EXPECT_EQ(p.figures(), empties());
    EXPECT_EQ(p.text("JvlblYear"), QStringLiteral("Ano"));
    EXPECT_EQ(p.page->LMDStrList(), QStringList{"Ano"});
    p.pick(p.categories(), QStringLiteral("Rendimentos"));
    EXPECT_EQ(p.text("lblCategoria"), QStringLiteral("Rendimentos"));
    const QStringList incomes{QString::fromUtf8("Aposentação"),
                              "Juros de aplicações",
                              QString::fromUtf8("Pensão de alimentos"),
                              QString::fromUtf8("Pensão de viuvez"),
                              "Vencimento",
                              "Outros rendimentos"};
    QStringList listed;
    for (int i = 0; i < p.rubrics()->count(); ++i)
        listed << p.rubrics()->itemText(i);
    EXPECT_EQ(listed, incomes);
    EXPECT_EQ(p.rubrics()->currentIndex(), -1);
    p.page->hide();
    p.open();
    EXPECT_EQ(p.categories()->count(), 13);
    EXPECT_EQ(p.categories()->currentText(), QStringLiteral("Rendimentos"));
}

// The income category is measured by its receita and shown in the income chart; any other by its
// despesa in the expense chart. The average is rounded once to the cent.
TEST(TfEstatisticaDetalhada, FiguresOfIncomesAndExpenses)
{
    DetailDriver p;
    p.f.add("2024-01-25", 10, 45, "1500", "", QStringLiteral("Salário"));
    p.f.add("2024-02-25", 10, 45, "1500.01", "", QStringLiteral("Salário"));
    p.f.add("2024-03-25", 10, 45, "1500", "", QStringLiteral("Salário"));
    p.f.add("2023-12-25", 10, 45, "9999", "", QStringLiteral("Salário antigo"));
    p.f.add("2024-03-01", 6, 25, "", "80", QStringLiteral("Luz"));
    p.f.add("2024-04-01", 6, 25, "", "40.2", QStringLiteral("Luz"));
    p.open();
    p.choose(QStringLiteral("Rendimentos"), QStringLiteral("Vencimento"), 2024);
    EXPECT_EQ(p.figures(), (QStringList{"3", amount("4500.01"), amount("1500"), amount("1500.01"),
                                        StatsTexts::date(QDate(2024, 2, 25)), amount("1500"),
                                        StatsTexts::date(QDate(2024, 1, 25))}));
    EXPECT_EQ(p.text("JvlblYear"), QStringLiteral("Ano 2024"));
    EXPECT_TRUE(p.shown("LMDGroupBoxDBChartRec"));
    EXPECT_FALSE(p.shown("LMDGroupBoxDBChartDesp"));
    EXPECT_EQ(p.bars("DBChartRec"), 3);
    p.choose(QString::fromUtf8("Habitação"), QStringLiteral("Electricidade"), 2024);
    EXPECT_EQ(p.figures(), (QStringList{"2", amount("120.2"), amount("60.1"), amount("80"),
                                        StatsTexts::date(QDate(2024, 3, 1)), amount("40.2"),
                                        StatsTexts::date(QDate(2024, 4, 1))}));
    EXPECT_TRUE(p.shown("LMDGroupBoxDBChartDesp"));
    EXPECT_FALSE(p.shown("LMDGroupBoxDBChartRec"));
    p.pick(p.categories(), QStringLiteral("Lazer"));
    EXPECT_EQ(p.figures(), empties());
    EXPECT_FALSE(p.shown("LMDGroupBoxDBChartDesp"));
    EXPECT_EQ(p.boxes->count(), 0);
}

TEST(TfEstatisticaDetalhada, NothingToShow)
{
    struct Case
    {
        const char* name;
        QString category;
        QString rubric;
    } const cases[] = {
        {"no category, no rubric", {}, {}},
        {"no rubric", QString::fromUtf8("Habitação"), {}},
        {"no movements", QString::fromUtf8("Habitação"), QStringLiteral("Mobília")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DetailDriver p;
        p.f.add("2024-03-01", 6, 25, "", "80", QStringLiteral("Luz"));
        p.open();
        if (!c.category.isEmpty())
            p.pick(p.categories(), c.category);
        if (!c.rubric.isEmpty())
            p.pick(p.rubrics(), c.rubric);
        p.chooseYear(2024);
        EXPECT_EQ(p.figures(), empties());
        EXPECT_FALSE(p.child<QLabel>("JvlblYear")->isVisible());
        EXPECT_EQ(p.text("JvlblYear"), Empty);
        EXPECT_FALSE(p.shown("LMDGroupBoxDBChartDesp"));
        EXPECT_FALSE(p.shown("LMDGroupBoxDBChartRec"));
        EXPECT_EQ(p.boxes->count(), 0);
    }
}

// Expenses of zero are counted: the average and the smallest are zero, the smallest dated by the
// first of them, and the largest shows empty. Amounts of two hundred million and more have a
// smallest like any others, set by the first row.
TEST(TfEstatisticaDetalhada, ZeroAndHugeAmounts)
{
    DetailDriver p;
    p.f.add("2024-05-02", 13, 57, "", "0", QStringLiteral("Passe oferecido"));
    p.f.add("2024-05-01", 13, 57, "", "0", QStringLiteral("Passe oferecido"));
    p.f.add("2024-06-01", 13, 56, "", "300000000", QStringLiteral("Comboio de ouro"));
    p.f.add("2024-06-02", 13, 56, "", "250000000", QStringLiteral("Comboio de prata"));
    p.open();
    p.choose(QStringLiteral("Transportes"), QStringLiteral("Metro"), 2024);
    const QStringList zeros = p.figures();
    EXPECT_EQ(zeros.mid(0, 3), (QStringList{"2", amount("0"), amount("0")}));
    EXPECT_EQ(zeros.mid(3, 2), (QStringList{Empty, Empty}));
    EXPECT_EQ(zeros[5], amount("0"));
    EXPECT_TRUE(zeros[6] == StatsTexts::date(QDate(2024, 5, 2)) ||
                zeros[6] == StatsTexts::date(QDate(2024, 5, 1)));
    p.choose(QStringLiteral("Transportes"), QStringLiteral("Comboio"), 2024);
    EXPECT_EQ(p.figures(), (QStringList{"2", amount("550000000"), amount("275000000"), amount("300000000"),
                                        StatsTexts::date(QDate(2024, 6, 1)), amount("250000000"),
                                        StatsTexts::date(QDate(2024, 6, 2))}));
}

// Names are looked up whole: the German rubric "Gas" is not "Gastronomie".
TEST(TfEstatisticaDetalhada, RubricIsFoundByItsWholeName)
{
    DetailDriver p(kit::Language::German);
    p.f.add("2024-02-01", 6, 27, "", "45", QStringLiteral("Gasrechnung"));
    p.f.add("2024-02-02", 1, 3, "", "99", QStringLiteral("Restaurant"));
    p.open();
    p.choose(QStringLiteral("Wohnen"), QStringLiteral("Gas"), 2024);
    EXPECT_EQ(p.text("lblTotal"), QStringLiteral("1"));
    EXPECT_EQ(p.text("lblSoma"), amount("45"));
}

// An edit left pending in the shared query is written first; one the store refuses stays pending
// and the page shows nothing new.
TEST(TfEstatisticaDetalhada, PendingEditIsWrittenFirstOrNothingChanges)
{
    DetailDriver p;
    p.f.add("1900-01-01", 10, 46, "100", "", QStringLiteral("Saldo inicial"));
    p.f.add("2024-03-01", 6, 25, "", "80", QStringLiteral("Luz"));
    p.open();
    kit::DataSet& query = p.f.query();
    stats::StatsQuery::year(2024).reload(query);
    query.edit();
    query.setValue(QStringLiteral("despesa"), QStringLiteral("90"));
    p.choose(QString::fromUtf8("Habitação"), QStringLiteral("Electricidade"), 2024);
    EXPECT_EQ(p.text("lblSoma"), amount("90"));
    query.edit();
    query.setValue(QStringLiteral("descricao"), QStringLiteral("boom"));
    p.chooseYear(2023);
    ASSERT_EQ(p.boxes->count(), 1);
    EXPECT_EQ(query.state(), kit::DataSet::State::Edit);
    EXPECT_EQ(p.text("lblSoma"), amount("90"));
}
