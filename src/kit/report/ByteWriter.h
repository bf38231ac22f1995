#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace kit {

// Appends the values of the report formats: little-endian integers, variable-length
// integers (seven bits a byte) and texts as UTF-8 with their length in front.
class ByteWriter
{
public:
    explicit ByteWriter(QByteArray& out) : m_out(out) {}

    void u8(quint8 value) { m_out.append(char(value)); }
    void u16(quint16 value);
    void u32(quint32 value);
    void varint(quint64 value);
    void signedVarint(qint64 value); // zig-zag, so small negative numbers stay short
    void text(const QString& value);
    void bytes(const QByteArray& value); // length first
    void raw(const QByteArray& value) { m_out.append(value); }

private:
    QByteArray& m_out;
};

} // namespace kit
