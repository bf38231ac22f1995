/*
 * Turns one report page into a compact compressed byte string and back. encode writes bands and
 * items with ByteWriter, storing each item's top relative to its band's top so the numbers stay
 * small, and then compresses the whole. decode checks the compressed header before unpacking, then
 * reads with ByteReader, bounding every count, coordinate, text length and date, and checking font
 * and image indexes against the Limits the caller passes. Any damage ends in ReportError rather
 * than a partial page.
 */
#include "kit/report/PageCodec.h"

#include "kit/money/Currency.h"
#include "kit/report/ByteReader.h"
#include "kit/report/ByteWriter.h"
#include "kit/report/ReportError.h"

#include <QDate>
#include <QtEndian>

namespace kit {
namespace {

enum ValueTag : quint8 { NoValue, TextValue, DateValue, CurrencyValue };

constexpr qint64 MaxCoordinate = 1000000; // ten metres, in hundredths of a millimetre
constexpr int MaxBands = 100000;
constexpr int MaxItems = 100000;
constexpr int MaxTextBytes = 1 << 20;
constexpr qint64 MaxJulianDay = 100000000;
// A head byte and four varints of at least one byte each.
constexpr int MinimumItemBytes = 5;
// Kind byte, top, height and item count, each at least one byte.
constexpr int MinimumBandBytes = 4;

void writeValue(ByteWriter& out, const QVariant& value)
{
    // Dates are stored as Julian days and amounts as units, so both read back as their own types;
    // any other valid value is stored as its text and reads back as a QString.
    if (value.typeId() == QMetaType::QDate) {
        out.u8(DateValue);
        out.signedVarint(value.toDate().toJulianDay());
    } else if (value.typeId() == qMetaTypeId<Currency>()) {
        out.u8(CurrencyValue);
        out.signedVarint(value.value<Currency>().units());
    } else if (value.isValid()) {
        out.u8(TextValue);
        out.text(value.toString());
    } else {
        out.u8(NoValue);
    }
}

QVariant readValue(ByteReader& in)
{
    switch (in.u8("value")) {
    case NoValue:
        return {};
    case TextValue:
        return in.text("value", MaxTextBytes);
    case DateValue: {
        // The range is bounded before QDate sees it, and an invalid result still fails.
        const QDate date = QDate::fromJulianDay(in.number("date", -MaxJulianDay, MaxJulianDay));
        if (!date.isValid())
            ByteReader::fail("date", "not a date");
        return date;
    }
    case CurrencyValue:
        return QVariant::fromValue(Currency::fromUnits(in.signedVarint("amount")));
    default:
        ByteReader::fail("value", "unknown kind of value");
    }
}

void writeItem(ByteWriter& out, const ReportItem& item, qint32 bandTop)
{
    // Head byte: bits 0-1 kind, bits 2-3 alignment, 0x10 elide, 0x20 fit; kind 2 with alignment 1
    // and elide gives 0x16.
    out.u8(quint8(quint8(item.kind) | (quint8(item.align) << 2) | (item.elide ? 0x10 : 0) |
                  (item.fit ? 0x20 : 0)));
    out.signedVarint(item.rect.x());
    // Relative to the band's top, so items of a band low on the page still write short varints.
    out.signedVarint(item.rect.y() - bandTop);
    out.signedVarint(item.rect.width());
    out.signedVarint(item.rect.height());
    switch (item.kind) {
    case ReportItem::Kind::Text:
        out.u8(item.font);
        // Stored plus one, so a column of -1 is written as 0 in one byte.
        out.u8(quint8(item.column + 1));
        out.text(item.text);
        writeValue(out, item.value);
        break;
    case ReportItem::Kind::Image:
        out.u8(item.image);
        break;
    case ReportItem::Kind::Line:
        break;
    }
}

void readText(ByteReader& in, ReportItem& item, const PageCodec::Limits& limits)
{
    item.font = in.u8("font");
    if (item.font >= limits.fonts)
        ByteReader::fail("font", "no such font");
    const quint8 column = in.u8("column");
    // Values 0 to 127 read back as columns -1 to 126.
    if (column > 127)
        ByteReader::fail("column", "a value is out of range");
    item.column = qint8(column - 1);
    item.text = in.text("text", MaxTextBytes);
    item.value = readValue(in);
}

ReportItem readItem(ByteReader& in, qint32 bandTop, const PageCodec::Limits& limits)
{
    ReportItem item;
    const quint8 head = in.u8("item");
    // Kind 3, alignment 3 and the two top bits are unused, so any of them marks damage.
    if ((head & 0x03) > 2 || ((head >> 2) & 0x03) > 2 || (head & 0xc0))
        ByteReader::fail("item", "unknown kind of item");
    item.kind = ReportItem::Kind(head & 0x03);
    item.align = TextAlign((head >> 2) & 0x03);
    item.elide = head & 0x10;
    item.fit = head & 0x20;
    const qint64 x = in.number("position", -MaxCoordinate, MaxCoordinate);
    // Both parts lie within plus or minus MaxCoordinate, so the absolute top fits in an int.
    const qint64 y = in.number("position", -MaxCoordinate, MaxCoordinate) + bandTop;
    const qint64 width = in.number("size", 0, MaxCoordinate);
    const qint64 height = in.number("size", 0, MaxCoordinate);
    item.rect = QRect(int(x), int(y), int(width), int(height));
    switch (item.kind) {
    case ReportItem::Kind::Text:
        readText(in, item, limits);
        break;
    case ReportItem::Kind::Image:
        item.image = in.u8("image");
        if (item.image >= limits.images)
            ByteReader::fail("image", "no such image");
        break;
    case ReportItem::Kind::Line:
        break;
    }
    return item;
}

ReportBand readBand(ByteReader& in, const PageCodec::Limits& limits)
{
    ReportBand band;
    const quint8 kind = in.u8("band");
    if (kind > quint8(BandKind::PageFooter))
        ByteReader::fail("band", "unknown kind of band");
    band.kind = BandKind(kind);
    band.top = qint32(in.number("band", -MaxCoordinate, MaxCoordinate));
    band.height = qint32(in.number("band", 0, MaxCoordinate));
    // Checked against the bytes left, so a damaged count cannot reserve room for millions of
    // items.
    const int items = in.count("items", MaxItems, MinimumItemBytes);
    band.items.reserve(size_t(items));
    for (int i = 0; i < items; ++i)
        band.items.push_back(readItem(in, band.top, limits));
    return band;
}

} // namespace

QByteArray PageCodec::encode(const ReportPage& page)
{
    QByteArray raw;
    ByteWriter out(raw);
    out.varint(page.bands.size());
    for (const ReportBand& band : page.bands) {
        out.u8(quint8(band.kind));
        out.signedVarint(band.top);
        out.signedVarint(band.height);
        out.varint(band.items.size());
        for (const ReportItem& item : band.items)
            writeItem(out, item, band.top);
    }
    // The fastest level: a page is packed while the next is being laid out. qCompress leaves
    // the room of the unpacked page reserved; a million movements' pages must not keep it.
    QByteArray packed = qCompress(raw, 1);
    packed.squeeze();
    return packed;
}

QByteArray PageCodec::unpack(const QByteArray& compressed)
{
    // qUncompress trusts the size written in front and would allocate whatever it says.
    if (compressed.size() < 4)
        ByteReader::fail("page", "the page is damaged");
    // The first four bytes of qCompress output hold the unpacked size, big-endian; a size of zero
    // or above MaxPageBytes is refused before anything is allocated.
    const quint32 declared = qFromBigEndian<quint32>(compressed.constData());
    if (declared == 0 || declared > quint32(MaxPageBytes))
        ByteReader::fail("page", "the page is damaged");
    QByteArray raw = qUncompress(compressed);
    // A stream that unpacks to another size, or fails to unpack and comes back empty, counts as
    // damaged.
    if (raw.size() != qsizetype(declared))
        ByteReader::fail("page", "the page is damaged");
    return raw;
}

ReportPage PageCodec::decode(const QByteArray& compressed, const Limits& limits)
{
    const QByteArray raw = unpack(compressed);
    // The reader keeps a reference to raw, which lives until this function ends.
    ByteReader in(raw);
    ReportPage page;
    const int bands = in.count("bands", MaxBands, MinimumBandBytes);
    page.bands.reserve(size_t(bands));
    for (int i = 0; i < bands; ++i)
        page.bands.push_back(readBand(in, limits));
    // Bytes left after the last band mean the layout does not match what encode writes.
    if (!in.atEnd())
        ByteReader::fail("page", "the page is damaged");
    return page;
}

} // namespace kit
