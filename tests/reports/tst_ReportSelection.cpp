/*
 * Tests how the report selection turns the user's choices into a report request, or into the
 * message box that refuses it. The selection reads the open category and rubric datasets and a
 * locale for dates. check() returns either a Refusal or a ReportRequest, which holds the statement
 * lines, the bound keys and the title. Some tests run that request through the report itself to
 * see which movements it gives and in what order.
 */
#include "ReportsFixture.h"
#include "kit/data/DataSet.h"
#include "kit/data/Database.h"
#include "kit/language/LanguageDispatcher.h"
#include "reports/RelatoriosMessages.h"
#include "reports/ReportSelection.h"
#include "reports/TfRegistos.h"
#include "store/Catalogue.h"
#include "store/JetLexer.h"

#include <gtest/gtest.h>

using reports::ReportRequest;
using reports::ReportSelection;
using Type = ReportSelection::Type;

namespace {

// Dates are read in this locale's day/month/four-digit-year format unless a test passes another
// locale.
const QLocale Portugal(QLocale::Portuguese, QLocale::Portugal);

struct Selection
{
    ReportsFixture f;
    Selection()
    {
        // Both catalogue datasets are opened here, because the selection looks category and rubric
        // names up in them.
        f.module().ADOCategories->open();
        f.module().ADOItems->open();
    }
    ReportSelection selection(const QLocale& locale = Portugal)
    {
        return ReportSelection(*f.module().ADOCategories, *f.module().ADOItems, locale);
    }
};

// These choices pass every check; each refusal case changes just one thing in them.
ReportSelection::Choices complete()
{
    ReportSelection::Choices c;
    c.type = Type::ByDate;
    c.category = QStringLiteral("Saúde");
    c.rubric = QStringLiteral("Medicamentos");
    c.ascending = true;
    c.fromText = QStringLiteral("01/03/2024");
    c.untilText = QStringLiteral("31/03/2024");
    return c;
}

// The IDs of the movements the request's report holds, in its order.
QList<qint64> reportIds(ReportsFixture& f, const ReportRequest& request)
{
    // The report runs the request's statement with its parameters, and the ID of every row is read
    // in the order given.
    reports::TfRegistos report(f.module());
    report.replaceStatement(request.statement, request.parameters);
    QList<qint64> ids;
    for (int row = 0; row < report.qryRegistos->recordCount(); ++row)
        ids << report.qryRegistos->valueAt(row, report.qryRegistos->fieldIndex(QStringLiteral("ID")))
                   .toLongLong();
    return ids;
}

} // namespace

// Each check ends the request with its own box, in the order the user meets them; the first
// failing one is the one shown.
TEST(ReportSelection, EveryCheckRefusesWithItsBox)
{
    Selection s;
    const ReportSelection selection = s.selection();
    const struct
    {
        const char* why;
        std::function<void(ReportSelection::Choices&)> change;
        const char* caption;
        const char* text;
    } cases[] = {
        {"no type",
         [](auto& c) {
             // The category is cleared too, yet the type box is the one shown, because the type is
             // checked first.
             c.type.reset();
             c.category.clear();
         },
         "Informação", "Escolha o relatório por DATA ou por DESCRIÇÃO."},
        {"no category",
         [](auto& c) {
             c.category.clear();
             c.rubric.clear();
         },
         "Atenção", "Seleccione a categoria e a rubrica."},
        {"a category but no rubric", [](auto& c) { c.rubric.clear(); }, "Atenção",
         "Seleccione a categoria e a rubrica."},
        {"a name the catalogue does not hold", [](auto& c) { c.rubric = QStringLiteral("Medica"); },
         "Atenção", "Seleccione a categoria e a rubrica."},
        {"both orders unchecked", [](auto& c) { c.ascending = false; }, "Atenção",
         "Defina se pretende por ordem crescente ou decrescente."},
        {"no order and a bad date",
         [](auto& c) {
             // The date is bad as well, but the order message is shown, so the order is checked
             // before the dates.
             c.ascending = false;
             c.fromText = QStringLiteral("x");
         },
         "Atenção", "Defina se pretende por ordem crescente ou decrescente."},
        {"an impossible From date", [](auto& c) { c.fromText = QStringLiteral("31/02/2024"); }, "Atenção",
         "31/02/2024 : Esta data não está correcta."},
        {"a two-digit year", [](auto& c) { c.untilText = QStringLiteral("31/03/24"); }, "Atenção",
         "31/03/24 : Esta data não está correcta."},
        {"From after Until", [](auto& c) { c.fromText = QStringLiteral("02/04/2024"); }, "Atenção",
         "Não é possível mostrar o relatório:\n\na 2ª data -- 31/03/2024\n\né anterior à 1ª -- 02/04/2024"},
    };
    for (const auto& c : cases) {
        ReportSelection::Choices choices = complete();
        c.change(choices);
        // The outcome must hold a Refusal; the caption and text are compared exactly.
        const ReportSelection::Outcome outcome = selection.check(choices);
        const auto* refused = std::get_if<ReportSelection::Refusal>(&outcome);
        ASSERT_NE(refused, nullptr) << c.why;
        EXPECT_EQ(refused->caption.toStdString(), c.caption) << c.why;
        EXPECT_EQ(refused->text.toStdString(), c.text) << c.why;
    }
}

// The request: the six lines of the query, the keys as parameters (whole names compared, so the
// German "Gas" is not "Gastronomie"), and the title of its type.
TEST(ReportSelection, TheQueryOrderingAndTitle)
{
    Selection s;
    ReportSelection::Choices choices = complete();
    choices.type = Type::ByDescription;
    choices.ascending = false;
    choices.descending = true;
    const ReportSelection::Outcome outcome = s.selection().check(choices);
    const auto* request = std::get_if<ReportRequest>(&outcome);
    ASSERT_NE(request, nullptr);
    // The dates are written into the statement as #dd/MM/yyyy# literals, while the category and
    // rubric keys are bound as :myCat and :myRub.
    EXPECT_EQ(request->statement.join(u'\n').toStdString(),
              "select * from conta\nwhere data >= #01/03/2024#\nand data <= #31/03/2024#\n"
              "and iCategoria = :myCat\nand iRubrica = :myRub\norder by descricao DESC,ID DESC");
    // In the seed catalogue, Saúde has key 11 and Medicamentos has key 49.
    EXPECT_EQ(request->parameters.value(QStringLiteral("myCat")).toInt(), 11);
    EXPECT_EQ(request->parameters.value(QStringLiteral("myRub")).toInt(), 49);
    EXPECT_EQ(request->title->toStdString(), "Movimentos da conta orrdenados por Descrição");

    const struct
    {
        Type type;
        bool ascending;
        const char* line;
        const char* title;
    } orders[] = {
        {Type::ByDate, true, "order by data ASC,ID", "Movimentos da conta ordenados por Data"},
        {Type::ByDate, false, "order by data DESC,ID DESC", "Movimentos da conta ordenados por Data"},
        {Type::ByDescription, true, "order by descricao ASC,ID",
         "Movimentos da conta orrdenados por Descrição"},
        {Type::ByDescription, false, "order by descricao DESC,ID DESC",
         "Movimentos da conta orrdenados por Descrição"},
    };
    for (const auto& o : orders) {
        // The ascending form ends in ",ID" with no ASC; the descending form puts DESC on both
        // columns.
        EXPECT_EQ(ReportSelection::orderLine(o.type, o.ascending).toStdString(), o.line);
        EXPECT_EQ(ReportSelection::title(o.type).toStdString(), o.title);
    }

    kit::DataSet& items = *s.f.module().ADOItems;
    items.close();
    // The rubric dataset is closed before these updates and reopened after them, so it reads the
    // new names. Rubric 3 becomes "Gastronomie" and rubric 27 becomes "Gas".
    s.f.module().ADOConClasses->exec(QStringLiteral("update Items set Item = 'Gastronomie' where PK = 3"));
    s.f.module().ADOConClasses->exec(QStringLiteral("update Items set Item = 'Gas' where PK = 27"));
    items.open();
    choices = complete();
    choices.category = QStringLiteral("Habitação");
    choices.rubric = QStringLiteral("Gas");
    const ReportSelection::Outcome gas = s.selection().check(choices);
    ASSERT_TRUE(std::holds_alternative<ReportRequest>(gas));
    // "Gas" must give key 27, not key 3, whose name only starts the same way.
    EXPECT_EQ(std::get<ReportRequest>(gas).parameters.value(QStringLiteral("myRub")).toInt(), 27);
}

// Dates are read as the fields show them in the user's regional format, four-digit years only.
TEST(ReportSelection, DatesAreReadInTheFieldsFormat)
{
    Selection s;
    const struct
    {
        // German reads day.month.year; the United States reads month/day/year, so "03/05/2024" is
        // 5 March. 2023 has no 29 February, a two-digit year is refused, and so is an empty text.
        QLocale locale;
        const char* text;
        QDate date;
    } cases[] = {
        {Portugal, "05/03/2024", QDate(2024, 3, 5)},
        {QLocale(QLocale::German, QLocale::Germany), "05.03.2024", QDate(2024, 3, 5)},
        {QLocale(QLocale::English, QLocale::UnitedStates), "03/05/2024", QDate(2024, 3, 5)},
        {Portugal, "29/02/2023", QDate()},
        {Portugal, "05/03/24", QDate()},
        {Portugal, "", QDate()},
    };
    for (const auto& c : cases) {
        const std::optional<QDate> read = s.selection(c.locale).readDate(QString::fromUtf8(c.text));
        // value_or(QDate()) lets an unread date compare equal to the invalid QDate.
        EXPECT_EQ(read.value_or(QDate()), c.date) << c.text << " " << c.locale.name().toStdString();
    }
    EXPECT_EQ(store::WriteJetDate(QDate(2024, 3, 5)).toStdString(), "#05/03/2024#");
}

// From and Until on the same day give that day's movements of the category and rubric, a time of
// day included; the bounds are inclusive.
TEST(ReportSelection, EqualDatesGiveThatDaysMovements)
{
    Selection s;
    // With the start record as ID 1, these rows get IDs 2 to 7. Only 3 ("manhã") and 4 ("tarde",
    // at 18:30) match both the day and the keys 11 and 49.
    s.f.add("2024-03-04", 11, 49, "véspera", "", "1");
    s.f.add("2024-03-05", 11, 49, "manhã", "", "2");
    s.f.add("2024-03-05 18:30:00", 11, 49, "tarde", "", "3");
    s.f.add("2024-03-05", 11, 48, "outra rubrica", "", "4");
    s.f.add("2024-03-05", 6, 49, "outra categoria", "", "5");
    s.f.add("2024-03-06", 11, 49, "dia seguinte", "", "6");
    ReportSelection::Choices choices = complete();
    choices.fromText = choices.untilText = QStringLiteral("05/03/2024");
    const ReportSelection::Outcome outcome = s.selection().check(choices);
    ASSERT_TRUE(std::holds_alternative<ReportRequest>(outcome));
    EXPECT_EQ(reportIds(s.f, std::get<ReportRequest>(outcome)), (QList<qint64>{3, 4}));
}

// By description the report follows the language's order of words, case and accents included,
// not the order of the bytes; ties keep the order of entry, reversed when descending.
TEST(ReportSelection, TheDescriptionOrderFollowsTheLanguage)
{
    const QLocale system;
    // The Portuguese default is in force only while the fixture and its module are built; it is
    // restored before any rows are added or the report runs.
    QLocale::setDefault(Portugal);
    Selection s;
    QLocale::setDefault(system);
    for (const char* description : {"Zebra", "banco", "álcool", "Água", "abacate", "banco"})
        s.f.add("2024-03-10", 11, 49, QString::fromUtf8(description), "", "1");
    ReportSelection::Choices choices = complete();
    choices.type = Type::ByDescription;
    const ReportSelection::Outcome ascending = s.selection().check(choices);
    ASSERT_TRUE(std::holds_alternative<ReportRequest>(ascending));
    // IDs: 2 Zebra, 3 banco, 4 álcool, 5 Água, 6 abacate, 7 banco (1 is the start record).
    EXPECT_EQ(reportIds(s.f, std::get<ReportRequest>(ascending)), (QList<qint64>{6, 5, 4, 3, 7, 2}));
    choices.ascending = false;
    choices.descending = true;
    const ReportSelection::Outcome descending = s.selection().check(choices);
    EXPECT_EQ(reportIds(s.f, std::get<ReportRequest>(descending)), (QList<qint64>{2, 7, 3, 4, 5, 6}));
}

// The pick lists: the categories in table order, and a category's rubrics found by its exact name.
TEST(ReportSelection, ThePickLists)
{
    Selection s;
    const QStringList categories = store::Catalogue::categoryNames(*s.f.module().ADOCategories);
    // The first category name ends in a space, and rubricNames matches names exactly: "Alimentação
    // " finds six rubrics, while "Alimentação" without the space finds none.
    ASSERT_EQ(categories.size(), 13);
    EXPECT_EQ(categories.front().toStdString(), "Alimentação ");
    EXPECT_EQ(store::Catalogue::rubricNames(*s.f.module().ADOItems, QStringLiteral("Saúde"))
                  .join(u'|')
                  .toStdString(),
              "Consultas|Fisioterapia|Medicamentos|Seguro de saúde|Urgências");
    EXPECT_EQ(store::Catalogue::rubricNames(*s.f.module().ADOItems, QStringLiteral("Alimentação ")).size(),
              6);
    EXPECT_TRUE(
        store::Catalogue::rubricNames(*s.f.module().ADOItems, QStringLiteral("Alimentação")).isEmpty());
}
