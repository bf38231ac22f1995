/*
 * Runs a private Xvfb server and an openbox window manager as child processes, and reads the
 * window system's state by running xprop and xdotool against that display. The constructor tries
 * up to five display numbers; each try is startServer then startWindowManager, and a failed try
 * stops both children before the next number. Every helper program gets environment(), whose
 * DISPLAY names the chosen server, so the tools and the program under test all reach the same
 * display. windowsOf lists a process's visible windows with their titles, and waitForWindow and
 * waitUntilGone poll it every 100 ms. The destructor stops the window manager before the server.
 */
#include "XDisplay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>

namespace {

// Asks the child to end, and kills it if it has not ended after 5 s. A null or finished process is
// skipped, so this can be called on members that never started or have already stopped.
void stop(QProcess* process)
{
    if (!process || process->state() == QProcess::NotRunning)
        return;
    process->terminate();
    if (!process->waitForFinished(5000)) {
        process->kill();
        process->waitForFinished(5000);
    }
}

// One property from xprop's output: NAME(TYPE) = "text".
QString property(const QString& output, const QString& name)
{
    // MultilineOption lets ^ and $ match at each line of xprop's output. For the line
    // WM_NAME(STRING) = "a \"b\"" with name WM_NAME, group 1 captures a \"b\". When no line
    // matches, the captured text is empty, so a missing property gives an empty title.
    const QRegularExpression line(QStringLiteral("^%1\\([^)]*\\) = \"(.*)\"$").arg(name),
                                  QRegularExpression::MultilineOption);
    QString text = line.match(output).captured(1);
    // Undoes xprop's escaping, so the example above becomes a "b".
    text.replace(QStringLiteral("\\\""), QStringLiteral("\""));
    text.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    return text;
}

} // namespace

// Servers of parallel tests come and go: one that ends late can take the socket of a newer
// server on the same display with it. So each run starts at a display number of its own, and a
// display that nothing can reach is replaced by one on another number.
XDisplay::XDisplay()
{
    // Becomes true once any try gets a server through startServer. It stays false only when no try
    // reached a working server.
    bool announced = false;
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Spreads parallel runs over displays 100 to 899. For example, pid 1000 gives (7000 % 800)
        // + 100 = 700 on the first try and (7131 % 800) + 100 = 831 on the second.
        const int number = 100 + int((QCoreApplication::applicationPid() * 7 + attempt * 131) % 800);
        if (startServer(number)) {
            announced = true;
            if (startWindowManager()) {
                m_error.clear();
                return;
            }
        }
        // Both children of a failed try are ended before the next number, so a leftover server
        // cannot hold on to the socket.
        stop(m_windowManager.get());
        stop(m_server.get());
        // Set only when Xvfb could not be started at all, so trying other numbers would not help.
        if (m_serverMissing)
            return;
    }
    // At this point m_error holds the reason from the last try.
    m_serverMissing = !announced;
}

XDisplay::~XDisplay()
{
    stop(m_windowManager.get());
    stop(m_server.get());
}

bool XDisplay::startServer(int number)
{
    m_display = QStringLiteral(":%1").arg(number);
    m_server = std::make_unique<QProcess>();
    // With -displayfd 1, Xvfb writes to its standard output, which the loop below reads. With
    // -nolisten tcp, the server takes no TCP connections.
    m_server->start(QStringLiteral("Xvfb"),
                    {m_display, QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                     QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                     QStringLiteral("tcp")});
    if (!m_server->waitForStarted(10000)) {
        m_serverMissing = true; // no Xvfb to run at all
        m_error = QStringLiteral("Xvfb could not start: ") + m_server->errorString();
        return false;
    }
    // Xvfb writes the display's number once it accepts connections.
    QElapsedTimer clock;
    clock.start();
    // Waits up to 20 s in steps of 200 ms, and stops early if the server exits.
    while (!m_server->canReadLine() && m_server->state() == QProcess::Running && clock.elapsed() < 20000)
        m_server->waitForReadyRead(200);
    // No line means the server exited or the wait ran out, so its standard error is kept as the
    // reason.
    if (m_server->readLine().trimmed().isEmpty()) {
        m_error = QStringLiteral("Xvfb could not start on %1: %2")
                      .arg(m_display, QString::fromLocal8Bit(m_server->readAllStandardError()).trimmed());
        return false;
    }
    // Checks that a client can really connect. tool() returns an empty string when xprop times out
    // or prints nothing.
    if (tool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_XKB_RULES_NAMES")})
            .isEmpty()) {
        m_error = QStringLiteral("nothing could connect to display ") + m_display;
        return false;
    }
    return true;
}

bool XDisplay::startWindowManager()
{
    m_windowManager = std::make_unique<QProcess>();
    m_windowManager->setProcessEnvironment(environment());
    // With --sm-disable, openbox does not try to join a session manager.
    m_windowManager->start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!m_windowManager->waitForStarted(10000)) {
        m_error = QStringLiteral("openbox could not start (scripts/setup.sh installs it): ") +
                  m_windowManager->errorString();
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    // Polls every 100 ms for up to 30 s, and stops early if openbox exits. The root property reads
    // "window id" only after the window manager has set it.
    while (clock.elapsed() < 30000 && m_windowManager->state() == QProcess::Running) {
        if (tool(QStringLiteral("xprop"),
                 {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                .contains(QStringLiteral("window id")))
            return true;
        QThread::msleep(100);
    }
    m_error = QStringLiteral("openbox did not take over the display: ") +
              QString::fromLocal8Bit(m_windowManager->readAllStandardError());
    return false;
}

QProcessEnvironment XDisplay::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    // Makes a Qt program use the X display rather than another platform.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Asks for a UTF-8 locale, so tool output matches the fromUtf8 decoding in tool().
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    return env;
}

QString XDisplay::tool(const QString& program, const QStringList& arguments) const
{
    // Runs the tool to completion and returns only its standard output. After 10 s the tool is
    // killed and an empty string is returned, so a hung tool looks like one that printed nothing.
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(program, arguments);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(1000);
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QList<XDisplay::Window> XDisplay::windowsOf(qint64 pid) const
{
    QList<Window> windows;
    // xdotool prints one window id per line.
    const QString ids =
        tool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                         QStringLiteral("--pid"), QString::number(pid)});
    for (const QString& id : ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString names =
            tool(QStringLiteral("xprop"),
                 {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_NAME"), QStringLiteral("WM_NAME")});
        // Both titles come from one xprop call.
        windows.append({id, property(names, QStringLiteral("_NET_WM_NAME")),
                        property(names, QStringLiteral("WM_NAME"))});
    }
    return windows;
}

std::optional<XDisplay::Window> XDisplay::waitForWindow(qint64 pid, const QString& prefix,
                                                        int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    // The loop checks at least once, even with a timeout of 0.
    do {
        for (const Window& window : windowsOf(pid))
            if (window.netWmName.startsWith(prefix))
                return window;
        QThread::msleep(100);
    } while (clock.elapsed() < timeoutMs);
    return std::nullopt;
}

bool XDisplay::waitUntilGone(qint64 pid, const QString& prefix, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    do {
        bool shown = false;
        for (const Window& window : windowsOf(pid))
            shown = shown || window.netWmName.startsWith(prefix);
        if (!shown)
            return true;
        QThread::msleep(100);
    } while (clock.elapsed() < timeoutMs);
    return false;
}

QString XDisplay::activeWindow() const
{
    // Trimming drops the newline, so the id compares equal to the ids from windowsOf.
    return tool(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}).trimmed();
}

void XDisplay::activate(const QString& id) const
{
    // With --sync, xdotool returns only after the window has become active.
    tool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), id});
}

void XDisplay::keys(const QStringList& keys) const
{
    // Leaves 50 ms between keys.
    tool(QStringLiteral("xdotool"),
         QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("50")} + keys);
}
