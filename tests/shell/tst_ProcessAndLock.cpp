#include "shell/InstanceLock.h"
#include "shell/ProcessWaiter.h"
#include "support/TempFolder.h"

#include <QElapsedTimer>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// A child that lives for `ms`, reaped by a thread as soon as it ends (a zombie still exists
// for kill(), so the polling fallback would wait on it forever otherwise).
struct ShortLivedChild
{
    explicit ShortLivedChild(int ms)
    {
        pid = ::fork();
        if (pid == 0) {
            ::usleep(ms * 1000);
            ::_exit(0);
        }
        reaper = std::thread([p = pid] { ::waitpid(p, nullptr, 0); });
    }
    ~ShortLivedChild() { reaper.join(); }
    pid_t pid;
    std::thread reaper;
};

} // namespace

TEST(ProcessWaiter, WaitsUntilTheProcessEnds)
{
    for (const auto method :
         {shell::ProcessWaiter::Method::Automatic, shell::ProcessWaiter::Method::Polling}) {
        ShortLivedChild child(300);
        QElapsedTimer timer;
        timer.start();
        shell::ProcessWaiter::waitForEnd(child.pid, method);
        EXPECT_GE(timer.elapsed(), 250);
        EXPECT_LT(timer.elapsed(), 3000);
    }
}

TEST(ProcessWaiter, ReturnsAtOnceWithoutSuchAProcess)
{
    ShortLivedChild ended(0);
    ended.reaper.join();
    ended.reaper = std::thread([] {});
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

TEST(InstanceLock, OneHolderPerFolderUntilReleased)
{
    TempFolder dir;
    auto first = std::make_unique<shell::InstanceLock>(dir.path());
    ASSERT_EQ(first->tryAcquire(), shell::InstanceLock::Result::Acquired);
    shell::InstanceLock second(dir.path());
    EXPECT_EQ(second.tryAcquire(), shell::InstanceLock::Result::HeldByAnother);
    first.reset();
    EXPECT_EQ(second.tryAcquire(), shell::InstanceLock::Result::Acquired);

    shell::InstanceLock nowhere(dir.file("missing/folder"));
    EXPECT_EQ(nowhere.tryAcquire(), shell::InstanceLock::Result::Failed);
    EXPECT_FALSE(nowhere.error().isEmpty());
}
