#include "shell/ProcessWaiter.h"

#include <cerrno>
#include <csignal>
#include <limits>
#include <poll.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

namespace shell {

void ProcessWaiter::waitForEnd(qint64 pid, Method method)
{
    // kill() with zero or a negative id would address whole process groups.
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return;
    if (method == Method::Automatic && waitWithPidfd(pid))
        return;
    waitByPolling(pid);
}

bool ProcessWaiter::waitWithPidfd(qint64 pid)
{
#ifdef SYS_pidfd_open
    const int fd = static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
    if (fd < 0) {
        // Only ESRCH says the process is gone. EPERM (a seccomp filter in a container), EMFILE
        // and the rest say nothing about it: polling still can.
        return errno == ESRCH;
    }
    pollfd entry{fd, POLLIN, 0};
    while (::poll(&entry, 1, -1) < 0 && errno == EINTR) {
    }
    ::close(fd);
    return true;
#else
    Q_UNUSED(pid);
    return false;
#endif
}

void ProcessWaiter::waitByPolling(qint64 pid)
{
    const timespec pause{0, 100 * 1000 * 1000};
    // EPERM: the process exists but belongs to someone else; it still has to end first.
    while (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM)
        ::nanosleep(&pause, nullptr);
}

} // namespace shell
