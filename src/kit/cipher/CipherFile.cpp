/*
 * Derives the storage key from the key text and streams data through an Rc4 keystream in fixed
 * chunks; each open, read or write failure is thrown as a FileError naming the path and the
 * device's error text.
 */
#include "kit/cipher/CipherFile.h"

#include "kit/cipher/FileError.h"
#include "kit/cipher/Rc4.h"

#include <QCryptographicHash>
#include <QFile>

namespace kit {
namespace {

// The chunk size does not affect the output, as the keystream carries on across apply calls.
constexpr qsizetype BufferSize = 512;
constexpr qsizetype KeyBytes = 16;

QString describe(const QString& action, const QIODevice& device, const QString& path)
{
    return QStringLiteral("Cannot %1 \"%2\": %3").arg(action, path, device.errorString());
}

QString pathOf(const QIODevice& device)
{
    if (const auto* file = qobject_cast<const QFile*>(&device))
        return file->fileName();
    return QStringLiteral("(stream)");
}

} // namespace

QByteArray CipherKey(const QString& keyText)
{
    // Little-endian code units, as the key text is held in memory on the platform the
    // format was born on.
    QByteArray units;
    units.reserve(keyText.size() * 2);
    for (const QChar c : keyText) {
        // Low byte, then high byte, of each UTF-16 code unit.
        units.append(static_cast<char>(c.unicode() & 0xFF));
        units.append(static_cast<char>(c.unicode() >> 8));
    }
    // Only the first L bytes, L being the character count: for "ab" that is 'a' and its zero high
    // byte.
    const QByteArray hashed = units.left(keyText.size());
    // SHA-1 yields 20 bytes, so the key is always 16 bytes and Rc4 never receives an empty key.
    return QCryptographicHash::hash(hashed, QCryptographicHash::Sha1).left(KeyBytes);
}

void CipherDevice(QIODevice& source, QIODevice& destination, const QString& keyText)
{
    Rc4 stream(CipherKey(keyText));
    char buffer[BufferSize];
    for (;;) {
        const qint64 got = source.read(buffer, BufferSize);
        if (got < 0)
            throw FileError(describe(QStringLiteral("read"), source, pathOf(source)).toStdString());
        if (got == 0)
            return;
        stream.apply(buffer, got);
        // A short write counts as a failure.
        if (destination.write(buffer, got) != got)
            throw FileError(
                describe(QStringLiteral("write"), destination, pathOf(destination)).toStdString());
    }
}

void CipherFile(const QString& source, const QString& destination, const QString& keyText, bool encipher)
{
    Q_UNUSED(encipher);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw FileError(describe(QStringLiteral("open"), in, source).toStdString());
    // The source is opened first, so a source that cannot be opened leaves the destination
    // untouched.
    QFile out(destination);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw FileError(describe(QStringLiteral("create"), out, destination).toStdString());
    CipherDevice(in, out, keyText);
    if (!out.flush())
        throw FileError(describe(QStringLiteral("write"), out, destination).toStdString());
}

} // namespace kit
