#pragma once

#include <QtGlobal>

namespace shell {

// Blocks until another process has ended, without spinning: a pidfd the kernel signals at
// the process's exit, or, where pidfd_open is missing or refused, a check every tenth of a
// second.
// Returns at once when there is no such process (it has ended already) or the id is not
// a positive number.
class ProcessWaiter
{
public:
    enum class Method { Automatic, Polling };

    static void waitForEnd(qint64 pid, Method method = Method::Automatic);

private:
    static bool waitWithPidfd(qint64 pid); // false when pidfd_open cannot tell
    static void waitByPolling(qint64 pid);
};

} // namespace shell
