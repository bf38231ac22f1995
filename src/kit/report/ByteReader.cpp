/*
 * Reads the byte layout ByteWriter produces from a borrowed QByteArray and moves a position
 * forward with each read. Every read goes through need, and every failure goes through fail, which
 * throws ReportError as "what: problem".
 */
#include "kit/report/ByteReader.h"

#include "kit/report/ReportError.h"

namespace kit {

void ByteReader::fail(const char* what, const char* problem)
{
    throw ReportError(QStringLiteral("%1: %2").arg(QLatin1String(what), QLatin1String(problem)));
}

void ByteReader::need(const char* what, qsizetype size) const
{
    // A negative size is refused too, so a damaged length cannot move the position backwards.
    if (size < 0 || size > remaining())
        fail(what, "the file ends too soon");
}

quint8 ByteReader::u8(const char* what)
{
    need(what, 1);
    return quint8(m_data[m_at++]);
}

quint16 ByteReader::u16(const char* what)
{
    // The low byte is read in its own statement, so the two reads happen in a fixed order and give
    // little-endian.
    const quint16 low = u8(what);
    return quint16(low | (quint16(u8(what)) << 8));
}

quint32 ByteReader::u32(const char* what)
{
    const quint32 low = u16(what);
    return low | (quint32(u16(what)) << 16);
}

quint64 ByteReader::varint(const char* what)
{
    quint64 value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        const quint8 byte = u8(what);
        // At shift 63 only one bit of the value is left, so a tenth byte above 1 would lose bits
        // or go on.
        if (shift == 63 && byte > 1)
            fail(what, "a number is too large");
        value |= quint64(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return value;
    }
    fail(what, "a number is too large");
}

qint64 ByteReader::signedVarint(const char* what)
{
    const quint64 raw = varint(what);
    // Undoes zig-zag: 1 gives -1, 2 gives 1, 3 gives -2.
    return qint64(raw >> 1) ^ -qint64(raw & 1);
}

qint64 ByteReader::number(const char* what, qint64 minimum, qint64 maximum)
{
    const qint64 value = signedVarint(what);
    if (value < minimum || value > maximum)
        fail(what, "a value is out of range");
    return value;
}

int ByteReader::count(const char* what, int maximum, int minimumBytes)
{
    const quint64 value = varint(what);
    if (value > quint64(maximum))
        fail(what, "a count is out of range");
    // Each thing takes at least minimumBytes, so with 10 bytes left and 4 bytes each no count
    // above 2 can be true; it is refused before the caller reserves room.
    if (minimumBytes > 0 && value > quint64(remaining() / minimumBytes))
        fail(what, "the file ends too soon");
    return int(value);
}

QString ByteReader::text(const char* what, int maximumBytes)
{
    const QByteArray utf8 = bytes(what, maximumBytes);
    return QString::fromUtf8(utf8);
}

QByteArray ByteReader::bytes(const char* what, int maximumBytes)
{
    const quint64 size = varint(what);
    // The length limit is checked before raw, and raw's need check runs before mid copies
    // anything.
    if (size > quint64(maximumBytes))
        fail(what, "a length is out of range");
    return raw(what, int(size));
}

QByteArray ByteReader::raw(const char* what, int size)
{
    need(what, size);
    const QByteArray out = m_data.mid(m_at, size);
    m_at += size;
    return out;
}

} // namespace kit
