/*
 * Provides a write-only, unbuffered device over a file descriptor: each write loops until every
 * byte is out, and a failure records the system's own message.
 */
#include "shell/DescriptorSink.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace shell {

DescriptorSink::DescriptorSink(int fd) : m_fd(fd)
{
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 DescriptorSink::readData(char*, qint64)
{
    return -1;
}

qint64 DescriptorSink::writeData(const char* data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t written = ::write(m_fd, data + done, static_cast<size_t>(size - done));
        if (written < 0 && errno == EINTR)
            continue;
        // A zero-byte write would loop forever, so it counts as a failure and is reported as EIO.
        if (written <= 0) {
            m_failed = true;
            setErrorString(QString::fromLocal8Bit(std::strerror(written < 0 ? errno : EIO)));
            return -1;
        }
        done += written;
    }
    return done;
}

} // namespace shell
