/*
 * Routes SIGTERM, SIGINT and SIGHUP through a self-pipe. The handler writes the signal number as
 * one byte, a QSocketNotifier on the read end wakes the event loop, and readPipe emits
 * terminationRequested for each byte. The pipe sits in a file-scope array because the handler can
 * reach no object, so a second watcher is refused while one exists.
 */
#include "shell/SignalWatcher.h"

#include <QSocketNotifier>
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace shell {
namespace {

constexpr int Watched[3] = {SIGTERM, SIGINT, SIGHUP};
int s_pipe[2] = {-1, -1};

extern "C" void onSignal(int signalNumber)
{
    // write may change errno, which the interrupted code could be reading, so the value is saved
    // and restored.
    const int saved = errno;
    const char byte = static_cast<char>(signalNumber);
    [[maybe_unused]] const auto written = ::write(s_pipe[1], &byte, 1);
    errno = saved;
}

} // namespace

SignalWatcher::SignalWatcher(QObject* parent) : QObject(parent)
{
    if (s_pipe[0] >= 0)
        throw std::logic_error("only one SignalWatcher may exist at a time");
    if (::pipe2(s_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("cannot create the signal pipe");
    m_notifier = std::make_unique<QSocketNotifier>(s_pipe[0], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &SignalWatcher::readPipe);
    struct sigaction action
    {
    };
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 3; ++i)
        ::sigaction(Watched[i], &action, &m_previous[i]);
}

SignalWatcher::~SignalWatcher()
{
    for (int i = 0; i < 3; ++i)
        ::sigaction(Watched[i], &m_previous[i], nullptr);
    m_notifier.reset();
    ::close(s_pipe[0]);
    ::close(s_pipe[1]);
    s_pipe[0] = s_pipe[1] = -1;
}

void SignalWatcher::readPipe()
{
    char byte = 0;
    // The pipe is non-blocking, so the loop ends once every queued byte is read instead of
    // blocking the event loop; several signals give several emits.
    while (::read(s_pipe[0], &byte, 1) == 1) {
        emit terminationRequested(static_cast<unsigned char>(byte));
    }
}

} // namespace shell
