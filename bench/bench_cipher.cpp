// How much the storage cipher costs over a plain copy of the same file, through the same
// 512-byte buffer. Prints "cipher ratio: X" (cipher time / copy time) as its last line.
#include "kit/cipher/CipherFile.h"
#include "shell/StorageKeys.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Times the open of both files as well as the copy, just as the cipher call below opens its own
// files, and flushes so Qt's write buffer is emptied before the clock is read.
double copySeconds(const QString& from, const QString& to)
{
    QElapsedTimer timer;
    timer.start();
    QFile in(from);
    QFile out(to);
    in.open(QIODevice::ReadOnly);
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    char buffer[512];
    for (qint64 got; (got = in.read(buffer, sizeof buffer)) > 0;)
        out.write(buffer, got);
    out.flush();
    return timer.nsecsElapsed() / 1e9;
}

double cipherSeconds(const QString& from, const QString& to)
{
    QElapsedTimer timer;
    timer.start();
    // Enciphers the whole file with the account key; the true argument is the one the end-to-end
    // bench uses to encipher, and false deciphers there.
    kit::CipherFile(from, to, shell::StorageKeys::accountKey(), true);
    return timer.nsecsElapsed() / 1e9;
}

} // namespace

int main()
{
    QTemporaryDir dir;
    const QString source = dir.filePath("source");
    const qint64 size = 64 * 1024 * 1024;
    {
        QFile f(source);
        f.open(QIODevice::WriteOnly);
        QByteArray block(1024 * 1024, '\0');
        for (int i = 0; i < block.size(); ++i)
            block[i] = static_cast<char>(i * 31);
        // Sixty-four writes of the 1 MiB patterned block give the 64 MiB file.
        for (qint64 written = 0; written < size; written += block.size())
            f.write(block);
    }
    double copy = 1e9;
    double cipher = 1e9;
    // Keeps the best of three rounds for each side; each round overwrites the same two output
    // files.
    for (int round = 0; round < 3; ++round) {
        copy = std::min(copy, copySeconds(source, dir.filePath("copy")));
        cipher = std::min(cipher, cipherSeconds(source, dir.filePath("cipher")));
    }
    // The rate is 64 MiB over the best cipher time, so 0.5 s prints 128.0 MiB/s.
    std::printf("64 MiB: copy %.3f s, cipher %.3f s (%.1f MiB/s)\n", copy, cipher, 64 / cipher);
    // A ratio above 1 means the cipher is slower than the plain copy: copy 0.040 s and cipher
    // 0.200 s print 5.00.
    std::printf("cipher ratio: %.2f\n", cipher / copy);
    return 0;
}
