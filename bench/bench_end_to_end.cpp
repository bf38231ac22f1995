// The figure a user feels: the built program, started in a program folder of its own on a private
// X server, over enciphered storage files holding a generated account of 1,000,000 movements,
// from the launch to the movements page shown. The movements item is clicked as soon as the
// main window shows its first page; the page is shown when the title names it (the title
// changes once the page's first showing has run). The slide-up notice pauses the click for
// about five seconds: the same run over an account holding only its start record measures
// that pause, and it is subtracted. The decipher of the account's storage file is timed beside.
//
//   bench_end_to_end [movements] [program]   (defaults: 1000000, the corvanta beside this program)
//   bench_end_to_end make FOLDER MOVEMENTS    (only the program folder, to look at by hand)
#include "kit/cipher/CipherFile.h"
#include "shell/StorageSession.h"
#include "store/LedgerGenerator.h"
#include "store/StorageSeed.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPair>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

namespace {

using Role = shell::StorageSession::Role;

// Where the movements item lies in the main window placed by the settings below (the first
// item of the account group, in the navigation column on the left).
constexpr int ItemX = 80;
constexpr int ItemY = 113;
constexpr int Rounds = 3;
constexpr int ScreenHeight = 1024;

QString tool(const QProcessEnvironment& env, const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

class Display
{
public:
    Display()
    {
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral(":%1").arg(m_number), QStringLiteral("-displayfd"),
                        QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        m_server.waitForStarted(10000);
        QElapsedTimer clock;
        clock.start();
        while (!m_server.canReadLine() && m_server.state() == QProcess::Running && clock.elapsed() < 20000)
            m_server.waitForReadyRead(200);
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(m_number));
        m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_env.insert(QStringLiteral("CORVANTA_UPDATE_HOST"), QStringLiteral("127.0.0.1:1"));
        if (!m_env.contains(QStringLiteral("XDG_RUNTIME_DIR")))
            m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QDir::tempPath());
    }
    ~Display()
    {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }
    bool running() const { return m_server.state() == QProcess::Running; }
    const QProcessEnvironment& env() const { return m_env; }

    // The program's visible windows: id and title.
    QList<QPair<QString, QString>> windows(qint64 pid) const
    {
        QList<QPair<QString, QString>> found;
        const QStringList ids =
            tool(m_env, QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                  QString::number(pid), QStringLiteral("--name"), QStringLiteral(".")})
                .split(u'\n', Qt::SkipEmptyParts);
        for (const QString& id : ids)
            found.append({id, tool(m_env, QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), id})});
        return found;
    }
    // A window of the program besides the main one (the notice, a message box), other than `except`.
    QString otherWindow(qint64 pid, const QString& except = {}) const
    {
        for (const auto& [id, name] : windows(pid))
            if (!name.startsWith(QStringLiteral("Corvanta")) && id != except)
                return id;
        return {};
    }
    bool showsWindow(qint64 pid, const QString& id) const
    {
        const auto all = windows(pid);
        return std::any_of(all.begin(), all.end(), [&](const auto& window) { return window.first == id; });
    }
    bool showsTitle(qint64 pid, const QString& prefix) const
    {
        const auto all = windows(pid);
        return std::any_of(all.begin(), all.end(),
                           [&](const auto& window) { return window.second.startsWith(prefix); });
    }
    // The window's top and height on the screen.
    std::pair<int, int> topAndHeight(const QString& id) const
    {
        const QString text =
            tool(m_env, QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), id});
        static const QRegularExpression geometry(
            QStringLiteral(R"(Position: -?\d+,(-?\d+).*Geometry: \d+x(\d+))"),
            QRegularExpression::DotMatchesEverythingOption);
        const auto match = geometry.match(text);
        return match.hasMatch() ? std::pair(match.captured(1).toInt(), match.captured(2).toInt())
                                : std::pair(0, 0);
    }
    void key(const QString& name) const
    {
        tool(m_env, QStringLiteral("xdotool"), {QStringLiteral("key"), name});
    }
    void click(int x, int y) const
    {
        tool(m_env, QStringLiteral("xdotool"),
             {QStringLiteral("mousemove"), QString::number(x), QString::number(y), QStringLiteral("click"),
              QStringLiteral("1")});
    }

private:
    int m_number = 100 + int(QCoreApplication::applicationPid() % 400);
    QProcess m_server;
    QProcessEnvironment m_env;
};

void encipher(const QString& plain, const QString& storage, Role role)
{
    kit::CipherFile(plain, storage, shell::StorageSession::keyText(role), true);
    QFile::remove(plain);
}

// A program folder: the program, its three enciphered storage files, settings that place the
// window where the item is looked for.
QString makeProgramFolder(const QString& root, const QString& program, int movements)
{
    const QString folder = root + QStringLiteral("/program_%1").arg(movements);
    QDir().mkpath(folder);
    QFile::copy(program, folder + QStringLiteral("/corvanta"));
    QFile::setPermissions(folder + QStringLiteral("/corvanta"),
                          QFile::permissions(program) | QFileDevice::ExeOwner);
    store::LedgerGenerator::Options options;
    options.movements = movements;
    store::LedgerGenerator::createAccount(folder + QStringLiteral("/plain_cc"), options);
    encipher(folder + QStringLiteral("/plain_cc"), folder + QStringLiteral("/cc.dll"), Role::Account);
    store::StorageSeed::createPlainCatalogue(folder + QStringLiteral("/plain_classes"));
    encipher(folder + QStringLiteral("/plain_classes"), folder + QStringLiteral("/classes.dll"),
             Role::Catalogue);
    QFile settings(folder + QStringLiteral("/plain_wallet"));
    settings.open(QIODevice::WriteOnly);
    settings.write("[WALLET]\r\nHeight=700\r\nLeft=0\r\nTop=0\r\nWidth=991\r\nAL=1\r\n");
    settings.close();
    encipher(folder + QStringLiteral("/plain_wallet"), folder + QStringLiteral("/wallet.ini"),
             Role::Settings);
    return folder;
}

struct Run
{
    double mainWindowMs = 1e300; // launch to the first page shown
    double noticeMs = 1e300;     // click to the notice shown
    double pageMs = 1e300;       // notice gone to the movements page shown
    double total() const { return mainWindowMs + noticeMs + pageMs; }
};

double since(const QElapsedTimer& clock)
{
    return clock.nsecsElapsed() / 1e6;
}

// Polls until the window state asked for holds; the time it took.
double waitFor(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    // Each look starts xdotool: a pause between looks leaves the program the processor.
    while (clock.elapsed() < 120000 && !done())
        QThread::msleep(4);
    return since(clock);
}

Run runOnce(const Display& display, const QString& folder)
{
    Run run;
    QProcess program;
    program.setProcessEnvironment(display.env());
    QElapsedTimer clock;
    clock.start();
    program.start(folder + QStringLiteral("/corvanta"), {});
    program.waitForStarted(10000);
    const qint64 pid = program.processId();
    waitFor([&] { return display.showsTitle(pid, QStringLiteral("Corvanta - ")); });
    run.mainWindowMs = since(clock);
    QThread::msleep(500); // the window settles; the click must land on a drawn column
    display.click(ItemX, ItemY);
    QString notice;
    run.noticeMs = waitFor([&] { return !(notice = display.otherWindow(pid)).isEmpty(); });
    // The notice's last step leaves it just below the screen; the page is taken in right after.
    // (Its going away is not seen from outside before the page is done: the window system hears
    // of it with the page's new title.)
    waitFor([&] {
        const auto [top, height] = display.topAndHeight(notice);
        return top >= ScreenHeight + height + 4 || !display.showsWindow(pid, notice);
    });
    // The page is shown when its title is up, or when it warns of a negative balance over it.
    QString box;
    run.pageMs = waitFor([&] {
        return display.showsTitle(pid, QStringLiteral("Corvanta - Movimentos")) ||
               !(box = display.otherWindow(pid, notice)).isEmpty();
    });
    if (!box.isEmpty())
        display.key(QStringLiteral("Return"));
    waitFor([&] { return display.showsTitle(pid, QStringLiteral("Corvanta - Movimentos")); });
    program.terminate();
    if (!program.waitForFinished(30000))
        program.kill();
    return run;
}

double decipherMs(const QString& folder)
{
    QElapsedTimer clock;
    clock.start();
    kit::CipherFile(folder + QStringLiteral("/cc.dll"), folder + QStringLiteral("/deciphered"),
                    shell::StorageSession::keyText(Role::Account), false);
    const double ms = since(clock);
    QFile::remove(folder + QStringLiteral("/deciphered"));
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // "make FOLDER MOVEMENTS": only lays out a program folder, to look at by hand.
    if (argc > 3 && QByteArray(argv[1]) == "make") {
        std::printf("%s\n", qPrintable(makeProgramFolder(QString::fromLocal8Bit(argv[2]),
                                                         QCoreApplication::applicationDirPath() +
                                                             QStringLiteral("/corvanta"),
                                                         QByteArray(argv[3]).toInt())));
        return 0;
    }
    const int movements = argc > 1 ? QByteArray(argv[1]).toInt() : 1000000;
    const QString program = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                     : QCoreApplication::applicationDirPath() + QStringLiteral("/corvanta");
    QTemporaryDir root(QDir::tempPath() + QStringLiteral("/corvanta-bench-XXXXXX"));
    const QString empty = makeProgramFolder(root.path(), program, 0);
    const QString full = makeProgramFolder(root.path(), program, movements);
    Display display;
    if (!display.running()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    Run best[2];
    double decipher = 1e300;
    for (int round = 0; round < Rounds; ++round) {
        int index = 0;
        for (const QString& folder : {empty, full}) {
            const Run run = runOnce(display, folder);
            std::printf("round %d, %s: main window %.0f ms, click to the notice %.0f ms, notice gone to the "
                        "movements page %.0f ms\n",
                        round + 1, folder == empty ? "start record only" : "full account", run.mainWindowMs,
                        run.noticeMs, run.pageMs);
            Run& b = best[index++];
            b.mainWindowMs = std::min(b.mainWindowMs, run.mainWindowMs);
            b.noticeMs = std::min(b.noticeMs, run.noticeMs);
            b.pageMs = std::min(b.pageMs, run.pageMs);
        }
        decipher = std::min(decipher, decipherMs(full));
    }
    std::printf(
        "start record only: launch to the movements page %.0f ms (main window %.0f ms, page %.0f ms)\n",
        best[0].total(), best[0].mainWindowMs, best[0].pageMs);
    std::printf(
        "%d movements: launch to the movements page %.0f ms, the notice's pause left out (main window "
        "%.0f ms, click to the notice %.0f ms, page after the notice %.0f ms); deciphering the account "
        "alone takes %.0f ms\n",
        movements, best[1].total(), best[1].mainWindowMs, best[1].noticeMs, best[1].pageMs, decipher);
    std::printf("end_to_end_ms ratio: %.0f\n", best[1].total());
    return 0;
}
