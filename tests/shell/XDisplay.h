#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// A private X server (Xvfb) with a window manager (openbox), for running the real program as a
// user meets it and reading what the window system shows: titles as _NET_WM_NAME and WM_NAME,
// the active window. Everything it starts ends with it.
class XDisplay
{
public:
    struct Window
    {
        QString id;
        QString netWmName; // what the window manager shows
        QString wmName;    // the older property, read by some window managers and tools
    };

    XDisplay();
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    // Empty when the display and its window manager run; otherwise why not.
    QString error() const { return m_error; }
    // Xvfb itself could not start: the only reason to skip rather than fail.
    bool serverMissing() const { return m_serverMissing; }

    // The environment of a program that is to open its windows here.
    QProcessEnvironment environment() const;

    // The visible windows of process `pid`, with their titles.
    QList<Window> windowsOf(qint64 pid) const;
    // Waits up to `timeoutMs` for a visible window of `pid` whose title starts with `prefix`.
    std::optional<Window> waitForWindow(qint64 pid, const QString& prefix, int timeoutMs = 30000) const;
    // Waits until no visible window of `pid` has a title starting with `prefix`.
    bool waitUntilGone(qint64 pid, const QString& prefix, int timeoutMs = 30000) const;
    QString activeWindow() const;
    // Makes `id` the active window, then types the keys (xdotool names: "Tab", "alt+F4").
    void activate(const QString& id) const;
    void keys(const QStringList& keys) const;

private:
    bool startServer(int number);
    bool startWindowManager();
    QString tool(const QString& program, const QStringList& arguments) const;

    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_windowManager;
    QString m_display;
    QString m_error;
    bool m_serverMissing = false;
};
