#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace kit {

// Reads what ByteWriter wrote, trusting nothing: every read checks that the bytes are there,
// every length and count is checked against a limit and against the bytes left before anything
// is allocated for it, and any failure throws ReportError naming what was being read.
class ByteReader
{
public:
    explicit ByteReader(const QByteArray& data) : m_data(data) {}

    quint8 u8(const char* what);
    quint16 u16(const char* what);
    quint32 u32(const char* what);
    quint64 varint(const char* what);
    qint64 signedVarint(const char* what);
    // A number that must lie within [minimum, maximum].
    qint64 number(const char* what, qint64 minimum, qint64 maximum);
    // A count of things each taking at least `minimumBytes` bytes: never more than can follow.
    int count(const char* what, int maximum, int minimumBytes);
    QString text(const char* what, int maximumBytes);
    QByteArray bytes(const char* what, int maximumBytes);
    QByteArray raw(const char* what, int size);

    qsizetype remaining() const { return m_data.size() - m_at; }
    bool atEnd() const { return remaining() == 0; }

    [[noreturn]] static void fail(const char* what, const char* problem);

private:
    void need(const char* what, qsizetype size) const;

    const QByteArray& m_data;
    qsizetype m_at = 0;
};

} // namespace kit
