/*
 * Appends integers and texts to a borrowed byte array in the layout ByteReader reads; wider
 * integers are built from u8, low byte first.
 */
#include "kit/report/ByteWriter.h"

namespace kit {

void ByteWriter::u16(quint16 value)
{
    u8(quint8(value));
    u8(quint8(value >> 8));
}

void ByteWriter::u32(quint32 value)
{
    u16(quint16(value));
    u16(quint16(value >> 16));
}

void ByteWriter::varint(quint64 value)
{
    while (value >= 0x80) {
        // 300 goes out as 0xAC 0x02: seven bits per byte, with the top bit set on every byte but
        // the last.
        u8(quint8(value | 0x80));
        value >>= 7;
    }
    u8(quint8(value));
}

void ByteWriter::signedVarint(qint64 value)
{
    varint((quint64(value) << 1) ^ quint64(value >> 63));
}

void ByteWriter::text(const QString& value)
{
    bytes(value.toUtf8());
}

void ByteWriter::bytes(const QByteArray& value)
{
    varint(quint64(value.size()));
    m_out.append(value);
}

} // namespace kit
