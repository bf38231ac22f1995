/*
 * Tests ProcessWaiter, ProgramInstance and InstanceLock against real processes forked from the
 * test. ShortLivedChild gives a process that ends on its own and is reaped at once.
 * waitInRestrictedChild runs the wait inside a second fork whose pidfd_open is refused, by a
 * seccomp filter or an empty descriptor limit, so the restriction never reaches the test process;
 * that fork's exit status reports how long the wait lasted. The lock test checks that a second
 * holder is refused until the first is released and that a missing folder fails with a message.
 */
#include "shell/InstanceLock.h"
#include "shell/ProcessWaiter.h"
#include "shell/ProgramInstance.h"
#include "support/TempFolder.h"

#include <QElapsedTimer>
#include <csignal>
#include <cstddef>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>

namespace {

// A child that lives for `ms`, reaped by a thread as soon as it ends (a zombie still exists
// for kill(), so the polling fallback would wait on it forever otherwise).
struct ShortLivedChild
{
    // The child only sleeps and leaves with _exit, so it runs none of the exit handlers it
    // inherited from the test process.
    explicit ShortLivedChild(int ms)
    {
        pid = ::fork();
        if (pid == 0) {
            ::usleep(ms * 1000);
            ::_exit(0);
        }
        // The thread blocks in waitpid so the child is reaped as soon as it ends; the pid is
        // captured by value.
        reaper = std::thread([p = pid] { ::waitpid(p, nullptr, 0); });
    }
    // The destructor waits for the child's end; a test that joins early must put a new thread in
    // reaper, since joining a thread twice throws.
    ~ShortLivedChild() { reaper.join(); }
    pid_t pid;
    std::thread reaper;
};

// Refusals of pidfd_open seen in the field, applied to the calling process only.
bool refusePidfdWithEperm()
{
    // What a container's seccomp filter does.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_pidfd_open, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    // The filter loads the system call number, returns EPERM for pidfd_open and allows every other
    // call.
    sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    // No-new-privileges must be set before an unprivileged process may install a seccomp filter;
    // both settings hold for this process and any it forks afterwards.
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

bool refusePidfdWithEmfile()
{
    // With both limits at zero, any call that makes a new descriptor, pidfd_open included, fails
    // with EMFILE, and the limit cannot be raised back.
    const rlimit none{0, 0};
    return ::setrlimit(RLIMIT_NOFILE, &none) == 0;
}

qint64 nowMs()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    // Milliseconds from a monotonic clock, unaffected by changes to wall time: 2 s and 500000000
    // ns give 2500.
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Waits for `pid` in a child process restricted by `refuse`; the child's exit status says
// how it went: 0 waited, 1 returned at once, 77 the restriction could not be applied.
int waitInRestrictedChild(pid_t pid, bool (*refuse)())
{
    // The restriction is applied in this fork only, so the test process keeps its descriptors and
    // system calls.
    const pid_t child = ::fork();
    if (child == 0) {
        // 77 marks a restriction that could not be applied, which the test reports as a set-up
        // failure rather than a wrong wait.
        if (!refuse())
            ::_exit(77);
        const qint64 start = nowMs();
        shell::ProcessWaiter::waitForEnd(pid);
        ::_exit(nowMs() - start >= 400 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A fork that did not exit normally, for example one killed by a signal, gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(ProcessWaiter, WaitsUntilTheProcessEnds)
{
    // The automatic choice and forced polling must both wait for the end.
    for (const auto method :
         {shell::ProcessWaiter::Method::Automatic, shell::ProcessWaiter::Method::Polling}) {
        ShortLivedChild child(300);
        QElapsedTimer timer;
        timer.start();
        shell::ProcessWaiter::waitForEnd(child.pid, method);
        // The child lives 300 ms; 250 allows for time spent before the timer started, and 3000
        // bounds a wait that missed the end.
        EXPECT_GE(timer.elapsed(), 250);
        EXPECT_LT(timer.elapsed(), 3000);
    }
}

TEST(ProcessWaiter, WaitsByPollingWhenPidfdOpenIsRefused)
{
    const struct
    {
        const char* name;
        bool (*refuse)();
    } cases[] = {{"EPERM from a seccomp filter", refusePidfdWithEperm},
                 {"EMFILE with no descriptor left", refusePidfdWithEmfile}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShortLivedChild child(600);
        // Both refusals must leave the waiter waiting by other means rather than returning at
        // once.
        const int outcome = waitInRestrictedChild(child.pid, c.refuse);
        ASSERT_NE(outcome, 77) << "the refusal could not be set up";
        EXPECT_EQ(outcome, 0) << "returned before the process ended";
    }
}

TEST(ProcessWaiter, ReturnsAtOnceWithoutSuchAProcess)
{
    // A child that ends at once; joining its reaper reaps it, so its pid names no process, and an
    // empty thread lets the destructor's join still succeed.
    ShortLivedChild ended(0);
    ended.reaper.join();
    ended.reaper = std::thread([] {});
    // Ids that name no process: a reaped child, 0, -1 and a value above 32 bits; each wait must
    // return within 200 ms.
    for (const qint64 pid : {qint64(ended.pid), qint64(0), qint64(-1), qint64(1) << 40}) {
        for (const auto method :
             {shell::ProcessWaiter::Method::Automatic, shell::ProcessWaiter::Method::Polling}) {
            QElapsedTimer timer;
            timer.start();
            shell::ProcessWaiter::waitForEnd(pid, method);
            EXPECT_LT(timer.elapsed(), 200) << pid;
        }
    }
}

TEST(ProgramInstance, OnlyAProcessOfThisExecutableCounts)
{
    ShortLivedChild sameProgram(1000); // a fork runs the same executable
    // A fork that execs sleep, so its pid belongs to another executable; it exits with 127 if the
    // exec fails.
    const pid_t other = ::fork();
    if (other == 0) {
        ::execlp("sleep", "sleep", "5", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::usleep(200 * 1000); // until the exec has replaced the fork's image
    ShortLivedChild ended(0);
    ended.reaper.join();
    ended.reaper = std::thread([] {});

    EXPECT_TRUE(shell::ProgramInstance::isThisProgram(::getpid()));
    EXPECT_TRUE(shell::ProgramInstance::isThisProgram(sameProgram.pid));
    EXPECT_FALSE(shell::ProgramInstance::isThisProgram(other)) << "another program under a reused id";
    // Pid 1 runs another executable than the test.
    EXPECT_FALSE(shell::ProgramInstance::isThisProgram(1));
    EXPECT_FALSE(shell::ProgramInstance::isThisProgram(ended.pid));
    EXPECT_FALSE(shell::ProgramInstance::isThisProgram(0));
    EXPECT_FALSE(shell::ProgramInstance::isThisProgram(qint64(1) << 40));
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
}

TEST(InstanceLock, OneHolderPerFolderUntilReleased)
{
    TempFolder dir;
    auto first = std::make_unique<shell::InstanceLock>(dir.path());
    // Held in a unique_ptr so reset can release the lock in the middle of the test.
    ASSERT_EQ(first->tryAcquire(), shell::InstanceLock::Result::Acquired);
    shell::InstanceLock second(dir.path());
    EXPECT_EQ(second.tryAcquire(), shell::InstanceLock::Result::HeldByAnother);
    // Destroying the first lock releases it, so the second's retry acquires it.
    first.reset();
    EXPECT_EQ(second.tryAcquire(), shell::InstanceLock::Result::Acquired);

    // A lock in a folder that does not exist gives Failed, not HeldByAnother, and error() carries
    // a message.
    shell::InstanceLock nowhere(dir.file("missing/folder"));
    EXPECT_EQ(nowhere.tryAcquire(), shell::InstanceLock::Result::Failed);
    EXPECT_FALSE(nowhere.error().isEmpty());
}
