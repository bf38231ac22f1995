/*
 * Tests CipherFile, which reads a source file, transforms it with a text key and writes the result
 * to a destination; CipherKey exposes the bytes derived from that key. Each check writes input
 * into a TempFolder, runs the transform through the cipher helper, and reads the output back. The
 * tests cover fixed expected outputs, round trips, lengths around the 512-byte chunks, the
 * direction flag, which key bytes count, truncation of a longer destination, and failure before a
 * missing source can touch anything.
 */
#include "kit/cipher/CipherFile.h"
#include "kit/cipher/FileError.h"
#include "support/TempFolder.h"

#include <QCryptographicHash>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Expected values computed outside this program (Python hashlib for SHA-1, a separate RC4,
// cross-checked with `openssl enc -rc4`), over the first L bytes of each key's UTF-16LE form.
const QString SettingsKey = QString::fromUtf8("Definições·Carteira/7#Ωλ3!x");
// Keys with characters beyond ASCII make the high bytes of the UTF-16LE form non-zero.
const QString AccountKey = QString::fromUtf8("Movimentos:Receita+Despesa=Saldo;K9-2Q7!p4Zw");
const QString CatalogueKey =
    QString::fromUtf8("Catálogo*Categorias&Rubricas|Ordem-1..57/13~Índice€Chave#Zé5ñ!q@8b");

// ASSERT inside a void helper returns only from the helper; the calling test keeps running.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Uses EXPECT because gtest's ASSERT cannot be used in a function that returns a value.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

// Multiplying by 7 modulo the prime 251 gives bytes that repeat only every 251 positions, not
// every 256; for example, i = 36 gives 252 % 251 = 1.
QByteArray pattern(int length)
{
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = static_cast<char>(i * 7 % 251);
    return bytes;
}

// Always uses the names "in" and "out", so each call overwrites the previous call's files in the
// same folder.
QByteArray cipher(const TempFolder& dir, const QByteArray& plain, const QString& key, bool encipher = true)
{
    writeFile(dir.file("in"), plain);
    kit::CipherFile(dir.file("in"), dir.file("out"), key, encipher);
    return readFile(dir.file("out"));
}

// One row of expected results per key, all kept as lowercase hex so they compare directly with
// toHex().
struct KnownAnswer
{
    const QString* key;
    const char* keyHex;
    const char* shortHex; // "Corvanta wallet" enciphered
    const char* longSha1; // SHA-1 of the 1300-byte pattern enciphered
    const char* longTailHex;
};

} // namespace

TEST(CipherFile, MatchesIndependentlyComputedVectors)
{
    const KnownAnswer cases[] = {
        {&SettingsKey, "cc1f5e37901d6c3778631f856c42af87", "0bbefa8cb6f849c223e1ecdfad17d5",
         "db64aa8525a703d36e4508feef10bb7d2aac9c01", "a5e66bcf9b354e22"},
        {&AccountKey, "7aeae90a5a5bd19c9bbd3ce8348f4c1c", "92908c064b068a957dbf35136daeb3",
         "4b4115cfd809816f7ebbd591424cd3c67c0b3b7e", "b2483a35dbbd0fab"},
        {&CatalogueKey, "4c33fe26725c9cf9a62ce523307bdf46", "b9c8adc6471f476f4e9ca1f4a328e2",
         "846ae378fdefd527dfbefd7491648e49da9ce4ad", "3226cf3f169e38b1"},
    };
    TempFolder dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key->size());
        // The derived key bytes are checked on their own, so a wrong derivation shows apart from a
        // wrong stream.
        EXPECT_EQ(kit::CipherKey(*c.key).toHex(), QByteArray(c.keyHex));
        EXPECT_EQ(cipher(dir, "Corvanta wallet", *c.key).toHex(), QByteArray(c.shortHex));
        // 1300 bytes cross three 512-byte chunks: the keystream must run on across them.
        const QByteArray out = cipher(dir, pattern(1300), *c.key);
        EXPECT_EQ(QCryptographicHash::hash(out, QCryptographicHash::Sha1).toHex(), QByteArray(c.longSha1));
        // The last eight bytes come from the third chunk, so they catch a stream that restarts at
        // a chunk boundary.
        EXPECT_EQ(out.right(8).toHex(), QByteArray(c.longTailHex));
    }
}

TEST(CipherFile, RoundTripKeepsEveryLength)
{
    TempFolder dir;
    // The lengths sit on and beside the 512-byte chunk boundary, plus an empty file and one over 3
    // MiB.
    for (const int length : {0, 1, 511, 512, 513, 1024, 3 * 1024 * 1024 + 17}) {
        SCOPED_TRACE(length);
        const QByteArray plain = pattern(length);
        const QByteArray enciphered = cipher(dir, plain, AccountKey, true);
        ASSERT_EQ(enciphered.size(), length);
        // Very short output may match its input by chance; one byte does so with a chance of 1 in
        // 256. Only longer inputs must differ.
        if (length > 16) {
            EXPECT_NE(enciphered, plain);
        }
        writeFile(dir.file("enc"), enciphered);
        kit::CipherFile(dir.file("enc"), dir.file("dec"), AccountKey, false);
        EXPECT_EQ(readFile(dir.file("dec")), plain);
    }
}

TEST(CipherFile, DirectionFlagDoesNotChangeTheBytes)
{
    TempFolder dir;
    const QByteArray plain = pattern(777);
    // The same transform runs in both directions, so the flag must not change the output.
    EXPECT_EQ(cipher(dir, plain, CatalogueKey, true), cipher(dir, plain, CatalogueKey, false));
}

TEST(CipherFile, OnlyTheFirstLBytesOfTheKeyCount)
{
    TempFolder dir;
    const QByteArray plain = pattern(600);
    // 27 characters: 13 whole characters and the low byte of the 14th are hashed.
    const QString a = QString::fromUtf8("ABCDEFGHIJKLM") + QChar(0x0141) + QString::fromUtf8("xxxxxxxxxxxxx");
    const QString b = QString::fromUtf8("ABCDEFGHIJKLM") + QChar(0x2241) + QString::fromUtf8("yyyyyyyyyyyyy");
    const QString c = QString::fromUtf8("ABCDEFGHIJKLM") + QChar(0x0142) + QString::fromUtf8("xxxxxxxxxxxxx");
    ASSERT_EQ(a.size(), 27);
    EXPECT_EQ(cipher(dir, plain, a), cipher(dir, plain, b));
    EXPECT_NE(cipher(dir, plain, a), cipher(dir, plain, c));
    // Same leading bytes but another length: another L, another key.
    EXPECT_NE(cipher(dir, plain, a), cipher(dir, plain, a + QLatin1Char('z')));
}

TEST(CipherFile, ReplacesALongerDestination)
{
    TempFolder dir;
    // A 5000-byte destination must shrink to the 100 bytes written, with no old bytes left behind.
    writeFile(dir.file("out"), pattern(5000));
    EXPECT_EQ(cipher(dir, pattern(100), SettingsKey).size(), 100);
}

TEST(CipherFile, MissingSourceFailsBeforeTouchingTheDestination)
{
    TempFolder dir;
    writeFile(dir.file("out"), "keep me");
    // The missing source must throw before the destination is opened, so "keep me" survives.
    EXPECT_THROW(kit::CipherFile(dir.file("missing"), dir.file("out"), SettingsKey, false), kit::FileError);
    EXPECT_EQ(readFile(dir.file("out")), QByteArray("keep me"));
    writeFile(dir.file("in"), "x");
    EXPECT_THROW(kit::CipherFile(dir.file("in"), dir.file("no/such/folder/out"), SettingsKey, true),
                 kit::FileError);
}
