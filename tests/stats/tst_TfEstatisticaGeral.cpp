/*
 * Drives the general statistics page through GeneralDriver. GeneralDriver adds to PageDriver a
 * captured print service, keyboard entry into the search box and date fields, and readers for the
 * income and expense label rows. Each test fills the driver's fixture with f.add or raw inserts,
 * opens the page, chooses a year, then searches or prints. Results are read back from labels,
 * group titles, chart bar counts, recorded dialogs and recorded print calls. The fixture's query
 * is shared with the page, so several tests leave an edit pending in it and check whether choosing
 * a year writes it first or, when refused, leaves page and query as they were.
 */
#include "kit/chart/widgets/BarChartView.h"
#include "stats/PageDriver.h"
#include "stats/StatsTexts.h"
#include "stats/widgets/TfEstatisticaGeral.h"
#include "support/RealStyle.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>
#include <gtest/gtest.h>
#include <limits>

using stats::StatsTexts;
using stats::TfEstatisticaGeral;

namespace {

// The text a figure label shows when it holds no value.
const QString Empty = QStringLiteral("[-----]");

kit::Currency money(const char* text)
{
    return StatsFixture::money(text);
}

QString amount(const char* text)
{
    return money(text).format();
}

struct GeneralDriver : PageDriver<TfEstatisticaGeral>
{
    // One call to the print service, keeping the statement lines and bound parameters so tests
    // compare them instead of printing.
    struct Printed
    {
        QStringList statement;
        QVariantMap parameters;
    };
    QList<Printed> printed;

    TfEstatisticaGeral& open()
    {
        // When the driver creates the page, the print service is set before PageDriver::open shows
        // it, so every printout of that page lands in printed; a page a test built itself is
        // reused as it is.
        if (!page) {
            page = std::make_unique<TfEstatisticaGeral>(f.module());
            page->setPrintService([this](const QStringList& statement, const QVariantMap& parameters) {
                printed.append({statement, parameters});
            });
        }
        return PageDriver::open();
    }
    QComboBox* textBox() const { return child<QComboBox>("JvComboBox"); }
    void type(const QString& text)
    {
        // Select all then Backspace clears the field by keyboard, so the page sees the same edits
        // a user makes; with an empty text the field is simply left empty.
        textBox()->lineEdit()->selectAll();
        QTest::keyClick(textBox()->lineEdit(), Qt::Key_Backspace);
        typeText(textBox()->lineEdit(), text);
    }
    void typeDate(const char* field, const QString& text)
    {
        auto* edit = child<QLineEdit>(field);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        typeText(edit, text);
    }
    QString title(const char* panel) const { return child<QGroupBox>(panel)->title(); }
    // Reads the labels in the order given, which is the order the expected lists are written in.
    QStringList values(std::initializer_list<const char*> labels) const
    {
        QStringList out;
        for (const char* label : labels)
            out << text(label);
        return out;
    }
    QStringList incomeRows() const
    {
        // Order: count, sum, average, largest, its date, smallest, its date.
        return values({"lblTotalReceitas", "lblSomaReceitas", "lblMediaReceitas", "lblMaxReceitas",
                       "lblMaxEmReceitas", "lblMinReceitas", "lblMinEmReceitas"});
    }
    QStringList expenseRows() const
    {
        return values({"lblTotalDespesas", "lblSomaDespesas", "lblMediaDespesas", "lblMaxDespesas",
                       "lblMaxEmDespesas", "lblMinDespesas", "lblMinEmDespesas"});
    }
    int bars(const char* chart) const { return child<kit::BarChartView>(chart)->data().count(); }
};

QStringList empties(int count = 7)
{
    return QStringList(count, Empty);
}

} // namespace

TEST(TfEstatisticaGeral, FirstShowingResetsTheCaptionsAndListsTheRememberedTexts)
{
    // Two remembered texts are inserted before the page exists, so the first showing has to load
    // them into the search box.
    GeneralDriver p;
    p.f.exec(QStringLiteral("insert into ProcuraTexto (descricao) values ('Luz'), ('Água')"));
    // The page is built here without a print service so its captions can be read before the first
    // showing; open below reuses this page.
    TfEstatisticaGeral& page = *(p.page = std::make_unique<TfEstatisticaGeral>(p.f.module()));
    // Before the first showing the title still ends in ": ", which the showing removes.
    EXPECT_EQ(p.title("JvGroupBoxDepositos"), QStringLiteral("Receitas: "));
    p.open();
    EXPECT_EQ(p.title("JvGroupBoxDepositos"), QStringLiteral("Receitas"));
    EXPECT_EQ(p.title("JvGroupBoxLevantamentos"), QStringLiteral("Despesas"));
    EXPECT_EQ(p.title("JvGroupBoxRelatorio"), QString::fromUtf8("Relatório de pesquisa"));
    EXPECT_EQ(p.incomeRows(), empties());
    EXPECT_EQ(p.expenseRows(), empties());
    EXPECT_EQ(p.text("JvlblYear"), QStringLiteral("Ano"));
    EXPECT_EQ(p.textBox()->count(), 2);
    EXPECT_EQ(p.textBox()->itemText(1), QString::fromUtf8("Água"));
    // No year is chosen and the query is not loaded yet, which is why every figure shows empty.
    EXPECT_FALSE(p.years()->chosenYear());
    EXPECT_EQ(p.years()->years().size(), 18);
    // The from-date field starts at today's date in dd/MM/yyyy form.
    EXPECT_EQ(p.child<QLineEdit>("JvDateEditDe")->text(), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_FALSE(p.f.query().isActive());
    EXPECT_EQ(page.LMDStrList().size(), 13);
    EXPECT_EQ(p.boxes->count(), 0);
}

// Both bounds of the year count, only amounts above zero add, whatever the category; the balance
// is red below zero and black at zero and above, as drawn under the program's style sheet.
TEST(TfEstatisticaGeral, YearTotals)
{
    // The balance colour comes from the program's style sheet, so the sheet must be applied for
    // the red check below to mean anything.
    RealStyle style;
    ASSERT_TRUE(style.applied());
    struct Movement
    {
        const char* date;
        int category;
        const char* receita;
        const char* despesa;
    };
    struct Case
    {
        const char* name;
        std::vector<Movement> movements;
        const char* income;
        const char* expense;
        const char* balance;
        bool red;
        int bars;
    } const cases[] = {
        {"empty year", {{"2023-06-01", 1, "100", ""}}, "0", "0", "0", false, 0},
        {"bounds included",
         {{"2023-12-31", 10, "1000", ""},
          {"2024-01-01", 10, "100", ""},
          {"2024-12-31", 1, "", "30.5"},
          {"2024-12-31 18:00:00", 3, "", "10"},
          {"2025-01-01", 1, "", "999"}},
         "100",
         "40.5",
         "59.5",
         false,
         3},
        {"negatives and zeros add nothing",
         {{"2024-02-01", 10, "-50", ""},
          {"2024-02-02", 1, "", "-20"},
          {"2024-02-03", 1, "0", "0"},
          {"2024-02-04", 1, "5", "15"}},
         "5",
         "15",
         "-10",
         true,
         4},
        {"zero balance is black",
         {{"2024-03-01", 10, "20", ""}, {"2024-03-02", 2, "", "20"}},
         "20",
         "20",
         "0",
         false,
         2},
    };
    // Traced, 'bounds included': the 2023-12-31 and 2025-01-01 rows fall outside and 2024-12-31
    // counts also at 18:00, so income 100, expense 30.5 + 10 = 40.5, balance 59.5, three bars.
    // 'Negatives and zeros': only 5 and 15 are above zero, so the balance is 5 - 15 = -10 and
    // drawn red.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh driver and fixture for each case, so no movement from an earlier case is
        // counted.
        GeneralDriver p;
        for (const Movement& m : c.movements)
            p.f.add(QString::fromLatin1(m.date), m.category, 1, m.receita, m.despesa);
        p.open();
        p.chooseYear(2024);
        EXPECT_EQ(p.values({"lblTotalRecAno", "lblTotalDespAno", "lblSaldoAno"}),
                  (QStringList{amount(c.income), amount(c.expense), amount(c.balance)}));
        EXPECT_TRUE(p.child<QLabel>("lblSaldoAno")->isVisible());
        // The case's red flag is compared with whether redPixels finds any red in the balance
        // label.
        EXPECT_EQ(redPixels(p.child("lblSaldoAno")) > 0, c.red);
        EXPECT_EQ(p.text("JvlblYear"), QStringLiteral("Ano 2024"));
        // Choosing a year also fills the period fields with its first and last day.
        EXPECT_EQ(p.child<QLineEdit>("JvDateEditDe")->text(), QStringLiteral("01/01/2024"));
        EXPECT_EQ(p.child<QLineEdit>("JvDateEditAte")->text(), QStringLiteral("31/12/2024"));
        // Each chart gets one bar per movement of the year, whatever its amount: four bars in the
        // negatives case, none in the empty year.
        EXPECT_EQ(p.bars("DBChart1"), c.bars);
        EXPECT_EQ(p.bars("DBChart2"), c.bars);
        EXPECT_EQ(p.boxes->count(), 0);
    }
}

// The year options keep the eighteen years and add the account's others; the keyboard chooses too.
TEST(TfEstatisticaGeral, OlderYearsAreOfferedAndChosenByKeys)
{
    GeneralDriver p;
    // A 1900 row exists, yet the test expects 2019 to be the first offered year.
    p.f.add("1900-01-01", 10, 46, "100", "", QStringLiteral("Saldo inicial"));
    p.f.add("2019-05-05", 10, 41, "70", "");
    p.f.add("2023-05-05", 10, 41, "30", "");
    p.open();
    EXPECT_EQ(p.years()->years().front(), 2019);
    QRadioButton* first = p.years()->option(2019);
    first->setFocus();
    // Space on the focused option chooses 2019 and keeps the focus there, so the arrow key below
    // is handled by that option.
    QTest::keyClick(first, Qt::Key_Space);
    EXPECT_EQ(p.text("lblTotalRecAno"), amount("70"));
    EXPECT_EQ(QApplication::focusWidget(), first);
    // The right arrow moves the choice to 2023, the next offered year after 2019, and the totals
    // follow it.
    QTest::keyClick(first, Qt::Key_Right);
    EXPECT_EQ(p.years()->chosenYear(), 2023);
    EXPECT_EQ(p.text("lblTotalRecAno"), amount("30"));
}

// A sum beyond what an amount holds is an error, never a wrapped negative.
TEST(TfEstatisticaGeral, OverflowingTotalIsAnErrorNotAWrappedAmount)
{
    GeneralDriver p;
    const auto most = QString::number(std::numeric_limits<std::int64_t>::max());
    // A raw insert puts two receitas of the largest 64-bit value into the table unchanged; their
    // sum cannot be held.
    p.f.exec(QStringLiteral("insert into conta (data, iCategoria, iRubrica, descricao, receita) values "
                            "('2024-01-01', 10, 41, 'a', %1), ('2024-01-02', 10, 41, 'b', %1)")
                 .arg(most));
    p.open();
    p.chooseYear(2024);
    ASSERT_EQ(p.boxes->count(), 1);
    EXPECT_EQ(p.boxes->requests()[0].kind, kit::DialogKind::Error);
    EXPECT_EQ(p.text("lblTotalRecAno"), Empty);
    // The failure ends the walk too, so the page is not left busy.
    EXPECT_FALSE(p.page->isBusy());
}

// The movements in two groups by category: the income category by its receita, any other by its
// despesa; a zero income counts and makes the smallest zero, which shows as empty.
TEST(TfEstatisticaGeral, ContainedSearchSplitsByCategory)
{
    GeneralDriver p;
    // Traced: category 10 rows form the income group, 0 and 40 giving count 2, sum 40, average 20,
    // largest 40 on 2024-02-10, and smallest 0 shown empty. The other 2024 rows containing luz in
    // any case are counted by despesa: 55.5, 20 and 55.5 give count 3, sum 131, average 131 / 3 =
    // 43.67. The largest is dated 2024-03-10 and the smallest is 20 on 2024-04-10. The 5 receita
    // of that row adds nothing, and neither the 2023 row nor the Água row matches.
    p.f.add("2024-01-10", 10, 46, "0", "", QStringLiteral("Luz reembolso"));
    p.f.add("2024-02-10", 10, 46, "40", "", QStringLiteral("luz acerto"));
    p.f.add("2024-03-10", 6, 25, "", "55.5", QStringLiteral("Conta da LUZ"));
    p.f.add("2024-04-10", 6, 25, "5", "20", QStringLiteral("Luz"));
    p.f.add("2024-05-10", 6, 25, "", "55.5", QStringLiteral("luz de maio"));
    p.f.add("2023-05-10", 6, 25, "", "999", QStringLiteral("Luz antiga"));
    p.f.add("2024-05-11", 6, 22, "", "7", QStringLiteral("Água"));
    p.open();
    p.chooseYear(2024);
    p.type(QStringLiteral("luz"));
    p.click("LMDsbContido");
    EXPECT_EQ(p.boxes->count(), 0);
    EXPECT_EQ(p.title("JvGroupBoxDepositos"), QStringLiteral("Receitas com o texto \"luz\" no Ano 2024: "));
    EXPECT_EQ(p.title("JvGroupBoxLevantamentos"),
              QStringLiteral("Despesas com o texto \"luz\" no Ano 2024: "));
    EXPECT_EQ(p.title("JvGroupBoxRelatorio"),
              QString::fromUtf8("Relatório de pesquisa com o texto \"luz\" : "));
    EXPECT_EQ(p.incomeRows(), (QStringList{"2", amount("40"), amount("20"), amount("40"),
                                           StatsTexts::date(QDate(2024, 2, 10)), Empty, Empty}));
    EXPECT_EQ(p.expenseRows(), (QStringList{"3", amount("131"), amount("43.67"), amount("55.5"),
                                            StatsTexts::date(QDate(2024, 3, 10)), amount("20"),
                                            StatsTexts::date(QDate(2024, 4, 10))}));
    // Five bars, one for each matched movement of both groups.
    EXPECT_EQ(p.bars("DBChart1"), 5);
    // A search leaves the year totals empty.
    EXPECT_EQ(p.text("lblTotalRecAno"), Empty);
}

// An isolated search matches the whole description regardless of case, so "luz" finds only "Luz";
// a search text with an apostrophe raises no box.
TEST(TfEstatisticaGeral, WholeTextSearchAndApostrophes)
{
    GeneralDriver p;
    p.f.add("2024-01-10", 6, 25, "", "10", QStringLiteral("Luz"));
    p.f.add("2024-01-11", 6, 25, "", "20", QStringLiteral("Luz de casa"));
    p.f.add("2024-01-12", 1, 3, "", "30", QStringLiteral("Almoço no O'Brien"));
    p.open();
    p.chooseYear(2024);
    p.type(QStringLiteral("luz"));
    p.click("LMDsbIsolado");
    EXPECT_EQ(p.text("lblTotalDespesas"), QStringLiteral("1"));
    // A group with no matches keeps an empty title and empty figures.
    EXPECT_EQ(p.title("JvGroupBoxDepositos"), QString());
    EXPECT_EQ(p.incomeRows(), empties());
    p.type(QStringLiteral("O'Brien"));
    p.click("LMDsbContido");
    EXPECT_EQ(p.boxes->count(), 0);
    EXPECT_EQ(p.text("lblSomaDespesas"), amount("30"));
}

TEST(TfEstatisticaGeral, SearchThatFindsNothingLeavesEverythingEmpty)
{
    GeneralDriver p;
    p.f.add("2024-01-10", 6, 25, "", "10", QStringLiteral("Luz"));
    p.open();
    p.chooseYear(2024);
    p.type(QStringLiteral("gás"));
    p.click("LMDsbContido");
    // With no match both group titles stay empty and the report group keeps its plain caption.
    EXPECT_EQ(p.title("JvGroupBoxDepositos"), QString());
    EXPECT_EQ(p.title("JvGroupBoxLevantamentos"), QString());
    EXPECT_EQ(p.title("JvGroupBoxRelatorio"), QString::fromUtf8("Relatório de pesquisa"));
    EXPECT_EQ(p.incomeRows() + p.expenseRows(), empties(14));
    EXPECT_EQ(p.bars("DBChart1") + p.bars("DBChart2"), 0);
}

// A missing text stops the search before anything is remembered; a missing year stops it after.
// A text that begins a remembered one adds nothing; a new one goes to the end of the list.
TEST(TfEstatisticaGeral, SearchTextsAreRememberedByThePrefixRule)
{
    GeneralDriver p;
    p.f.exec(QStringLiteral("insert into ProcuraTexto (descricao) values ('Electricidade')"));
    p.open();
    p.click("LMDsbContido");
    EXPECT_EQ(p.lastBox(), QStringLiteral("Digite ou seleccione o texto."));
    EXPECT_EQ(p.boxes->requests().back().caption, QString::fromUtf8("Atenção"));
    EXPECT_EQ(p.boxes->requests().back().kind, kit::DialogKind::Warning);
    p.type(QStringLiteral("Água"));
    p.click("LMDsbIsolado");
    EXPECT_EQ(p.lastBox(), QStringLiteral("Seleccione o ano."));
    // "Água" is remembered although the year was missing, and it goes after "Electricidade".
    EXPECT_EQ(p.f.rememberedTexts(), (QStringList{"Electricidade", QString::fromUtf8("Água")}));
    EXPECT_EQ(p.textBox()->currentText(), QString::fromUtf8("Água"));
    EXPECT_EQ(p.textBox()->count(), 2);
    p.chooseYear(2024);
    // "elec" begins the remembered "Electricidade" apart from case, so the list stays at two while
    // the box keeps the typed text.
    p.type(QStringLiteral("elec"));
    p.click("LMDsbContido");
    EXPECT_EQ(p.f.rememberedTexts().size(), 2);
    EXPECT_EQ(p.textBox()->currentText(), QStringLiteral("elec"));
}

// The printouts ask the movements report for the matches, with the text bound; they neither
// remember the text nor touch the figures.
TEST(TfEstatisticaGeral, YearPrintoutsGoToTheReportWithTheTextBound)
{
    GeneralDriver p;
    p.f.add("2024-01-10", 6, 25, "", "10", QStringLiteral("Luz"));
    p.open();
    // Without a year the contained printout only warns; then, with a year but no text, the
    // isolated one warns; these are the two boxes counted at the end.
    p.click("LMDsbImpContido");
    EXPECT_EQ(p.lastBox(), QStringLiteral("Seleccione o ano."));
    p.chooseYear(2024);
    p.click("LMDsbImpIsolado");
    EXPECT_EQ(p.lastBox(), QStringLiteral("Digite ou seleccione o texto."));
    const QString figures = p.text("lblTotalRecAno");
    p.type(QStringLiteral("O'Luz"));
    // The contained printout binds the text wrapped in %, the isolated one binds it as typed; the
    // apostrophe goes into the bound value, not into the statement lines.
    p.click("LMDsbImpContido");
    p.click("LMDsbImpIsolado");
    ASSERT_EQ(p.printed.size(), 2);
    // The year bounds are written into the statement as #dd/MM/yyyy# literals.
    const QStringList year{"select * from conta", "where data between #01/01/2024#", "and #31/12/2024#",
                           "and descricao like :texto"};
    EXPECT_EQ(p.printed[0].statement, year);
    EXPECT_EQ(p.printed[0].parameters.value("texto").toString(), QStringLiteral("%O'Luz%"));
    EXPECT_EQ(p.printed[1].parameters.value("texto").toString(), QStringLiteral("O'Luz"));
    EXPECT_TRUE(p.f.rememberedTexts().isEmpty());
    EXPECT_EQ(p.text("lblTotalRecAno"), figures);
    EXPECT_EQ(p.boxes->count(), 2);
}

// The period fields are read in their own format whatever the regional one; a field that holds
// no date stops the printout with its text; the second date before the first is told.
TEST(TfEstatisticaGeral, PeriodPrintout)
{
    // A month-first regional format shows that 05/03/2024 is still read as 5 March.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    GeneralDriver p;
    p.open();
    p.chooseYear(2024);
    p.type(QStringLiteral("luz"));
    struct Case
    {
        const char* from;
        const char* to;
        QStringList conditions; // empty: no report
        kit::DialogKind box;
        QString message;
    } const cases[] = {
        {"05/03/2024",
         "05/03/2024",
         {"where data >= #05/03/2024#", "and data <= #05/03/2024#", "and descricao like :texto"},
         {},
         {}},
        {"", "  ", {"where descricao like :texto"}, {}, {}},
        {"", "5/3/2024", {"where data <= #05/03/2024#", "and descricao like :texto"}, {}, {}},
        {"06/03/2024",
         "05/03/2024",
         {},
         kit::DialogKind::Warning,
         QString::fromUtf8(
             "Não é possível mostrar o relatório:\n\na 2ª data -- 05/03/2024\n\né anterior à 1ª -- "
             "06/03/2024")},
        {"31/02/2024",
         "05/03/2024",
         {},
         kit::DialogKind::Error,
         QString::fromUtf8("\"31/02/2024\" não é uma data válida.")},
        {"01/01/2024",
         "05/03/24",
         {},
         kit::DialogKind::Error,
         QString::fromUtf8("\"05/03/24\" não é uma data válida.")},
    };
    // Cases traced: equal dates give both bounds; two blank fields give only the text condition; a
    // blank start gives only the upper bound, with "5/3/2024" written as 05/03/2024. A start after
    // the end gives the out-of-order warning. 31/02/2024 and the two-digit year 05/03/24 are
    // errors quoting the field's text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from + std::string(" - ") + c.to);
        // The driver and page are shared by all cases, so each case starts with no recorded
        // printout or box.
        p.printed.clear();
        p.boxes->clear();
        p.typeDate("JvDateEditDe", QString::fromLatin1(c.from));
        p.typeDate("JvDateEditAte", QString::fromLatin1(c.to));
        p.click("LMDsbImpEntreDatas");
        if (c.conditions.isEmpty()) {
            EXPECT_TRUE(p.printed.isEmpty());
            ASSERT_EQ(p.boxes->count(), 1);
            EXPECT_EQ(p.boxes->requests()[0].kind, c.box);
            EXPECT_EQ(p.lastBox(), c.message);
            continue;
        }
        EXPECT_EQ(p.boxes->count(), 0);
        ASSERT_EQ(p.printed.size(), 1);
        EXPECT_EQ(p.printed[0].statement,
                  QStringList{"select * from conta"} + c.conditions + QStringList{"order by data,ID"});
        EXPECT_EQ(p.printed[0].parameters.value("texto").toString(), QStringLiteral("%luz%"));
    }
    QLocale::setDefault(QLocale::system());
}

TEST(TfEstatisticaGeral, PeriodPrintoutNeedsAYearAndAText)
{
    GeneralDriver p;
    p.open();
    p.type(QStringLiteral("luz"));
    p.click("LMDsbImpEntreDatas");
    EXPECT_EQ(p.lastBox(), QStringLiteral("Seleccione o ano."));
    p.chooseYear(2024);
    // With a year chosen, an emptied search box still blocks the period printout.
    p.type(QString());
    p.click("LMDsbImpEntreDatas");
    EXPECT_EQ(p.lastBox(), QStringLiteral("Digite ou seleccione o texto."));
    EXPECT_TRUE(p.printed.isEmpty());
}

// An amount changed on the movements page and still pending in the shared query is written before
// a year reloads the query, not dropped.
TEST(TfEstatisticaGeral, PendingEditOfTheMovementsPageIsWrittenFirst)
{
    GeneralDriver p;
    p.f.add("1900-01-01", 10, 46, "100", "", QStringLiteral("Saldo inicial"));
    p.f.add("2024-01-10", 6, 25, "", "10", QStringLiteral("Luz"));
    p.open();
    kit::DataSet& query = p.f.query();
    // The shared query is loaded for 2024 and left editing, with a new despesa of 12.5, as the
    // movements page could leave it.
    stats::StatsQuery::year(2024).reload(query);
    query.edit();
    query.setValue(QStringLiteral("despesa"), QVariant::fromValue(money("12.5")));
    p.chooseYear(2024);
    EXPECT_EQ(p.boxes->count(), 0);
    // 12.5 and not the stored 10: the pending edit was written before the year reloaded the query,
    // which is now back in browse state.
    EXPECT_EQ(p.text("lblTotalDespAno"), amount("12.5"));
    EXPECT_EQ(query.state(), kit::DataSet::State::Browse);
}

// When the store refuses the pending edit, the error is shown and nothing changes: the edit stays
// pending and the page keeps the year it showed.
TEST(TfEstatisticaGeral, RefusedPendingEditChangesNothing)
{
    GeneralDriver p;
    p.f.add("1900-01-01", 10, 46, "100", "", QStringLiteral("Saldo inicial"));
    p.f.add("2023-01-10", 6, 25, "", "10", QStringLiteral("Luz"));
    p.f.add("2024-01-10", 6, 25, "", "20", QStringLiteral("Gás"));
    p.open();
    p.chooseYear(2023);
    kit::DataSet& query = p.f.query();
    query.edit();
    // A description the fixture's store refuses, as the box text checked below shows.
    query.setValue(QStringLiteral("descricao"), QStringLiteral("boom"));
    p.chooseYear(2024);
    ASSERT_EQ(p.boxes->count(), 1);
    EXPECT_TRUE(p.lastBox().contains(QStringLiteral("the store refused the movement")))
        << p.lastBox().toStdString();
    EXPECT_EQ(query.state(), kit::DataSet::State::Edit);
    EXPECT_EQ(query.value(QStringLiteral("descricao")).toString(), QStringLiteral("boom"));
    // The choice stays at 2023 and its figures stay, so page and query still agree.
    EXPECT_EQ(p.years()->chosenYear(), 2023);
    EXPECT_EQ(p.text("lblTotalDespAno"), amount("10"));
    // A search while the edit is still pending leaves the query editing and the figures as they
    // were.
    p.type(QStringLiteral("Luz"));
    p.click("LMDsbContido");
    EXPECT_EQ(query.state(), kit::DataSet::State::Edit);
    EXPECT_EQ(p.text("lblTotalDespAno"), amount("10"));
}

// A walk over the year shows its progress and lets nothing else start on the page meanwhile.
TEST(TfEstatisticaGeral, WalkShowsProgressAndHoldsThePage)
{
    GeneralDriver p;
    // 28 movements of 1 in February 2024 make the year's expense total 28.
    for (int day = 1; day <= 28; ++day)
        p.f.add(QStringLiteral("2024-02-%1").arg(day, 2, 10, QLatin1Char('0')), 6, 25, "", "1");
    TfEstatisticaGeral& page = p.open();
    page.setEventServiceInterval(0);
    bool seen = false;
    QObject::connect(&p.f.module().busyState(), &kit::BusyState::busyChanged, &page, [&](bool busy) {
        // The check runs from a zero-delay timer and first tests isBusy, so it only asserts if
        // events are handled while the walk is still going; seen records that it did, once.
        if (busy)
            QTimer::singleShot(0, &page, [&] {
                if (!page.isBusy() || seen)
                    return;
                seen = true;
                EXPECT_TRUE(p.child<QProgressBar>("JvProgressBar")->isVisible());
                EXPECT_FALSE(p.years()->isEnabled());
                EXPECT_FALSE(p.child<QGroupBox>("JvGroupBoxRelatorio")->isEnabled());
            });
    });
    p.chooseYear(2024);
    // True only if the timer ran while the page was busy.
    EXPECT_TRUE(seen);
    EXPECT_FALSE(page.isBusy());
    EXPECT_FALSE(p.child<QProgressBar>("JvProgressBar")->isVisible());
    EXPECT_TRUE(p.years()->isEnabled());
    EXPECT_EQ(p.text("lblTotalDespAno"), amount("28"));
}
