/*
 * Replaces a file atomically with an enciphered one. The plain source is enciphered into a
 * QTemporaryFile in the destination's folder, fsynced, given its permissions and renamed over the
 * destination. The folder is then synced so that the rename itself lasts. Until the rename
 * succeeds, the temporary file is removed when it goes out of scope, so a failure leaves no stray
 * file behind.
 */
#include "shell/StorageFileWriter.h"

#include "kit/cipher/CipherFile.h"
#include "kit/cipher/FileError.h"
#include "shell/DescriptorSink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace shell {
namespace {

[[noreturn]] void fail(const QString& text)
{
    throw kit::FileError(text.toStdString());
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

void encipherInto(QFile& source, QTemporaryFile& temporary, const QString& keyText)
{
    DescriptorSink sink(temporary.handle());
    try {
        kit::CipherDevice(source, sink, keyText);
    } catch (const kit::FileError&) {
        // A FileError the sink did not cause is rethrown unchanged; one caused by a failed write
        // is replaced by a message naming the temporary file and the sink's reason.
        if (!sink.failed())
            throw;
        fail(QStringLiteral("Cannot write \"%1\": %2").arg(temporary.fileName(), sink.errorString()));
    }
    if (::fsync(temporary.handle()) != 0)
        fail(QStringLiteral("Cannot write \"%1\": %2").arg(temporary.fileName(), systemError()));
}

} // namespace

void StorageFileWriter::syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void StorageFileWriter::write(const QString& plainSource, const QString& destination, const QString& keyText,
                              std::optional<QFileDevice::Permissions> permissions)
{
    QFile source(plainSource);
    if (!source.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Cannot open \"%1\": %2").arg(plainSource, source.errorString()));
    // Kept in the same folder so that rename stays within one file system and replaces the
    // destination in a single step.
    QTemporaryFile temporary(destination + QStringLiteral(".XXXXXX.tmp"));
    if (!temporary.open())
        fail(QStringLiteral("Cannot create a temporary file beside \"%1\": %2")
                 .arg(destination, temporary.errorString()));
    encipherInto(source, temporary, keyText);
    if (permissions)
        temporary.setPermissions(*permissions);
    if (::rename(QFile::encodeName(temporary.fileName()).constData(),
                 QFile::encodeName(destination).constData()) != 0)
        fail(QStringLiteral("Cannot replace \"%1\": %2").arg(destination, systemError()));
    // Set only after the rename, when the temporary name no longer exists.
    temporary.setAutoRemove(false);
    syncFolder(QFileInfo(destination).absolutePath());
}

} // namespace shell
