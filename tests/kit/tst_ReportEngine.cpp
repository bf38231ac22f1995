/*
 * Tests kit::ReportEngine through the fixture's generate(), layout() and MemorySource. The tests
 * cover how rows fill pages and footers count them, the report without rows, wrapping of a long
 * description, the formatting of dates and amounts, the pacing hooks and the round trip through
 * PageCodec. Lengths are in hundredths of a millimetre, so an A4 page is 29700 high and a 6 mm row
 * is 600. The helpers bandsOf and texts pick the bands of one kind, and their item texts, out of a
 * generated page.
 */
#include "ReportFixture.h"
#include "kit/report/PageCodec.h"
#include "kit/report/TextMetrics.h"

#include <gtest/gtest.h>

using namespace report_fixture;

namespace {

// Returns pointers into page.bands in page order. They stay valid only while that page lives,
// which is why the tests keep the page in a local.
std::vector<const kit::ReportBand*> bandsOf(const kit::ReportPage& page, kit::BandKind kind)
{
    std::vector<const kit::ReportBand*> out;
    for (const kit::ReportBand& band : page.bands)
        if (band.kind == kind)
            out.push_back(&band);
    return out;
}

// Texts come in item order, which the column header shows to be column order.
QStringList texts(const kit::ReportBand& band)
{
    QStringList out;
    for (const kit::ReportItem& item : band.items)
        out << item.text;
    return out;
}

// Dates run day by day from 1 January 2024 and every amount is "1", so only the row count varies.
MemorySource rows(int count)
{
    MemorySource source;
    for (int i = 0; i < count; ++i)
        source.add(QDate(2024, 1, 1).addDays(i), QStringLiteral("Row %1").arg(i + 1), "1");
    return source;
}

} // namespace

// The page count of the preparation is the pages made, and every footer prints "Page N of M".
TEST(ReportEngine, EveryFooterCountsThePagesTheRowsFill)
{
    const MemorySource source = rows(200);
    kit::ReportDocument document;
    // generate() returns the number of pages made, which must agree with the document's own count.
    const int pages = generate(source, document);
    // 277 mm printable, less 12 + 6 of headers and 6 of footer, hold 42 rows of 6 mm.
    EXPECT_EQ(pages, 5);
    ASSERT_EQ(document.pageCount(), 5);
    int details = 0;
    for (int i = 0; i < pages; ++i) {
        const auto page = document.page(i);
        ASSERT_EQ(bandsOf(*page, kit::BandKind::PageHeader).size(), 1u);
        ASSERT_EQ(bandsOf(*page, kit::BandKind::ColumnHeader).size(), 1u);
        const auto footer = bandsOf(*page, kit::BandKind::PageFooter);
        ASSERT_EQ(footer.size(), 1u);
        EXPECT_EQ(texts(*footer[0]), (QStringList{"Page", QString::number(i + 1), "of", "5"}));
        // 29700 less 1000 of bottom margin and 600 of footer puts the footer top at 28100, inside
        // the last 6 mm of the printable area.
        EXPECT_EQ(footer[0]->top, 29700 - 1000 - 600)
            << "the footer stands at the foot of the printable area";
        details += int(bandsOf(*page, kit::BandKind::Detail).size());
    }
    // 200 rows split as 42 + 42 + 42 + 42 + 32, so every row must land on exactly one page and the
    // first page must be full.
    EXPECT_EQ(details, 200);
    EXPECT_EQ(bandsOf(*document.page(0), kit::BandKind::Detail).size(), 42u);
}

TEST(ReportEngine, AReportWithoutRowsIsOnePageOfHeadersAndFooter)
{
    kit::ReportDocument document;
    // An empty MemorySource still yields one page with its column header and footer.
    EXPECT_EQ(generate(MemorySource(), document), 1);
    ASSERT_EQ(document.pageCount(), 1);
    const auto page = document.page(0);
    EXPECT_TRUE(bandsOf(*page, kit::BandKind::Detail).empty());
    EXPECT_EQ(texts(*bandsOf(*page, kit::BandKind::ColumnHeader)[0]),
              (QStringList{"Date", "Description, long", "Amount"}));
    EXPECT_EQ(texts(*bandsOf(*page, kit::BandKind::PageFooter)[0]), (QStringList{"Page", "1", "of", "1"}));
}

// A description wider than its column wraps at blanks, or inside a word that alone is wider;
// its band grows and the other columns stay on the first line.
TEST(ReportEngine, ALongDescriptionWrapsWithinItsColumnAndTheBandGrows)
{
    const QString longWords =
        QStringLiteral("Uma descrição muito longa que não cabe na sua coluna e passa a mais linhas");
    // Seventy W's with no blank force the breaks inside the word.
    const QString oneWord = QString(70, u'W');
    for (const QString& description : {longWords, oneWord}) {
        MemorySource source;
        source.add(QDate(2024, 3, 3), description, "12.5");
        kit::ReportDocument document;
        generate(source, document);
        const auto details = bandsOf(*document.page(0), kit::BandKind::Detail);
        ASSERT_EQ(details.size(), 1u);
        const kit::ReportBand& band = *details[0];
        // Items follow column order: 0 is the date, 1 the description and 2 the amount.
        const kit::ReportItem& text = band.items[1];
        const QStringList lines = text.text.split(u'\n');
        ASSERT_GT(lines.size(), 1) << description.toStdString();
        kit::TextMetrics metrics;
        for (const QString& line : lines)
            EXPECT_LE(metrics.advance({QStringLiteral("Arial"), 80, false}, line), 4000)
                << line.toStdString();
        // Joining the lines and dropping every blank gives back the description without its
        // blanks, so wrapping only breaks lines and loses no character.
        EXPECT_EQ(lines.join(QString()).remove(u' '), QString(description).remove(u' '));
        EXPECT_EQ(text.value.toString(), description) << "the exports take the text whole";
        // 600 is the height of a one-line row, so the extra lines must have made the band taller.
        EXPECT_GT(band.height, 600);
        EXPECT_GE(band.top + band.height, text.rect.bottom());
        const kit::ReportItem& amount = band.items[2];
        // The amount sits 100, that is 1 mm, below the band top, where a one-line row puts it.
        EXPECT_EQ(amount.rect.top(), band.top + 100) << "the amount stays on the first line";
        // "12.5" prints with a decimal comma, two decimals and a no-break space before the euro
        // sign.
        EXPECT_EQ(amount.text, QStringLiteral("12,50\u00a0€"));
    }
}

// Dates print in the short date format, amounts in the currency format, an empty amount as
// zero; the items keep the typed values for the exports.
TEST(ReportEngine, FieldsPrintFormattedAndKeepTheirValues)
{
    MemorySource source;
    source.add(QDate(2024, 1, 5), QStringLiteral("Salário"), "1234.56");
    // A null amount is the empty amount that must print as zero.
    source.add(QDate(2024, 1, 6), QStringLiteral("Nada"), nullptr);
    kit::ReportDocument document;
    generate(source, document);
    const auto details = bandsOf(*document.page(0), kit::BandKind::Detail);
    ASSERT_EQ(details.size(), 2u);
    EXPECT_EQ(texts(*details[0]), (QStringList{"05/01/2024", "Salário",
                                               kit::Currency::fromUnits(12345600).format(portuguese())}));
    // The text shows day/month/year while the item's value stays a QDate for the exports.
    EXPECT_EQ(details[0]->items[0].value.toDate(), QDate(2024, 1, 5));
    EXPECT_EQ(details[0]->items[2].value.value<kit::Currency>(), kit::Currency::fromUnits(12345600));
    EXPECT_EQ(details[1]->items[2].text, QStringLiteral("0,00\u00a0€"));
}

// Pages reach the document one by one while the rest are made, the window is served on the
// way, and the progress climbs to 100.
TEST(ReportEngine, GenerationHandsOverEachPageWithProgressAndServedEvents)
{
    const MemorySource source = rows(200);
    kit::ReportEngine engine(layout(), source);
    kit::ReportDocument document;
    std::vector<int> added;
    // pageAdded carries the running page count, so five single additions read 1 to 5.
    QObject::connect(&document, &kit::ReportDocument::pageAdded, [&](int count) { added.push_back(count); });
    int served = 0;
    std::vector<int> progress;
    kit::ReportPacing pacing;
    pacing.intervalMs = 0;
    pacing.serviceEvents = [&] { ++served; };
    pacing.progress = [&](int percent) { progress.push_back(percent); };
    ASSERT_TRUE(engine.generate(document, pacing));
    EXPECT_EQ(added, (std::vector<int>{1, 2, 3, 4, 5}));
    // With intervalMs at 0, the events hook must run at least once for each of the 200 rows.
    EXPECT_GE(served, 200);
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 100);
}

TEST(ReportEngine, AStopEndsEitherPassBetweenRows)
{
    const MemorySource source = rows(500);
    kit::ReportEngine engine(layout(), source);
    int asked = 0;
    kit::ReportPacing pacing;
    // The hook answers false 99 times and true from the 100th call on.
    pacing.stopRequested = [&] { return ++asked >= 100; };
    // A stopped preparation gives no value instead of a partial result.
    EXPECT_FALSE(engine.prepare(pacing).has_value());
    // Resetting the counter gives the generating pass the same 99 questions before its stop.
    asked = 0;
    kit::ReportDocument document;
    EXPECT_FALSE(engine.generate(document, pacing));
    // With one question per row, the 100th falls after 84 rows, two full pages of 42, and before
    // the third page is complete.
    EXPECT_EQ(document.pageCount(), 2) << "the pages finished before the stop";
}

// A page reads back from its packed form exactly as it was made.
TEST(ReportEngine, APackedPageReadsBackUnchanged)
{
    kit::ReportDocument document;
    generate(smallSource(), document);
    const auto page = document.page(0);
    // Encoding and then decoding must keep every band and item field compared below.
    const kit::ReportPage again = kit::PageCodec::decode(kit::PageCodec::encode(*page), {2, 0});
    ASSERT_EQ(again.bands.size(), page->bands.size());
    for (size_t b = 0; b < page->bands.size(); ++b) {
        const kit::ReportBand& one = page->bands[b];
        const kit::ReportBand& two = again.bands[b];
        EXPECT_EQ(one.kind, two.kind);
        EXPECT_EQ(one.top, two.top);
        EXPECT_EQ(one.height, two.height);
        ASSERT_EQ(one.items.size(), two.items.size());
        for (size_t i = 0; i < one.items.size(); ++i) {
            EXPECT_EQ(one.items[i].rect, two.items[i].rect);
            EXPECT_EQ(one.items[i].text, two.items[i].text);
            EXPECT_EQ(one.items[i].column, two.items[i].column);
            EXPECT_EQ(one.items[i].align, two.items[i].align);
            EXPECT_EQ(one.items[i].value, two.items[i].value);
        }
    }
}
