/*
 * Holds an exclusive, non-blocking flock on a lock file in the program folder for as long as the
 * object lives. tryAcquire opens or creates the file, locks it and keeps the descriptor, and the
 * destructor closes that descriptor, which releases the lock.
 */
#include "shell/InstanceLock.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace shell {

InstanceLock::InstanceLock(const QString& programFolder)
    : m_path(QDir(programFolder).filePath(QStringLiteral("corvanta.lock")))
{
}

InstanceLock::~InstanceLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

InstanceLock::Result InstanceLock::tryAcquire()
{
    // Returns at once when already held: a second descriptor on the same file would conflict with
    // the first, since flock locks belong to each open file description.
    if (m_fd >= 0)
        return Result::Acquired;
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        m_error = QStringLiteral("Cannot open \"%1\": %2")
                      .arg(m_path, QString::fromLocal8Bit(std::strerror(errno)));
        return Result::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        // EWOULDBLOCK is the only error that means another holder; every other error gives Failed,
        // with its reason kept in m_error.
        if (error == EWOULDBLOCK)
            return Result::HeldByAnother;
        m_error = QStringLiteral("Cannot lock \"%1\": %2")
                      .arg(m_path, QString::fromLocal8Bit(std::strerror(error)));
        return Result::Failed;
    }
    m_fd = fd;
    return Result::Acquired;
}

} // namespace shell
