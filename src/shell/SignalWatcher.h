#pragma once

#include <QObject>
#include <csignal>
#include <memory>

class QSocketNotifier;

namespace shell {

// Turns SIGTERM, SIGINT and SIGHUP (shutdown, Ctrl+C, logout) into a Qt signal delivered on
// the event loop, so that the program ends through its ordinary exit sequence. The handler
// only writes the signal number into a pipe; everything else happens outside it. One
// watcher at a time; the previous handlers come back when it is destroyed.
class SignalWatcher : public QObject
{
    Q_OBJECT
public:
    explicit SignalWatcher(QObject* parent = nullptr);
    ~SignalWatcher() override;

    // Delivers a signal that came while no event loop ran; the loop would do it later.
    void readPending() { readPipe(); }

signals:
    void terminationRequested(int signalNumber);

private:
    void readPipe();

    std::unique_ptr<QSocketNotifier> m_notifier;
    struct sigaction m_previous[3]{};
};

} // namespace shell
