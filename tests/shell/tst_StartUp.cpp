/*
 * Tests shell::runProgram from the command line to exit through fake program windows. The fake
 * windows log each call, and a whileRunning hook acts while the main window is shown. The StartUp
 * fixture holds the folder, that log and a DialogRecorder, and run() starts the program on the
 * folder. The tests cover the full cycle on plain working copies, settings defaults, window
 * placement, rejected storage files, signals, failures at exit, the /pid argument and the instance
 * lock. The last test covers VisualStyle.
 */
#include "FakeProgramWindows.h"
#include "ProgramFolder.h"
#include "shell/InstanceLock.h"
#include "shell/widgets/StartUp.h"
#include "shell/widgets/VisualStyle.h"
#include "support/DialogRecorder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using Role = ProgramFolder::Role;

namespace {

// CRLF settings as the program writes them; some tests compare saved files to these bytes exactly.
const QByteArray SavedSettings = "[WALLET]\r\nHeight=700\r\nLeft=40\r\nTop=60\r\nWidth=991\r\nAL=2\r\n";
// The exact warning text shown when wallet.ini is missing and no kept copy exists.
const QString SettingsMissingText = "File \"wallet.ini\" was not founded on computer.\n"
                                    "The default settings will be used.\n"
                                    "The file will be created when you close the program.\n"
                                    "Please, do not change neither delete the file!";

class StartUp : public ::testing::Test
{
protected:
    int run(const QStringList& arguments = {})
    {
        return shell::runProgram(m_folder.path(), arguments, fakeWindows(m_log));
    }

    // Any check passed in runs first, then the main window closes, which ends the event loop.
    void closeWhileRunning(std::function<void(FakeProgramWindows&)> before = {})
    {
        m_log.whileRunning = [before](FakeProgramWindows& w) {
            if (before)
                before(w);
            w.mainWindow()->close();
        };
    }

    ProgramFolder m_folder;
    FakeProgramWindows::Log m_log;
    DialogRecorder m_dialogs;
};

} // namespace

TEST_F(StartUp, FullCycleWorksOnPlainCopiesAndWritesThemBack)
{
    m_folder.makeDatabases();
    m_folder.makeSettings(SavedSettings);
    const QByteArray catalogueBefore = ProgramFolder::read(m_folder.storage(Role::Catalogue));
    const auto shared =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // Group and others get read access, to check that writing the database back keeps these bits.
    QFile::setPermissions(m_folder.storage(Role::Account), shared);
    QString rowsWhileRunning;
    closeWhileRunning([&](FakeProgramWindows& w) {
        EXPECT_TRUE(w.mainWindow()->isVisible());
        rowsWhileRunning =
            ProgramFolder::query(m_folder.working(Role::Account), "select descricao from conta");
        // Work done during the run, which must reach the enciphered storage at exit.
        ProgramFolder::exec(m_folder.working(Role::Account), "insert into conta(descricao) values ('Pão')");
        // The moved position must be what the settings file holds after exit.
        w.mainWindow()->move(70, 80);
    });

    EXPECT_EQ(run(), 0);

    EXPECT_EQ(rowsWhileRunning, "Saldo inicial");
    // The order the program is expected to drive the windows in, from creation to closing the
    // connections.
    EXPECT_EQ(m_log.calls,
              (std::vector<std::string>{"createDataModule", "createMainWindow", "updateAtStart",
                                        "createPages", "shown", "destroyPages", "closeConnections"}));
    EXPECT_EQ(m_log.geometryWhenPagesCreated, QRect(40, 60, 991, 700)) << "settings are read during creation";
    EXPECT_EQ(m_dialogs.count(), 0);
    EXPECT_FALSE(QFileInfo::exists(m_folder.data()));
    EXPECT_EQ(ProgramFolder::query(m_folder.decipher(Role::Account), "select descricao from conta"),
              "Saldo inicial,Pão");
    // The untouched catalogue storage stays byte-equal.
    EXPECT_EQ(ProgramFolder::read(m_folder.storage(Role::Catalogue)), catalogueBefore);
    EXPECT_EQ(ProgramFolder::read(m_folder.decipher(Role::Settings)),
              QByteArray("[WALLET]\r\nHeight=700\r\nLeft=70\r\nTop=80\r\nWidth=991\r\nAL=2\r\n"));
    // No temporary file of the write-back is left over.
    EXPECT_TRUE(m_folder.entries("*.tmp").isEmpty());
    const auto others = QFileDevice::ReadGroup | QFileDevice::ReadOther;
    EXPECT_EQ(QFile::permissions(m_folder.storage(Role::Account)) & others, others)
        << "the user's access is kept";
    EXPECT_EQ(QApplication::applicationName(), "Corvanta");
    EXPECT_TRUE(qApp->styleSheet().contains("Tablet Light"));
}

// The new instance waits for this one: the old one shows nothing and writes the user's data back.
TEST_F(StartUp, AnUpdateThatRestartsAtStartLeavesThroughTheExitSequenceWithoutAWindow)
{
    m_folder.makeDatabases();
    m_folder.makeSettings(SavedSettings);
    // The update step asks for a restart. The expected calls skip "shown", and the hook fails the
    // test if the event loop runs.
    m_log.restartAtStart = true;
    closeWhileRunning([](FakeProgramWindows&) { ADD_FAILURE() << "the event loop ran"; });
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(m_log.calls, (std::vector<std::string>{"createDataModule", "createMainWindow", "updateAtStart",
                                                     "createPages", "destroyPages", "closeConnections"}));
    EXPECT_FALSE(QFileInfo::exists(m_folder.data()));
    // The window never moved, so the settings are saved unchanged.
    EXPECT_EQ(ProgramFolder::read(m_folder.decipher(Role::Settings)), SavedSettings);
    EXPECT_EQ(m_dialogs.count(), 0);
}

TEST_F(StartUp, WithoutSettingsFileWarnsOnceAndStartsFromDefaults)
{
    m_folder.makeDatabases();
    closeWhileRunning();
    EXPECT_EQ(run(), 0);
    // One warning, defaults applied, and the default settings written at exit.
    ASSERT_EQ(m_dialogs.count(), 1);
    EXPECT_EQ(m_dialogs.requests()[0].kind, kit::DialogKind::Warning);
    EXPECT_EQ(m_dialogs.requests()[0].caption, "ATTENTION");
    EXPECT_EQ(m_dialogs.requests()[0].text, SettingsMissingText);
    EXPECT_EQ(m_log.geometryWhenPagesCreated, QRect(20, 20, 991, 700));
    EXPECT_EQ(ProgramFolder::read(m_folder.decipher(Role::Settings)),
              QByteArray("[WALLET]\r\nHeight=700\r\nLeft=20\r\nTop=20\r\nWidth=991\r\nAL=1\r\n"));
}

TEST_F(StartUp, AWindowPlacedPartlyOffScreenIsMovedOntoItAndSavedThere)
{
    struct Case
    {
        const char* name;
        QByteArray settings;
        QRect opened;
    };
    // A 1366 x 768 laptop with a top bar.
    const QRect laptop(0, 32, 1366, 736);
    // The area spans y 32 to 768. The designed place 300,200 would end at y 900, so it moves up to
    // 768 - 700 = 68. The gone monitor's -99999 is pulled to the area's corner 0,32. 40,60 ends at
    // 760, so it stays.
    const Case cases[] = {
        {"a monitor that is gone", "[WALLET]\r\nLeft=-99999\r\nTop=-99999\r\n", {0, 32, 991, 700}},
        {"the designed place", "[WALLET]\r\nAL=2\r\n", {300, 68, 991, 700}},
        {"a place on the screen stays", "[WALLET]\r\nLeft=40\r\nTop=60\r\n", {40, 60, 991, 700}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        folder.makeDatabases();
        folder.makeSettings(c.settings);
        DialogRecorder dialogs;
        FakeProgramWindows::Log log;
        // The fake windows report this one area as the screen.
        log.screenAreas = {laptop};
        log.whileRunning = [](FakeProgramWindows& w) { w.mainWindow()->close(); };
        ASSERT_EQ(shell::runProgram(folder.path(), {}, fakeWindows(log)), 0);
        EXPECT_EQ(log.geometryWhenPagesCreated, c.opened);
        const QByteArray saved = ProgramFolder::read(folder.decipher(Role::Settings));
        EXPECT_TRUE(saved.contains(
            QStringLiteral("Left=%1\r\nTop=%2\r\n").arg(c.opened.left()).arg(c.opened.top()).toLatin1()))
            << saved.toStdString();
    }
}

TEST_F(StartUp, MissingDatabaseEndsTheProgramBeforeAnyWindow)
{
    struct Case
    {
        QStringList remove;
        QString text;
    };
    // With both files removed, only cc.dll is named, so it is checked first.
    const Case cases[] = {
        {{"cc.dll"}, "The file \"cc.dll\" was not found.\nThe program will close."},
        {{"cc.dll", "classes.dll"}, "The file \"cc.dll\" was not found.\nThe program will close."},
        {{"classes.dll"}, "The file \"classes.dll\" was not found.\nThe program will close."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        ProgramFolder folder;
        folder.makeDatabases();
        folder.makeSettings(SavedSettings);
        for (const QString& name : c.remove)
            QFile::remove(folder.file(name));
        DialogRecorder dialogs;
        FakeProgramWindows::Log log;
        EXPECT_EQ(shell::runProgram(folder.path(), {}, fakeWindows(log)), shell::StartFailed);
        ASSERT_EQ(dialogs.count(), 1);
        EXPECT_EQ(dialogs.requests()[0].caption, "ATTENTION");
        EXPECT_EQ(dialogs.requests()[0].text, c.text);
        EXPECT_TRUE(log.calls.empty());
        // The settings copy is already in Data when the missing database stops the start; no
        // account copy is made.
        EXPECT_TRUE(QFileInfo::exists(folder.working(Role::Settings)));
        EXPECT_FALSE(QFileInfo::exists(folder.working(Role::Account)));
    }
}

TEST_F(StartUp, AStorageFileThatIsNoDatabaseOfThisProgramEndsTheStart)
{
    struct Case
    {
        const char* name;
        Role role;
        // When sql is empty, 5000 bytes of one letter stand in the place of a database.
        QByteArray sql; // the plain database enciphered as the storage file; empty: no database
        QString problem;
    };
    const Case cases[] = {
        {"foreign bytes as cc.dll", Role::Account, {}, "file is not a database"},
        {"another database as cc.dll", Role::Account, "create table other(x)",
         "the table \"conta\" is missing"},
        {"foreign bytes as classes.dll", Role::Catalogue, {}, "file is not a database"},
        {"a catalogue without items", Role::Catalogue, "create table Categories(PK integer primary key)",
         "the table \"Items\" is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        folder.makeDatabases();
        folder.makeSettings(SavedSettings);
        const QString plain = folder.file("plain");
        if (c.sql.isEmpty())
            ProgramFolder::write(plain, QByteArray(5000, 'z'));
        else
            ProgramFolder::exec(plain, c.sql);
        // The plain file is enciphered into the storage file of the given role.
        folder.encipher(plain, c.role);
        QFile::remove(plain);
        const QByteArray storageBefore = ProgramFolder::read(folder.storage(c.role));
        // The message names the storage file by this name.
        const QString name = shell::StorageSession::storageName(c.role);

        // Two starts, to show the first leaves no marker or copies, so the second fails the same
        // way.
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE(start);
            DialogRecorder dialogs;
            FakeProgramWindows::Log log;
            log.whileRunning = [](FakeProgramWindows& w) { w.mainWindow()->close(); };
            EXPECT_EQ(shell::runProgram(folder.path(), {}, fakeWindows(log)), shell::StartFailed);
            EXPECT_TRUE(log.calls.empty()) << "no window";
            ASSERT_EQ(dialogs.count(), 1);
            EXPECT_EQ(dialogs.requests()[0].kind, kit::DialogKind::Warning);
            EXPECT_EQ(dialogs.requests()[0].caption, "ATTENTION");
            EXPECT_EQ(
                dialogs.requests()[0].text,
                QStringLiteral("The file \"%1\" cannot be used: %2.\n"
                               "It is damaged or is not a file of this program; it was left as it was.\n"
                               "The program will close.")
                    .arg(name, c.problem));
            // The rejected storage file is left byte-equal.
            EXPECT_EQ(ProgramFolder::read(folder.storage(c.role)), storageBefore);
            // Not taken for a crash the next time: nothing backed up or put aside.
            EXPECT_FALSE(QFileInfo::exists(folder.file("Data/session.running")));
            EXPECT_FALSE(QFileInfo::exists(folder.working(c.role)));
            EXPECT_TRUE(folder.entries("*.bak-*").isEmpty());
            EXPECT_TRUE(folder.entries("*.damaged-*").isEmpty());
        }
    }
}

TEST_F(StartUp, AForeignStorageFileAfterACrashAddsNoCopiesAtTheNextStarts)
{
    m_folder.makeDatabases();
    m_folder.makeSettings(SavedSettings);
    // Recreates a crashed run by hand: an account copy with extra work and the marker.
    QDir().mkpath(m_folder.data());
    QFile::copy(m_folder.decipher(Role::Account), m_folder.working(Role::Account));
    ProgramFolder::exec(m_folder.working(Role::Account),
                        "insert into conta(descricao) values ('crashed run')");
    ProgramFolder::write(m_folder.file("Data/session.running"), "");
    // Raw bytes, not enciphered, so the catalogue storage cannot be read.
    ProgramFolder::write(m_folder.storage(Role::Catalogue), QByteArray(3000, 'q'));
    closeWhileRunning();

    // Two failing starts give the same folder listing: no backups or set-aside copies pile up.
    EXPECT_EQ(run(), shell::StartFailed);
    const QStringList afterFirst = m_folder.entries("*");
    EXPECT_EQ(run(), shell::StartFailed);
    EXPECT_EQ(m_folder.entries("*"), afterFirst);
    // The crashed run's work stays untouched in Data for a later start.
    EXPECT_EQ(ProgramFolder::query(m_folder.working(Role::Account), "select descricao from conta"),
              "Saldo inicial,crashed run")
        << "the crashed run's work waits in Data";
    EXPECT_TRUE(QFileInfo::exists(m_folder.file("Data/session.running")));
}

TEST_F(StartUp, TerminationSignalsRunTheExitSequenceWithoutAQuestion)
{
    // Each signal is raised from inside the event loop.
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signalNumber);
        ProgramFolder folder;
        folder.makeDatabases();
        folder.makeSettings(SavedSettings);
        DialogRecorder dialogs;
        FakeProgramWindows::Log log;
        log.whileRunning = [&](FakeProgramWindows&) {
            ProgramFolder::exec(folder.working(Role::Account),
                                "insert into conta(descricao) values ('saved')");
            ::raise(signalNumber);
        };
        // A signal counts as a normal exit: code 0, no dialog, connections closed last, and the
        // row written back.
        EXPECT_EQ(shell::runProgram(folder.path(), {}, fakeWindows(log)), 0);
        EXPECT_EQ(dialogs.count(), 0);
        EXPECT_EQ(log.calls.back(), "closeConnections");
        EXPECT_FALSE(QFileInfo::exists(folder.data()));
        EXPECT_EQ(ProgramFolder::query(folder.decipher(Role::Account), "select count(*) from conta"), "2");
    }
}

TEST_F(StartUp, SignalDuringAStartUpMessageEndsTheRunCleanly)
{
    m_folder.makeDatabases();
    // No settings exist, so the missing-settings warning shows. Its responder raises SIGTERM
    // before the main window appears.
    kit::Dialogs::setResponder([](const kit::DialogRequest&) {
        ::raise(SIGTERM);
        return QMessageBox::Ok;
    });
    // The run still ends with 0, removes Data and writes the settings storage file.
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(std::count(m_log.calls.begin(), m_log.calls.end(), "shown"), 0)
        << "the main window is never shown";
    EXPECT_FALSE(QFileInfo::exists(m_folder.data()));
    EXPECT_TRUE(QFileInfo::exists(m_folder.storage(Role::Settings)));
}

TEST_F(StartUp, FailedSettingsWriteStillWritesTheDatabasesBack)
{
    m_folder.makeDatabases();
    m_folder.makeSettings(SavedSettings);
    const QByteArray settingsBefore = ProgramFolder::read(m_folder.storage(Role::Settings));
    // A folder in place of the settings copy makes its write fail, while the account copy gets one
    // more row.
    closeWhileRunning([&](FakeProgramWindows&) {
        // A folder where the file should be: no write can replace it.
        QFile::remove(m_folder.working(Role::Settings));
        QDir().mkpath(m_folder.working(Role::Settings));
        ProgramFolder::exec(m_folder.working(Role::Account), "insert into conta(descricao) values ('kept')");
    });
    // The settings failure gives ExitFailed, one Error dialog naming the path, and the databases
    // written back anyway.
    EXPECT_EQ(run(), shell::ExitFailed) << "an exit that reported an error is no clean exit";
    ASSERT_EQ(m_dialogs.count(), 1);
    EXPECT_EQ(m_dialogs.requests()[0].kind, kit::DialogKind::Error);
    EXPECT_EQ(m_dialogs.requests()[0].text, "Unable to write to " + m_folder.working(Role::Settings));
    EXPECT_EQ(m_log.calls.back(), "closeConnections");
    EXPECT_EQ(ProgramFolder::query(m_folder.decipher(Role::Account), "select count(*) from conta"), "2");
    // The settings storage keeps its earlier bytes.
    EXPECT_EQ(ProgramFolder::read(m_folder.storage(Role::Settings)), settingsBefore);
    EXPECT_FALSE(QFileInfo::exists(m_folder.data()));
}

TEST_F(StartUp, AFullDiskAtExitNamesTheCause)
{
    m_folder.makeDatabases();
    m_folder.makeSettings(SavedSettings);
    const QByteArray accountBefore = ProgramFolder::read(m_folder.storage(Role::Account));
    // A limit on file size fails a write as a full disk does, part-way through a block and one
    // file at a time: the account copy grows past it, the settings and the catalogue stay below.
    constexpr rlim_t Limit = 20000;
    // The current limit is kept so it can be restored after the run.
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing the test
    // process.
    struct sigaction ignore
    {
    }, previous{};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &previous);
    // Six rows of 3000 characters push the account copy past 20000 bytes. The limit is lowered
    // only now, so the start-up's own copying is not affected.
    closeWhileRunning([&](FakeProgramWindows&) {
        ProgramFolder::exec(m_folder.working(Role::Account),
                            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6)"
                            "  INSERT INTO conta(descricao) SELECT printf('%.3000c', 'x') FROM n;");
        ASSERT_GT(QFileInfo(m_folder.working(Role::Account)).size(), qint64(Limit));
        const rlimit small{Limit, before.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &small);
    });
    // Limit and signal handling are restored before any EXPECT, so a failing check cannot leave
    // them changed.
    const int exitCode = run();
    ::setrlimit(RLIMIT_FSIZE, &before);
    ::sigaction(SIGXFSZ, &previous, nullptr);

    EXPECT_EQ(exitCode, shell::ExitFailed);
    ASSERT_EQ(m_dialogs.count(), 1);
    const QString told = m_dialogs.requests()[0].text;
    // The message names a ".tmp" file beside the account storage file and ends with the system
    // text for EFBIG.
    EXPECT_TRUE(told.startsWith("Cannot write \"" + m_folder.storage(Role::Account) + ".") &&
                told.endsWith(".tmp\": " + QString::fromLocal8Bit(std::strerror(EFBIG))))
        << told.toStdString();
    // The storage file keeps its old bytes, the temporary file is removed, and the marker stays
    // for the next start.
    EXPECT_EQ(ProgramFolder::read(m_folder.storage(Role::Account)), accountBefore);
    EXPECT_TRUE(m_folder.entries("*.tmp").isEmpty());
    EXPECT_TRUE(QFileInfo::exists(m_folder.file("Data/session.running")))
        << "the work waits for the next start";
}

TEST_F(StartUp, DamagedCopyAtExitNeverReplacesItsStorageFile)
{
    m_folder.makeDatabases();
    m_folder.makeSettings(SavedSettings);
    const QByteArray accountBefore = ProgramFolder::read(m_folder.storage(Role::Account));
    closeWhileRunning([&](FakeProgramWindows&) {
        // 4096 filler bytes replace the account copy, while the catalogue gets a valid change.
        ProgramFolder::write(m_folder.working(Role::Account), QByteArray(4096, 'x'));
        ProgramFolder::exec(m_folder.working(Role::Catalogue), "insert into Categories values (2, 'Casa')");
    });
    EXPECT_EQ(run(), shell::ExitFailed);
    ASSERT_EQ(m_dialogs.count(), 1);
    // The message names the working file "cc.mdb".
    EXPECT_TRUE(m_dialogs.requests()[0].text.contains("cc.mdb"))
        << m_dialogs.requests()[0].text.toStdString();
    EXPECT_EQ(ProgramFolder::read(m_folder.storage(Role::Account)), accountBefore);
    // The sound catalogue is still written back despite the damaged account.
    EXPECT_EQ(ProgramFolder::query(m_folder.decipher(Role::Catalogue), "select count(*) from Categories"),
              "2");
    // Kept, and marked as unfinished, so the next start deals with it.
    EXPECT_TRUE(QFileInfo::exists(m_folder.working(Role::Account)));
    EXPECT_TRUE(QFileInfo::exists(m_folder.file("Data/session.running")));
    EXPECT_TRUE(m_folder.entries("*.tmp").isEmpty());
}

TEST_F(StartUp, BadPidTouchesNoFile)
{
    m_folder.makeDatabases();
    const QStringList before = m_folder.entries("*");
    // Each form of a bad pid gives BadCommandLine before any file is touched or any dialog shown.
    for (const QStringList& arguments :
         {QStringList{"/pid:abc"}, QStringList{"/pid", "-x"}, QStringList{"-PID"}}) {
        EXPECT_EQ(run(arguments), shell::BadCommandLine);
    }
    EXPECT_EQ(m_folder.entries("*"), before);
    EXPECT_EQ(m_dialogs.count(), 0);
}

TEST_F(StartUp, SecondInstanceWithoutPidLeavesEverythingAlone)
{
    m_folder.makeDatabases();
    // The test holds the instance lock itself, so the run finds the program already running.
    shell::InstanceLock running(m_folder.path());
    ASSERT_EQ(running.tryAcquire(), shell::InstanceLock::Result::Acquired);
    const QStringList before = m_folder.entries("*");
    EXPECT_EQ(run(), shell::AlreadyRunning);
    // The run changes no file and calls no fake window method; one dialog says the program is
    // already running.
    EXPECT_EQ(m_folder.entries("*"), before);
    ASSERT_EQ(m_dialogs.count(), 1);
    EXPECT_TRUE(m_dialogs.requests()[0].text.startsWith("Corvanta is already running"));
    EXPECT_TRUE(m_log.calls.empty());
}

TEST_F(StartUp, RestartedInstanceWaitsForTheOldOneThenTakesOver)
{
    m_folder.makeDatabases();
    m_folder.makeSettings(SavedSettings);
    // A pipe lets the child report that it holds the lock before the run starts.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // A temporary InstanceLock gives the lock file's path, so the child can lock it by hand.
    const QByteArray lockPath = QFile::encodeName(shell::InstanceLock(m_folder.path()).path());
    const pid_t old = ::fork();
    if (old == 0) {
        // The old instance: holds the folder for a moment, then ends.
        const int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT, 0600);
        ::flock(fd, LOCK_EX);
        // The lock is taken before the byte is written, so the parent's read returns only once the
        // folder is locked. The child's exit releases the lock after about 400 ms.
        [[maybe_unused]] auto w = ::write(ready[1], "r", 1);
        ::usleep(400 * 1000);
        ::_exit(0);
    }
    // Reaps the child on its own thread, so the run is not held up by waiting for it.
    std::thread reaper([old] { ::waitpid(old, nullptr, 0); });
    char byte;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    closeWhileRunning();
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(run({"/pid:" + QString::number(old)}), 0);
    // 300 ms or more shows the run waited for the lock before starting.
    EXPECT_GE(timer.elapsed(), 300);
    EXPECT_EQ(m_dialogs.count(), 0);
    EXPECT_EQ(m_log.calls.front(), "createDataModule");
    reaper.join();
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST_F(StartUp, PidOfAnotherProgramIsNotWaitedFor)
{
    // A reused process id: the old instance is gone and the id now names something else.
    m_folder.makeDatabases();
    m_folder.makeSettings(SavedSettings);
    // A child running sleep for 20 s stands for a reused process id.
    const pid_t other = ::fork();
    if (other == 0) {
        ::execlp("sleep", "sleep", "20", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::usleep(200 * 1000);
    closeWhileRunning();
    QElapsedTimer timer;
    timer.start();
    // Ending well under 10 s shows the run did not wait for that process to end.
    EXPECT_EQ(run({"/pid:" + QString::number(other)}), 0);
    EXPECT_LT(timer.elapsed(), 10000) << "waited for a process that is no instance of the program";
    EXPECT_EQ(m_log.calls.front(), "createDataModule");
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
}

// A known style applies with no dialog. An unknown one returns false and shows one message naming
// it.
TEST(VisualStyle, CarriesTabletLightAndNamesAMissingStyle)
{
    DialogRecorder dialogs;
    EXPECT_TRUE(shell::VisualStyle::apply("Tablet Light"));
    EXPECT_EQ(dialogs.count(), 0);
    EXPECT_FALSE(shell::VisualStyle::apply("Tablet Dark"));
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.requests()[0].text, "Style 'Tablet Dark' not found");
}
