/*
 * Writes and reads report files: a fixed header with the format, then a page count, then each
 * page's packed bytes as the PageStore keeps them. header() and readFormat() must stay field for
 * field in the same order. Reading refuses the whole file, through ByteReader::fail or
 * ReportError, on any value outside the limits below. Each page is then decoded by the document
 * against the file's own fonts and images.
 */
#include "kit/report/ReportFile.h"

#include "kit/report/ByteReader.h"
#include "kit/report/ByteWriter.h"
#include "kit/report/ReportDocument.h"
#include "kit/report/ReportError.h"
#include "kit/report/SafeFileWriter.h"
#include "kit/walk/EventPacer.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace kit {
namespace {

const QByteArray Magic("\x89"
                       "CVRP\r\n\x1a",
                       8);

// Paper sizes are in hundredths of a millimetre, the same unit PdfExport reads them in.
constexpr qint64 MinPaper = 1000;   // 1 cm
constexpr qint64 MaxPaper = 200000; // 2 m
constexpr int MaxTitleBytes = 4096;
constexpr int MaxFonts = 64;
constexpr int MaxFamilyBytes = 256;
constexpr int MaxImages = 16;
constexpr int MaxImageBytes = 4 * 1024 * 1024;
constexpr int MaxImageSide = 4096;
constexpr int MaxPages = 10000000;
constexpr int MinPageBytes = 5;

QByteArray header(const ReportFormat& format)
{
    QByteArray out = Magic;
    ByteWriter w(out);
    w.u16(ReportFile::Version);
    w.u32(quint32(format.paper.width()));
    w.u32(quint32(format.paper.height()));
    w.u8(quint8(format.orientation));
    w.text(format.title);
    // The preview flags share one byte: bit 1 for thumbnails and bit 2 for search, so 3 means
    // both.
    w.u8(quint8((format.preview.showThumbnails ? 1 : 0) | (format.preview.showSearch ? 2 : 0)));
    w.u8(quint8(format.preview.initialZoom));
    w.u16(quint16(format.preview.zoom));
    w.varint(format.fonts.size());
    for (const ReportFont& font : format.fonts) {
        w.text(font.family);
        w.u16(quint16(font.tenthsOfPoint));
        w.u8(font.bold ? 1 : 0);
    }
    w.varint(format.images.size());
    for (const QByteArray& image : format.images)
        w.bytes(image);
    return out;
}

// Only the reader's size is asked for here. An image the reader cannot read, or one over 4096
// pixels on a side, is refused before ReportDocument decodes it.
void checkImage(const QByteArray& png)
{
    QBuffer buffer;
    buffer.setData(png);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "PNG");
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid() || size.width() > MaxImageSide || size.height() > MaxImageSide)
        ByteReader::fail("image", "not a usable image");
}

ReportFormat readFormat(ByteReader& in)
{
    if (in.raw("header", int(Magic.size())) != Magic)
        ByteReader::fail("header", "not a report file");
    const quint16 version = in.u16("version");
    // Only the exact version is accepted; older and newer ones are both refused.
    if (version != ReportFile::Version)
        ByteReader::fail("version", "made by another version of the program");
    ReportFormat format;
    const quint32 width = in.u32("paper");
    const quint32 height = in.u32("paper");
    if (width < MinPaper || width > MaxPaper || height < MinPaper || height > MaxPaper)
        ByteReader::fail("paper", "a value is out of range");
    format.paper = QSize(int(width), int(height));
    const quint8 orientation = in.u8("orientation");
    if (orientation > quint8(PageOrientation::Landscape))
        ByteReader::fail("orientation", "a value is out of range");
    format.orientation = PageOrientation(orientation);
    format.title = in.text("title", MaxTitleBytes);
    const quint8 offered = in.u8("preview");
    if (offered > 3)
        ByteReader::fail("preview", "a value is out of range");
    format.preview.showThumbnails = offered & 1;
    format.preview.showSearch = offered & 2;
    const quint8 zoomMode = in.u8("zoom");
    if (zoomMode > quint8(InitialZoom::Fixed))
        ByteReader::fail("zoom", "a value is out of range");
    format.preview.initialZoom = InitialZoom(zoomMode);
    format.preview.zoom = in.u16("zoom");
    if (format.preview.zoom < 10 || format.preview.zoom > 1000)
        ByteReader::fail("zoom", "a value is out of range");
    const int fonts = in.count("fonts", MaxFonts, 4);
    // At least one font is required, since PageCodec checks each text's font index against this
    // count.
    if (fonts == 0)
        ByteReader::fail("fonts", "a count is out of range");
    for (int i = 0; i < fonts; ++i) {
        ReportFont font;
        font.family = in.text("font", MaxFamilyBytes);
        font.tenthsOfPoint = in.u16("font");
        if (font.tenthsOfPoint < 10 || font.tenthsOfPoint > 2000)
            ByteReader::fail("font", "a value is out of range");
        const quint8 bold = in.u8("font");
        if (bold > 1)
            ByteReader::fail("font", "a value is out of range");
        font.bold = bold;
        format.fonts.push_back(font);
    }
    const int images = in.count("images", MaxImages, 1);
    for (int i = 0; i < images; ++i) {
        format.images.push_back(in.bytes("image", MaxImageBytes));
        // Each image is checked as soon as it is read, so a bad one stops the read before the rest
        // are read.
        checkImage(format.images.back());
    }
    return format;
}

void progress(const ReportPacing& pacing, int index, int pages)
{
    // With 300 pages, index 0 reports 0, index 1 reports nothing (both values are 0), index 2
    // reports 1, and the last index reports 100.
    const int before = int(qint64(index) * 100 / pages);
    const int now = int(qint64(index + 1) * 100 / pages);
    if (pacing.progress && (now != before || index == 0))
        pacing.progress(now);
}

} // namespace

bool ReportFile::save(const ReportDocument& document, const QString& path, const ReportPacing& pacing)
{
    SafeFileWriter out(path);
    out.write(header(document.format()));
    QByteArray count;
    // The page count comes first, as read expects it before the pages.
    ByteWriter(count).varint(quint64(document.pageCount()));
    out.write(count);
    EventPacer pacer(pacing.serviceEvents, pacing.intervalMs);
    const int pages = document.pageCount();
    for (int index = 0; index < pages; ++index) {
        QByteArray page;
        // Pages are written as the store already holds them, packed, with no decoding.
        ByteWriter(page).bytes(document.store().packed(index));
        out.write(page);
        progress(pacing, index, pages);
        pacer.tick();
        // A stop returns before commit, so this write is never committed.
        if (pacing.stopRequested && pacing.stopRequested())
            return false;
    }
    out.commit();
    return true;
}

bool ReportFile::load(ReportDocument& document, const QString& path, const ReportPacing& pacing)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(file.errorString());
    // The size is checked before readAll, so an oversized file is never read into memory.
    if (file.size() > MaxFileBytes)
        throw ReportError(QStringLiteral("file: too large for a report"));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw ReportError(file.errorString());
    return read(document, bytes, pacing);
}

bool ReportFile::read(ReportDocument& document, const QByteArray& bytes, const ReportPacing& pacing)
{
    ByteReader in(bytes);
    // The format, and with it the page limits, is set before any page is added, so each page
    // decodes against this file's fonts and images.
    document.setFormat(readFormat(in));
    const int pages = in.count("pages", MaxPages, MinPageBytes);
    if (pages == 0)
        ByteReader::fail("pages", "a count is out of range");
    EventPacer pacer(pacing.serviceEvents, pacing.intervalMs);
    for (int index = 0; index < pages; ++index) {
        // A page that does not decode throws from addPackedPage and ends the whole read; the pages
        // added before it stay in the document.
        document.addPackedPage(in.bytes("page", PageCodec::MaxPageBytes));
        progress(pacing, index, pages);
        pacer.tick();
        // When stopped, the document holds the pages read so far and the rest of the file is not
        // checked.
        if (pacing.stopRequested && pacing.stopRequested())
            return false;
    }
    // Any bytes after the last page make the file refused.
    if (!in.atEnd())
        ByteReader::fail("file", "there is more after the last page");
    return true;
}

} // namespace kit
