/*
 * Tests ReportFile's save, load and read: the round trip of a two-page report, refusal of a file
 * damaged in any one field, truncation at every length, random byte changes and a missing path.
 * FileParts writes a valid file field by field with ByteWriter, so each case can spoil exactly one
 * field. A refusal comes as a thrown kit::ReportError whose detail must not be empty.
 */
#include "ReportFixture.h"
#include "kit/report/ByteWriter.h"
#include "kit/report/PageCodec.h"
#include "kit/report/ReportError.h"
#include "kit/report/ReportFile.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

using namespace report_fixture;

namespace {

// A report file written field by field, so that a test can spoil any one of them.
struct FileParts
{
    // The 8-byte signature is given with an explicit length, and one case swaps in another kind of
    // file's header of the same length.
    QByteArray magic = QByteArray("\x89"
                                  "CVRP\r\n\x1a",
                                  8);
    quint16 version = 1;
    quint32 width = 21000;
    quint32 height = 29700;
    quint8 orientation = 0;
    quint8 offered = 3;
    quint8 zoomMode = 0;
    quint16 zoom = 100;
    quint64 fonts = 1;
    quint16 pointSize = 80;
    quint64 pages = 1;
    // A single Detail band at top 0, 600 high and without items keeps the valid page minimal.
    QByteArray page =
        kit::PageCodec::encode(kit::ReportPage{{kit::ReportBand{kit::BandKind::Detail, 0, 600, {}}}});
    // Empty unless a case spoils it, and it is appended after the last page.
    QByteArray trailer;

    // Writes at most two font records and two pages whatever the counts say. A count of 1 << 30
    // fonts or 2000000 pages therefore writes just two of each, and a count of 0 writes none.
    QByteArray bytes() const
    {
        QByteArray out = magic;
        kit::ByteWriter w(out);
        w.u16(version);
        w.u32(width);
        w.u32(height);
        w.u8(orientation);
        w.text(QStringLiteral("title"));
        w.u8(offered);
        w.u8(zoomMode);
        w.u16(zoom);
        w.varint(fonts);
        for (quint64 i = 0; i < std::min<quint64>(fonts, 2); ++i) {
            w.text(QStringLiteral("Arial"));
            w.u16(pointSize);
            w.u8(0);
        }
        w.varint(0); // images
        w.varint(pages);
        for (quint64 i = 0; i < std::min<quint64>(pages, 2); ++i)
            w.bytes(page);
        out += trailer;
        return out;
    }
};

// A page whose text asks for a font the file does not have.
QByteArray pageWithFont(quint8 font)
{
    kit::ReportItem item;
    item.text = QStringLiteral("x");
    item.font = font;
    return kit::PageCodec::encode(kit::ReportPage{{kit::ReportBand{kit::BandKind::Detail, 0, 600, {item}}}});
}

// A packed page that claims to unpack into `size` bytes.
QByteArray claimingSize(quint32 size)
{
    // Four big-endian bytes claim the unpacked size, followed by a fixed 8-byte body. With 1u <<
    // 30 the claim is 1073741824 bytes.
    QByteArray packed(4, '\0');
    qToBigEndian(size, packed.data());
    return packed + QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8);
}

// Returns read's result, but the tests expect refusals to come as exceptions, so a plain false is
// treated as a read.
bool reads(const QByteArray& bytes)
{
    kit::ReportDocument document;
    return kit::ReportFile::read(document, bytes);
}

} // namespace

// A saved report opens again with the same pages, format and texts.
TEST(ReportFile, ASavedReportOpensAgainAsItWas)
{
    MemorySource source = smallSource();
    for (int i = 0; i < 60; ++i)
        source.add(QDate(2024, 5, 1), QStringLiteral("Mais %1").arg(i), "2");
    kit::ReportDocument document;
    ASSERT_EQ(generate(source, document), 2);
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("r.qrp"));
    ASSERT_TRUE(kit::ReportFile::save(document, path));
    kit::ReportDocument loaded;
    ASSERT_TRUE(kit::ReportFile::load(loaded, path));
    EXPECT_EQ(loaded.pageCount(), 2);
    EXPECT_EQ(loaded.format().paper, document.format().paper);
    EXPECT_EQ(loaded.format().fonts, document.format().fonts);
    for (int p = 0; p < 2; ++p) {
        ASSERT_EQ(loaded.page(p)->bands.size(), document.page(p)->bands.size());
        for (size_t b = 0; b < document.page(p)->bands.size(); ++b)
            for (size_t i = 0; i < document.page(p)->bands[b].items.size(); ++i) {
                EXPECT_EQ(loaded.page(p)->bands[b].items[i].text, document.page(p)->bands[b].items[i].text);
                EXPECT_EQ(loaded.page(p)->bands[b].items[i].value, document.page(p)->bands[b].items[i].value);
            }
    }
}

// Every value that sizes, divides or allocates is checked: a damaged or hostile file is refused
// with a reason, whichever part is wrong.
TEST(ReportFile, ADamagedFileIsRefusedWithItsReason)
{
    // The unspoilt parts must read, so each refusal below can come only from the one field a case
    // spoils.
    ASSERT_TRUE(reads(FileParts().bytes())) << "the unspoilt file reads";
    const struct
    {
        const char* what;
        std::function<void(FileParts&)> spoil;
    } cases[] = {
        {"another kind of file", [](FileParts& f) { f.magic = "%PDF-1.4"; }},
        {"a newer version", [](FileParts& f) { f.version = 2; }},
        {"paper of no width", [](FileParts& f) { f.width = 0; }},
        {"paper of no height", [](FileParts& f) { f.height = 0; }},
        {"absurd paper", [](FileParts& f) { f.height = 0xffffffff; }},
        {"an unknown orientation", [](FileParts& f) { f.orientation = 7; }},
        {"an unknown zoom mode", [](FileParts& f) { f.zoomMode = 9; }},
        {"a zoom of nothing", [](FileParts& f) { f.zoom = 0; }},
        {"no fonts", [](FileParts& f) { f.fonts = 0; }},
        {"endless fonts", [](FileParts& f) { f.fonts = 1u << 30; }},
        {"a font of no size", [](FileParts& f) { f.pointSize = 0; }},
        {"no pages", [](FileParts& f) { f.pages = 0; }},
        {"a negative page count", [](FileParts& f) { f.pages = quint64(-1); }},
        {"more pages than bytes", [](FileParts& f) { f.pages = 2000000; }},
        {"a text in a missing font", [](FileParts& f) { f.page = pageWithFont(4); }},
        {"a page claiming a gigabyte", [](FileParts& f) { f.page = claimingSize(1u << 30); }},
        {"a page claiming nothing", [](FileParts& f) { f.page = claimingSize(0); }},
        {"a page of noise", [](FileParts& f) { f.page = QByteArray(40, '\x5a'); }},
        {"bytes after the last page", [](FileParts& f) { f.trailer = "more"; }},
    };
    for (const auto& c : cases) {
        FileParts parts;
        c.spoil(parts);
        try {
            reads(parts.bytes());
            // Reached only if read returned without throwing, even with false.
            ADD_FAILURE() << c.what << " was read";
        } catch (const kit::ReportError& error) {
            EXPECT_FALSE(error.detail().isEmpty()) << c.what;
        }
    }
}

// A file cut short anywhere, or with any byte changed, is read or refused, never half read
// into a crash (the fuzz target goes much further).
TEST(ReportFile, AFileCutShortOrSpoiltAnywhereIsRefusedCleanly)
{
    kit::ReportDocument document;
    generate(smallSource(), document);
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("r.qrp"));
    ASSERT_TRUE(kit::ReportFile::save(document, path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    // Every prefix from 0 bytes up to one short of the whole file must throw, never return
    // normally.
    for (qsizetype size = 0; size < whole.size(); ++size)
        EXPECT_THROW(reads(whole.left(size)), kit::ReportError) << "cut at " << size;
    // The fixed seed 7 makes the thousand changes repeat identically on every run.
    QRandomGenerator random(7);
    for (int i = 0; i < 1000; ++i) {
        QByteArray spoilt = whole;
        // One byte is replaced per try, possibly with its own value, and the read may then
        // succeed. Anything other than success or ReportError fails the test.
        spoilt[random.bounded(int(spoilt.size()))] = char(random.bounded(256));
        try {
            reads(spoilt);
        } catch (const kit::ReportError&) {
        }
    }
}

TEST(ReportFile, AMissingFileSaysWhy)
{
    kit::ReportDocument document;
    try {
        // Opening a path that does not exist must throw with a reason rather than return false.
        kit::ReportFile::load(document, QStringLiteral("/nonexistent/folder/r.qrp"));
        ADD_FAILURE() << "read a missing file";
    } catch (const kit::ReportError& error) {
        EXPECT_FALSE(error.detail().isEmpty());
    }
}
