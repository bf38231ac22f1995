#pragma once

#include <QIODevice>

namespace shell {

// Writes straight to an open file descriptor, retrying short writes, and keeps the system's
// own reason when one fails ("No space left on device"). QFile's buffered writes lose it: a
// write that fills the disk half-way comes back as "Unknown error".
class DescriptorSink : public QIODevice
{
public:
    explicit DescriptorSink(int fd);

    bool failed() const { return m_failed; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    int m_fd;
    bool m_failed = false;
};

} // namespace shell
