#pragma once

#include <QString>

namespace shell {

// One running instance per program folder: an exclusive advisory lock on a file beside the
// executable. The kernel drops the lock when the process ends, however it ends, so a crash
// never leaves the folder locked. The descriptor is closed on exec, so a program this one
// starts (a restart) does not inherit the lock.
class InstanceLock
{
public:
    enum class Result { Acquired, HeldByAnother, Failed };

    explicit InstanceLock(const QString& programFolder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    Result tryAcquire();
    QString path() const { return m_path; }
    QString error() const { return m_error; } // after Failed

private:
    QString m_path;
    QString m_error;
    int m_fd = -1;
};

} // namespace shell
