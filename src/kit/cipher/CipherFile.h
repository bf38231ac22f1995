#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

namespace kit {

// The storage cipher. The key is SHA-1 over the first L bytes of the key text's UTF-16LE
// code units (L = the number of characters, so only about half the text counts), cut to its
// first 16 bytes, used as an RC4 key; one fresh keystream per file. No header, no padding:
// output and input have the same length. Files written by earlier copies of the program rely
// on every one of these details.
QByteArray CipherKey(const QString& keyText);

// Copies `source` into `destination` (created or truncated) through the cipher, 512 bytes at a
// time. Enciphering and deciphering are the same transformation; `encipher` only says which
// way the caller means it. Throws FileError before writing anything when a file cannot be
// opened, and when a read or write fails.
void CipherFile(const QString& source, const QString& destination, const QString& keyText, bool encipher);

// The same transformation between two open devices, read to their end; for callers that
// write into a temporary file of their own.
void CipherDevice(QIODevice& source, QIODevice& destination, const QString& keyText);

} // namespace kit
