/*
 * Tests the account-movement report end to end: its fixed layout, the page count that preparation
 * writes into the footer, and how rows, wrapping, the active language, the ordering and a bound
 * search parameter appear in the generated document. Most tests go through produce, which replaces
 * the statement, prepares and generates in that order. band and texts then pick a page's bands and
 * their text items apart. Each test makes its own ReportsFixture, so rows added in one test never
 * reach another.
 */
#include "ReportsFixture.h"
#include "kit/data/DataSet.h"
#include "kit/language/LanguageDispatcher.h"
#include "kit/report/ReportDocument.h"
#include "reports/TfRegistos.h"

#include <gtest/gtest.h>

using reports::TfRegistos;

namespace {

// What produce hands back: the generated document and the page count that prepare reported.
struct Report
{
    kit::ReportDocument document;
    int pages = 0;
};

// Runs the report in the order the tests rely on: statement, then prepare, then generate. prepare
// comes before generate because it fills the total-pages caption that every footer's "de N" shows.
std::unique_ptr<Report> produce(ReportsFixture& f, const QStringList& statement,
                                const QVariantMap& parameters = {})
{
    TfRegistos registos(f.module());
    // Fixed to Portuguese (Portugal) so the compared texts, such as 05/03/2024 and 650,00 €, do
    // not depend on the machine's locale.
    registos.QuickRep().setLocale(QLocale(QLocale::Portuguese, QLocale::Portugal));
    registos.replaceStatement(statement, parameters);
    auto report = std::make_unique<Report>();
    // A prepare that yields no value gives -1, so a test expecting a real count fails visibly. The
    // document is still generated either way.
    report->pages = registos.prepare().value_or(-1);
    registos.generate(report->document);
    return report;
}

// Every row, oldest first, with ID breaking ties between movements of the same date.
const QStringList All = {QStringLiteral("select * from conta"), QStringLiteral("order by data ASC, ID ASC")};

// nth counts only bands of the requested kind, zero-based, because the && stops nth-- from running
// on other kinds. For example, nth = 1 skips the first Detail band and returns the second. Null
// means fewer matching bands exist, which tests use to assert that a band is absent.
const kit::ReportBand* band(const kit::ReportPage& page, kit::BandKind kind, int nth = 0)
{
    for (const kit::ReportBand& each : page.bands)
        if (each.kind == kind && nth-- == 0)
            return &each;
    return nullptr;
}

// The texts of a band's text items, left to right as the layout lists them.
QStringList texts(const kit::ReportBand* band)
{
    QStringList out;
    // A null band yields an empty list, so a missing band fails the comparison instead of being
    // dereferenced.
    if (band)
        for (const kit::ReportItem& item : band->items)
            if (item.kind == kit::ReportItem::Kind::Text)
                out << item.text;
    return out;
}

} // namespace

// A4 upright, 10 mm margins, the bands' heights, the columns where the design puts them, the
// description wrapping within 47.1 mm, the fonts.
TEST(TfRegistos, TheLayoutIsTheDesign)
{
    // Layout units are hundredths of a millimetre: 21000 × 29700 is A4's 210 × 297 mm, 1000 is the
    // 10 mm margin and 4710 is 47.1 mm.
    const kit::ReportLayout layout = TfRegistos::layout();
    EXPECT_EQ(layout.format.paper, QSize(21000, 29700));
    EXPECT_EQ(layout.format.orientation, kit::PageOrientation::Portrait);
    EXPECT_EQ(layout.margins, QMargins(1000, 1000, 1000, 1000));
    EXPECT_EQ(layout.band(kit::BandKind::PageHeader)->height, 1480);
    for (auto kind : {kit::BandKind::ColumnHeader, kit::BandKind::Detail, kit::BandKind::PageFooter})
        EXPECT_EQ(layout.band(kind)->height, 660);
    // A left of 0 means the column is checked by its right edge, as the right-aligned amounts are;
    // the others are checked by their left edge.
    const struct
    {
        const char* field;
        int left;
        int right;
        kit::TextAlign align;
    } columns[] = {
        {"data", 210, 0, kit::TextAlign::Left},       {"categoria", 1960, 0, kit::TextAlign::Left},
        {"rubrica", 5130, 0, kit::TextAlign::Left},   {"descricao", 8230, 0, kit::TextAlign::Left},
        {"receita", 0, 14290, kit::TextAlign::Right}, {"despesa", 0, 16780, kit::TextAlign::Right},
        {"saldo", 0, 18760, kit::TextAlign::Right},
    };
    const auto& detail = layout.band(kit::BandKind::Detail)->elements;
    ASSERT_EQ(detail.size(), std::size(columns));
    for (size_t i = 0; i < detail.size(); ++i) {
        EXPECT_EQ(detail[i].field, QLatin1String(columns[i].field));
        EXPECT_EQ(detail[i].align, columns[i].align) << columns[i].field;
        // For example, receita has left 0, so its left plus its width must reach 14290.
        if (columns[i].left)
            EXPECT_EQ(detail[i].rect.left(), columns[i].left) << columns[i].field;
        else
            EXPECT_EQ(detail[i].rect.left() + detail[i].rect.width(), columns[i].right) << columns[i].field;
        // Only the fourth column, descricao, may wrap.
        EXPECT_EQ(detail[i].wraps, i == 3) << columns[i].field;
        // Exactly the right-aligned columns are marked to fit.
        EXPECT_EQ(detail[i].fit, columns[i].align == kit::TextAlign::Right) << "an amount is never cut";
        EXPECT_EQ(layout.format.fonts[detail[i].font], (kit::ReportFont{"Arial", 80, false}));
    }
    EXPECT_EQ(detail[3].rect.width(), 4710);
    // The header elements are found by their design names.
    const kit::LayoutElement* product = layout.element(QStringLiteral("QRLabel8"));
    EXPECT_EQ(product->caption, QStringLiteral("Corvanta"));
    EXPECT_EQ(product->rect.left(), 9470);
    EXPECT_EQ(layout.format.fonts[product->font], (kit::ReportFont{"Tahoma", 110, false}));
    const kit::LayoutElement* title = layout.element(QStringLiteral("QRLabel1"));
    EXPECT_EQ(title->caption, QStringLiteral("Movimentos da conta-corrente"));
    EXPECT_EQ(title->rect.left(), 7460);
    EXPECT_EQ(layout.format.fonts[title->font], (kit::ReportFont{"Tahoma", 100, false}));
    const kit::LayoutElement* icon = layout.element(QStringLiteral("QRImage1"));
    EXPECT_EQ(icon->rect, QRect(8390, 50, 850, 850));
    EXPECT_EQ(layout.caption(QStringLiteral("QRLabel9")), QStringLiteral("Página"));
    EXPECT_EQ(layout.caption(QStringLiteral("QRLabel10")), QStringLiteral("de"));
    EXPECT_EQ(layout.format.preview.initialZoom, kit::InitialZoom::FitPage);
    EXPECT_TRUE(layout.format.preview.showThumbnails && layout.format.preview.showSearch);
}

// The preparation writes the page count into QRLabel11, and every page's footer reads
// "Página N de 3"; every page repeats the header and the column titles.
TEST(TfRegistos, EveryFooterOfAThreePageReportShowsThree)
{
    ReportsFixture f;
    // Ninety rows are what make prepare count three pages here.
    f.addMany(90);
    TfRegistos registos(f.module());
    registos.replaceStatement(All);
    ASSERT_EQ(registos.prepare(), 3);
    // The count is already in QRLabel11 after prepare, before anything is generated.
    EXPECT_EQ(registos.caption(QStringLiteral("QRLabel11")), QStringLiteral("3"));
    kit::ReportDocument document;
    ASSERT_TRUE(registos.generate(document));
    ASSERT_EQ(document.pageCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const auto page = document.page(i);
        EXPECT_EQ(texts(band(*page, kit::BandKind::PageFooter)),
                  (QStringList{"Página", QString::number(i + 1), "de", "3"}));
        EXPECT_EQ(texts(band(*page, kit::BandKind::PageHeader)),
                  (QStringList{"Corvanta", "Movimentos da conta-corrente"}));
        EXPECT_EQ(
            texts(band(*page, kit::BandKind::ColumnHeader)),
            (QStringList{"Data", "Categoria", "Rubrica", "Descrição", "Depósito", "Levantamento", "Saldo"}));
    }
}

TEST(TfRegistos, AQueryWithoutRowsGivesOnePage)
{
    ReportsFixture f;
    // No row has ID 0, yet the page still carries the column titles and the "1 de 1" footer, with
    // no Detail band at all.
    const auto report = produce(f, {"select * from conta", "where ID = 0"});
    EXPECT_EQ(report->pages, 1);
    ASSERT_EQ(report->document.pageCount(), 1);
    const auto page = report->document.page(0);
    EXPECT_EQ(band(*page, kit::BandKind::Detail), nullptr);
    EXPECT_EQ(texts(band(*page, kit::BandKind::ColumnHeader)).size(), 7);
    EXPECT_EQ(texts(band(*page, kit::BandKind::PageFooter)), (QStringList{"Página", "1", "de", "1"}));
}

// One movement per line in the query's order: its date, the catalogue names, the description,
// every amount in the currency format (an empty one as zero).
TEST(TfRegistos, EachLineShowsOneMovement)
{
    ReportsFixture f;
    // The receita amount is left empty; it must print as 0,00 € rather than as a blank.
    f.add("2024-03-05", 6, 1, "Renda de março", "", "650", "1350");
    // ID > 1 leaves out the fixture's row with ID 1, so the added movement is the only line.
    const auto report = produce(f, {"select * from conta", "where ID > 1"});
    const QStringList line = texts(band(*report->document.page(0), kit::BandKind::Detail));
    ASSERT_EQ(line.size(), 7);
    EXPECT_EQ(line[0], QStringLiteral("05/03/2024"));
    EXPECT_EQ(line[1], QStringLiteral("Habitação"));
    // Only that the rubric has a name is checked, not which name.
    EXPECT_FALSE(line[2].isEmpty());
    EXPECT_EQ(line[3], QStringLiteral("Renda de março"));
    EXPECT_EQ(line[4], QStringLiteral("0,00\u00a0€"));
    EXPECT_EQ(line[5], QStringLiteral("650,00\u00a0€"));
    // The thousands separator is a no-break space, so 1350 prints as "1 350,00 €" with U+00A0
    // between 1 and 350.
    EXPECT_EQ(line[6],
              QStringLiteral("1350,00\u00a0€").replace(QStringLiteral("1350"), QStringLiteral("1\u00a0350")));
}

// A description longer than its column goes on at blanks, the line grows, the amounts stay on
// its first line; a description without blanks breaks inside the column instead of running over
// the amounts.
TEST(TfRegistos, ALongDescriptionWrapsAndTheAmountsStayOnTheFirstLine)
{
    ReportsFixture f;
    f.add("2024-03-05", 1, 1,
          "Compras do mês no supermercado do bairro com a família toda e mais alguma coisa", "", "85.3",
          "900");
    // Sixty X's with no blank force the break to fall inside the word.
    f.add("2024-03-06", 1, 1, "Referência" + QString(60, u'X'), "", "1", "899");
    // Ordering by ID makes row 0 the long sentence and row 1 the unbroken word.
    const auto report = produce(f, {"select * from conta", "where ID > 1", "order by ID"});
    for (int row = 0; row < 2; ++row) {
        const kit::ReportBand* line = band(*report->document.page(0), kit::BandKind::Detail, row);
        ASSERT_NE(line, nullptr);
        const kit::ReportItem& description = line->items[3];
        EXPECT_GT(description.text.count(u'\n'), 0) << row;
        EXPECT_GT(line->height, 660) << row;
        // Item rectangles include the 1000 left margin, so the description's right edge must stay
        // within 8230 + 1000 + 4710 = 13940.
        EXPECT_LE(description.rect.right(), 8230 + 1000 + 4710) << row;
        // Each amount's top equals the date's top, so the amounts sit on the line's first text
        // line.
        for (int amount : {4, 5, 6})
            EXPECT_EQ(line->items[amount].rect.top(), line->items[0].rect.top()) << row;
    }
}

// Made while German is active, the report prints German titles and the catalogue's German names.
TEST(TfRegistos, AGermanReportHasGermanTitlesAndCatalogueNames)
{
    ReportsFixture f;
    f.rename("Categorias", 1, QStringLiteral("Lebensmittel"));
    f.rename("Rubricas", 1, QStringLiteral("Cafeteria"));
    f.add("2024-03-05", 1, 1, "Kaffee", "", "2.4", "10");
    kit::LanguageDispatcher languages;
    // German is switched on before the report is made and Portuguese restored right after, so the
    // later checks show that the document keeps the texts it was made with.
    languages.setActiveLanguage(kit::Language::German);
    const auto report = produce(f, {"select * from conta", "where ID > 1"});
    languages.setActiveLanguage(kit::Language::Portuguese);
    const auto page = report->document.page(0);
    EXPECT_EQ(
        texts(band(*page, kit::BandKind::ColumnHeader)),
        (QStringList{"Datum", "Kategorie", "Posten", "Beschreibung", "Einzahlung", "Abhebung", "Saldo"}));
    EXPECT_EQ(texts(band(*page, kit::BandKind::PageHeader)).value(1),
              QStringLiteral("Buchungen des Girokontos"));
    EXPECT_EQ(texts(band(*page, kit::BandKind::PageFooter)), (QStringList{"Seite", "1", "von", "1"}));
    const QStringList line = texts(band(*page, kit::BandKind::Detail));
    EXPECT_EQ(line.value(1), QStringLiteral("Lebensmittel"));
    EXPECT_EQ(line.value(2), QStringLiteral("Cafeteria"));
}

// The producer's statement decides the order: oldest first, or newest first.
TEST(TfRegistos, TheLinesFollowTheStatementsOrder)
{
    ReportsFixture f;
    f.add("2024-01-02", 1, 1, "primeiro", "", "1", "");
    f.add("2024-01-03", 1, 1, "segundo", "", "1", "");
    // Each order puts a different movement first in the fourth column.
    for (const auto& [order, first] : {std::pair{"order by data ASC, ID ASC", "primeiro"},
                                       std::pair{"order by data DESC, ID DESC", "segundo"}}) {
        const auto report = produce(f, {"select * from conta", "where ID > 1", order});
        EXPECT_EQ(texts(band(*report->document.page(0), kit::BandKind::Detail)).value(3),
                  QLatin1String(first));
    }
}

// The search text is bound as a parameter: a quote and the wildcards are found as typed.
TEST(TfRegistos, TheSearchTextIsAParameterFoundLiterally)
{
    ReportsFixture f;
    // A description holding the wildcard % and a quote, next to a similar one that only a loose
    // pattern would also match.
    f.add("2024-01-02", 1, 1, "50% d'água", "", "1", "");
    f.add("2024-01-03", 1, 1, "500 dagua", "", "1", "");
    const auto report = produce(
        f, {"select * from conta", "where descricao like :texto escape '\\'", "order by data ASC, ID ASC"},
        {{QStringLiteral("texto"), QStringLiteral("%50\\% d'água%")}});
    const auto page = report->document.page(0);
    EXPECT_EQ(texts(band(*page, kit::BandKind::Detail)).value(3), QStringLiteral("50% d'água"));
    // No second Detail band: "500 dagua" was not matched.
    EXPECT_EQ(band(*page, kit::BandKind::Detail, 1), nullptr);
}
