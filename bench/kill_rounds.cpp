// Rounds of the real program killed at random moments: during its start, while movements are
// being written to its working copy, during its exit, or not at all (a clean exit); while a
// round starts on a copy left by a killed run, another program touches that copy (a read
// held for a moment, or a short write of its own). After the last round a clean run ends the
// session. Every movement committed before its round's signal must then be in cc.dll, the
// working folder must be gone, and backups and put-aside copies must stay bounded.
//
//   kill_rounds [--rounds N] [--seed S] [--keep]
//
// Prints one line per round and a summary; exits 1 when a movement was lost or a bound broken.
#include "kit/cipher/CipherFile.h"
#include "shell/DatedCopies.h"
#include "shell/StorageSession.h"
#include "store/StorageSeed.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <sqlite3.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using Role = shell::StorageSession::Role;

enum class Ending { DuringStart, WhileWriting, DuringExit, Clean };

struct Options
{
    int rounds = 100;
    unsigned seed = static_cast<unsigned>(std::random_device{}());
    bool keep = false;
};

struct Totals
{
    std::map<std::string, int> outcomes;
    int notices = 0;
    int touchedReads = 0;
    int touchedWrites = 0;
    int startFailures = 0;
    int exitFailures = 0;
    int hung = 0;
};

// One movement in its own transaction; true when it was committed.
bool writeMovement(const QString& database, const QString& description)
{
    sqlite3* db = nullptr;
    bool committed = false;
    if (sqlite3_open_v2(QFile::encodeName(database).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
        SQLITE_OK) {
        sqlite3_busy_timeout(db, 3000);
        const QString sql =
            QStringLiteral("INSERT INTO conta(data, iCategoria, iRubrica, descricao, receita, despesa) "
                           "VALUES ('2026-03-01', 1, 1, '%1', 0, 12500)")
                .arg(description);
        committed = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    sqlite3_close(db);
    return committed;
}

// Another program on the copy a killed run left: holds a read, or a write that keeps every
// reader out, for a moment.
class Toucher
{
public:
    Toucher(const QString& database, bool write, int holdMs, const QString& description)
    {
        m_thread = std::thread([=, this] {
            sqlite3* db = nullptr;
            if (sqlite3_open_v2(QFile::encodeName(database).constData(), &db, SQLITE_OPEN_READWRITE,
                                nullptr) != SQLITE_OK) {
                sqlite3_close(db);
                return;
            }
            sqlite3_busy_timeout(db, 3000);
            const QString begin =
                write ? QStringLiteral(
                            "BEGIN EXCLUSIVE; INSERT INTO conta(data, iCategoria, iRubrica, descricao, "
                            "receita, despesa) VALUES ('2026-03-02', 1, 1, '%1', 0, 100)")
                            .arg(description)
                      : QStringLiteral("BEGIN; SELECT count(*) FROM conta");
            if (sqlite3_exec(db, begin.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK) {
                std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
                if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK && write)
                    m_committedAt = Clock::now();
                else
                    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            }
            sqlite3_close(db);
        });
    }
    // The moment its write was committed, once the thread is done.
    std::optional<Clock::time_point> finish()
    {
        m_thread.join();
        return m_committedAt;
    }

private:
    std::thread m_thread;
    std::optional<Clock::time_point> m_committedAt;
};

class Session
{
public:
    Session(const Options& options, const QString& folder)
        : m_options(options), m_folder(folder), m_random(options.seed)
    {
    }

    bool prepare();
    void round(int number);
    bool finish();

private:
    enum class State { Running, Notice, Ended, TimedOut };

    QString path(const QString& name) const { return QDir(m_folder).filePath(name); }
    QString workingCopy() const { return path(QStringLiteral("Data/cc.mdb")); }
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool markerWrittenSinceStart() const;
    State waitUntilRunning(QProcess& process);
    void signal(QProcess& process, int number);
    void endProcess(QProcess& process);
    void start(QProcess& process);

    const Options& m_options;
    QString m_folder;
    std::mt19937 m_random;
    QStringList m_saved;
    Totals m_totals;
    Clock::time_point m_signalledAt;
    QDateTime m_startedAt;
    bool m_signalled = false;
};

bool Session::prepare()
{
    if (!QFile::copy(QStringLiteral(CORVANTA_BINARY_DIR "/corvanta"), path(QStringLiteral("corvanta"))))
        return false;
    QFile::setPermissions(path(QStringLiteral("corvanta")),
                          QFile::permissions(path(QStringLiteral("corvanta"))) | QFileDevice::ExeOwner);
    store::StorageSeed::writeMissing(m_folder, shell::StorageSession::keyText(Role::Account),
                                     shell::StorageSession::keyText(Role::Catalogue));
    QFile settings(path(QStringLiteral("plain-wallet")));
    settings.open(QIODevice::WriteOnly);
    settings.write("[WALLET]\r\nHeight=700\r\nLeft=20\r\nTop=20\r\nWidth=991\r\nAL=1\r\n");
    settings.close();
    kit::CipherFile(settings.fileName(), path(QStringLiteral("wallet.ini")),
                    shell::StorageSession::keyText(Role::Settings), true);
    QFile::remove(settings.fileName());
    QFile screens(path(QStringLiteral("screens.json")));
    screens.open(QIODevice::WriteOnly);
    screens.write(R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": 1920, "height": 1080}]})");
    return true;
}

void Session::start(QProcess& process)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"),
               QStringLiteral("offscreen:configfile=") + path("screens.json"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    m_startedAt = QDateTime::currentDateTime();
    process.start(path(QStringLiteral("corvanta")), {});
    process.waitForStarted(10000);
    m_signalled = false;
    m_signalledAt = Clock::time_point::max(); // a program that ends by itself was told nothing
}

// The start rewrites the marker once the copies are ready, just before the notice, if any.
bool Session::markerWrittenSinceStart() const
{
    const QFileInfo marker(path(QStringLiteral("Data/session.running")));
    return marker.exists() && marker.lastModified() >= m_startedAt;
}

// Until the program works on its copies, or waits at the notice about an interrupted run, or
// has ended.
Session::State Session::waitUntilRunning(QProcess& process)
{
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    QByteArray errors;
    while (Clock::now() < deadline) {
        if (process.state() == QProcess::NotRunning || process.waitForFinished(0))
            return State::Ended;
        const bool ready = markerWrittenSinceStart();
        // Waiting for output is also what brings it in; the notice follows the marker closely.
        process.waitForReadyRead(ready ? 150 : 10);
        errors += process.readAll();
        if (errors.contains("did not end normally"))
            return State::Notice;
        if (ready)
            return State::Running;
    }
    return State::TimedOut;
}

void Session::signal(QProcess& process, int number)
{
    if (!m_signalled) {
        m_signalledAt = Clock::now();
        m_signalled = true;
    }
    ::kill(static_cast<pid_t>(process.processId()), number);
}

void Session::endProcess(QProcess& process)
{
    if (!process.waitForFinished(30000)) {
        ++m_totals.hung;
        signal(process, SIGKILL);
        process.waitForFinished(10000);
    }
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 1)
        ++m_totals.startFailures;
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 4)
        ++m_totals.exitFailures;
}

void Session::round(int number)
{
    const bool leftOver =
        QFileInfo::exists(path(QStringLiteral("Data/session.running"))) && QFileInfo::exists(workingCopy());
    const int pick = uniform(0, 99);
    Ending ending = pick < 25   ? Ending::DuringStart
                    : pick < 60 ? Ending::WhileWriting
                    : pick < 85 ? Ending::DuringExit
                                : Ending::Clean;
    QProcess process;
    start(process);
    std::optional<Toucher> toucher;
    const QString touched = QStringLiteral("touch %1").arg(number);
    const bool touchWrites = uniform(0, 1) == 1;
    if (leftOver) {
        toucher.emplace(workingCopy(), touchWrites, uniform(0, touchWrites ? 800 : 1500), touched);
        ++(touchWrites ? m_totals.touchedWrites : m_totals.touchedReads);
    }
    int written = 0;
    std::string outcome;
    if (ending == Ending::DuringStart) {
        QThread::msleep(uniform(0, 700));
        signal(process, SIGKILL);
        outcome = "killed during start";
    } else {
        const State state = waitUntilRunning(process);
        if (state == State::Running) {
            const int movements = uniform(1, 6);
            for (int k = 0; k < movements; ++k) {
                const QString description = QStringLiteral("round %1 movement %2").arg(number).arg(k);
                if (writeMovement(workingCopy(), description)) {
                    m_saved << description;
                    ++written;
                }
                QThread::msleep(uniform(0, 80));
            }
        }
        // The notice about the interrupted run waits for OK, which no one here can press: the
        // round ends there, mostly by a termination that closes the notice and runs the exit.
        const std::string where = state == State::Notice ? " at the notice" : "";
        if (state == State::Notice) {
            ++m_totals.notices;
            const int choice = uniform(0, 99);
            ending = choice < 30 ? Ending::WhileWriting : choice < 65 ? Ending::DuringExit : Ending::Clean;
        }
        if (ending == Ending::WhileWriting) {
            signal(process, SIGKILL);
            outcome = state == State::Notice ? "killed at the notice" : "killed while writing";
        } else {
            signal(process, SIGTERM);
            if (ending == Ending::DuringExit) {
                QThread::msleep(uniform(0, 300));
                signal(process, SIGKILL);
            }
            outcome = (ending == Ending::DuringExit ? "killed during exit" : "clean exit") + where;
        }
    }
    endProcess(process);
    if (toucher) {
        const auto committedAt = toucher->finish();
        if (committedAt && *committedAt < m_signalledAt)
            m_saved << touched;
    }
    ++m_totals.outcomes[outcome];
    std::printf("round %3d: %-33s exit %-2d wrote %d%s\n", number, outcome.c_str(),
                process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, written,
                leftOver ? (touchWrites ? ", copy touched by a write" : ", copy touched by a read") : "");
    std::fflush(stdout);
}

bool Session::finish()
{
    // A clean run ends the session, through the notice if the last round was killed.
    QProcess process;
    start(process);
    const State state = waitUntilRunning(process);
    if (state == State::Running || state == State::Notice)
        signal(process, SIGTERM);
    endProcess(process);

    const QString plain = path(QStringLiteral("final-cc.db"));
    kit::CipherFile(path(QStringLiteral("cc.dll")), plain, shell::StorageSession::keyText(Role::Account),
                    false);
    QStringList stored;
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(plain).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT descricao FROM conta", -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW)
        stored << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    sqlite3_close(db);

    int lost = 0;
    for (const QString& movement : m_saved) {
        if (!stored.contains(movement)) {
            ++lost;
            std::printf("LOST: %s\n", qPrintable(movement));
        }
    }
    bool bounded = true;
    std::printf("\n%d rounds, seed %u:", m_options.rounds, m_options.seed);
    for (const auto& [outcome, count] : m_totals.outcomes)
        std::printf(" %s %d;", outcome.c_str(), count);
    std::printf(
        "\nstarts on a touched copy: %d by a read, %d by a write; recovery notices %d; start failures %d; "
        "exit failures %d; hung %d\n",
        m_totals.touchedReads, m_totals.touchedWrites, m_totals.notices, m_totals.startFailures,
        m_totals.exitFailures, m_totals.hung);
    for (const Role role : shell::StorageSession::Roles) {
        const QString name = shell::StorageSession::storageName(role);
        const qsizetype backups = shell::DatedCopies(m_folder, name, QStringLiteral("bak")).list().size();
        const qsizetype damaged = shell::DatedCopies(m_folder, name, QStringLiteral("damaged")).list().size();
        bounded = bounded && backups <= shell::DatedCopies::Kept && damaged <= shell::DatedCopies::Kept;
        std::printf("%s: %lld backups, %lld put aside\n", qPrintable(name), qlonglong(backups),
                    qlonglong(damaged));
    }
    // Also put-aside copies of any other naming (plain ones from before they were enciphered).
    std::printf("files put aside in all: %lld\n",
                qlonglong(QDir(m_folder).entryList({QStringLiteral("*.damaged-*")}, QDir::Files).size()));
    const bool dataGone = !QFileInfo::exists(path(QStringLiteral("Data")));
    std::printf("saved movements %lld, in cc.dll %lld, lost %d; working folder %s\n",
                qlonglong(m_saved.size()), qlonglong(stored.size()), lost, dataGone ? "gone" : "STILL THERE");
    return lost == 0 && bounded && dataGone && m_totals.hung == 0;
}

Options parse(const QStringList& arguments)
{
    Options options;
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--rounds") && i + 1 < arguments.size())
            options.rounds = arguments[++i].toInt();
        else if (arguments[i] == QLatin1String("--seed") && i + 1 < arguments.size())
            options.seed = arguments[++i].toUInt();
        else if (arguments[i] == QLatin1String("--keep"))
            options.keep = true;
    }
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const Options options = parse(app.arguments());
    QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("corvanta-kill-XXXXXX")));
    folder.setAutoRemove(!options.keep);
    Session session(options, folder.path());
    if (!session.prepare()) {
        std::fprintf(stderr, "kill_rounds: cannot set up %s\n", qPrintable(folder.path()));
        return 1;
    }
    std::printf("program folder %s\n", qPrintable(folder.path()));
    for (int round = 1; round <= options.rounds; ++round)
        session.round(round);
    return session.finish() ? 0 : 1;
}
