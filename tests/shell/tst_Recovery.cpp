/*
 * Tests what the start-up does with the Data folder an earlier run left behind. Each test builds a
 * ProgramFolder with its storage databases and settings, and the helpers here arrange the
 * leftovers: working copies with extra work, the session.running marker, or a lock held by another
 * connection. Each test then runs shell::runProgram with fake windows. Their whileRunning hook
 * inspects the working copies while the program runs and closes the main window. The test then
 * checks the recorded dialogs and the files beside the storage files: bak- backups, damaged-
 * set-aside copies and the rewritten storage.
 */
#include "FakeProgramWindows.h"
#include "ProgramFolder.h"
#include "shell/widgets/StartUp.h"
#include "support/DialogRecorder.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <thread>

using Role = ProgramFolder::Role;

namespace {

// A run killed between transactions: its account copy holds one more movement than cc.dll,
// in the program's own journal mode; the catalogue and settings copies are as deciphered.
void leaveSoundCopies(ProgramFolder& folder)
{
    // Data does not exist before any run, so it must be made before copies can be put into it.
    QDir().mkpath(folder.data());
    // The deciphered account database becomes the working copy, so the copy starts equal to what
    // cc.dll holds.
    QFile::copy(folder.decipher(Role::Account), folder.working(Role::Account));
    // This single committed row is the killed run's work, which the start-up is expected to keep.
    ProgramFolder::exec(folder.working(Role::Account),
                        "insert into conta(descricao) values ('work of the killed run')");
    // The catalogue copy gets no change, so only the account differs from storage.
    QFile::copy(folder.decipher(Role::Catalogue), folder.working(Role::Catalogue));
    // Only the marker's presence matters, not its content; without it the copies are treated as
    // leftovers of a start that never ran.
    ProgramFolder::write(folder.file("Data/session.running"), "");
}

// Another program writing to a file: holds it locked from construction; `release` commits
// its one movement after `ms` (on a thread, so the start-up can wait meanwhile).
class WriterElsewhere
{
public:
    // The transaction stays open after the constructor returns, so every other connection sees the
    // file as locked (SQLite reports "database is locked") until release commits.
    explicit WriterElsewhere(const QString& database)
    {
        EXPECT_EQ(sqlite3_open(QFile::encodeName(database).constData(), &m_db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(m_db,
                               "BEGIN EXCLUSIVE; insert into conta(descricao) values ('written elsewhere')",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    // The thread still uses m_db, so it is joined before the handle closes. If release was never
    // called, closing the handle with the transaction open rolls it back and the insert never
    // lands.
    ~WriterElsewhere()
    {
        if (m_thread.joinable())
            m_thread.join();
        sqlite3_close(m_db);
    }
    // Call at most once: assigning to a std::thread that is still joinable calls std::terminate.
    void release(int ms)
    {
        // The lambda captures this, which is safe only because the destructor joins the thread
        // before the object goes away.
        m_thread = std::thread([this, ms] {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            EXPECT_EQ(sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        });
    }

private:
    sqlite3* m_db = nullptr;
    std::thread m_thread;
};

// Used by tests that only check the files afterwards: the event loop ends as soon as it starts.
FakeProgramWindows::Log closingAtOnce()
{
    FakeProgramWindows::Log log;
    log.whileRunning = [](FakeProgramWindows& w) { w.mainWindow()->close(); };
    return log;
}

// What a killed run leaves: Data with the marker, an account copy whose latest insert is
// still only in its write-ahead log, a catalogue copy that is no database any more, and the
// settings as the user last had them.
void leaveKilledRun(ProgramFolder& folder, bool withMarker)
{
    QDir().mkpath(folder.data());
    const QString scratch = folder.file("scratch.db");
    // The changes are made on a scratch copy, so the connection can stay open while its files are
    // copied.
    QFile::copy(folder.decipher(Role::Account), scratch);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(scratch).constData(), &db), SQLITE_OK);
    // Turning off automatic checkpoints keeps the insert only in the -wal file. The main file
    // still holds the deciphered state.
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                           "insert into conta(descricao) values ('work of the killed run');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Both files are copied while the connection is still open. Closing it first would checkpoint
    // the insert into the main file and remove the -wal, so the copy would no longer look like a
    // killed run.
    QFile::copy(scratch, folder.working(Role::Account));
    QFile::copy(scratch + "-wal", folder.working(Role::Account) + "-wal");
    sqlite3_close(db);
    // The text at the start is the SQLite header, so the file looks like a database. The filler
    // after it makes it unreadable as one.
    ProgramFolder::write(folder.working(Role::Catalogue),
                         QByteArray("SQLite format 3") + QByteArray(3000, '\x7f'));
    // Left 111 and Top 222 differ from every storage settings file the tests write, so the
    // geometry shows which file was read.
    ProgramFolder::write(folder.working(Role::Settings), "[WALLET]\nLeft=111\nTop=222\nAL=3\n");
    // Passing false models a start that stopped before it worked on the copies.
    if (withMarker)
        ProgramFolder::write(folder.file("Data/session.running"), "");
}

} // namespace

TEST(Recovery, AKilledRunKeepsItsWorkAndTheOlderStorageAsBackup)
{
    ProgramFolder folder;
    folder.makeDatabases();
    folder.makeSettings("[WALLET]\nLeft=1\nTop=2\nAL=1\n");
    // Snapshots of the storage files, to compare against the backups the recovery should write.
    const QByteArray accountBefore = ProgramFolder::read(folder.storage(Role::Account));
    const QByteArray catalogueBefore = ProgramFolder::read(folder.storage(Role::Catalogue));
    const QByteArray settingsBefore = ProgramFolder::read(folder.storage(Role::Settings));
    leaveKilledRun(folder, true);
    // The damaged bytes are kept so the set-aside file can be checked to hold them unchanged.
    const QByteArray damaged = ProgramFolder::read(folder.working(Role::Catalogue));

    DialogRecorder dialogs;
    FakeProgramWindows::Log log;
    QString rowsWhileRunning;
    // The hook reads the working copy while the program runs. Seeing the killed run's row there
    // shows the -wal content was kept rather than replaced from storage.
    log.whileRunning = [&](FakeProgramWindows& w) {
        rowsWhileRunning = ProgramFolder::query(folder.working(Role::Account), "select descricao from conta");
        w.mainWindow()->close();
    };
    ASSERT_EQ(shell::runProgram(folder.path(), {}, fakeWindows(log)), 0);

    EXPECT_EQ(rowsWhileRunning, "Saldo inicial,work of the killed run");
    // Geometry 111,222 comes from the kept settings copy, not from the storage values 1,2.
    EXPECT_EQ(log.geometryWhenPagesCreated.topLeft(), QPoint(111, 222));
    ASSERT_EQ(dialogs.count(), 1);
    const QString told = dialogs.requests()[0].text;
    EXPECT_EQ(dialogs.requests()[0].caption, "ATTENTION");
    EXPECT_TRUE(told.startsWith("The program did not end normally")) << told.toStdString();
    // The one message names both the account backup and the set-aside catalogue.
    EXPECT_TRUE(told.contains("cc.dll.bak-") && told.contains("classes.dll.damaged-")) << told.toStdString();
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(folder.path()))) << "says where the copies are";

    // The storage files now hold the kept work; what they held before is beside them.
    EXPECT_EQ(ProgramFolder::query(folder.decipher(Role::Account), "select count(*) from conta"), "2");
    // Exactly one backup, holding the storage bytes from before the run.
    ASSERT_EQ(folder.entries("cc.dll.bak-*").size(), 1);
    EXPECT_EQ(ProgramFolder::read(folder.file(folder.entries("cc.dll.bak-*")[0])), accountBefore);
    ASSERT_EQ(folder.entries("wallet.ini.bak-*").size(), 1);
    EXPECT_EQ(ProgramFolder::read(folder.file(folder.entries("wallet.ini.bak-*")[0])), settingsBefore);
    // The kept settings come back with Height=700 and Width=991 appended, the keys the kept copy
    // lacked.
    EXPECT_EQ(ProgramFolder::read(folder.decipher(Role::Settings)),
              QByteArray("[WALLET]\nLeft=111\nTop=222\nAL=3\nHeight=700\nWidth=991\n"));
    // The damaged copy is set aside whole, enciphered and private like the storage files, and
    // the catalogue comes from its storage file.
    EXPECT_TRUE(folder.entries("*.mdb*").isEmpty()) << "no plain copy outside Data";
    // decipheredBytes returning the damaged bytes shows the set-aside file is the whole copy,
    // stored enciphered.
    ASSERT_EQ(folder.entries("classes.dll.damaged-*").size(), 1);
    const QString setAside = folder.file(folder.entries("classes.dll.damaged-*")[0]);
    EXPECT_EQ(folder.decipheredBytes(setAside, Role::Catalogue), damaged);
    EXPECT_EQ(ProgramFolder::mode(setAside), 0600);
    // The catalogue storage is byte-equal to before and gets no backup, because the damaged copy
    // was dropped and nothing of it was written back.
    EXPECT_EQ(ProgramFolder::read(folder.storage(Role::Catalogue)), catalogueBefore);
    EXPECT_TRUE(folder.entries("classes.dll.bak-*").isEmpty());
    // Data is gone after a clean exit, which removes the marker too.
    EXPECT_FALSE(QFileInfo::exists(folder.data()));

    // A clean run afterwards has nothing to tell.
    DialogRecorder again;
    // No marker this time: the second run has no dialog, and the backup count stays at 2 (cc.dll
    // and wallet.ini).
    FakeProgramWindows::Log secondLog;
    secondLog.whileRunning = [](FakeProgramWindows& w) { w.mainWindow()->close(); };
    ASSERT_EQ(shell::runProgram(folder.path(), {}, fakeWindows(secondLog)), 0);
    EXPECT_EQ(again.count(), 0);
    EXPECT_EQ(folder.entries("*.bak-*").size(), 2);
}

// The leftovers are the same as in the killed-run test, minus the marker. The expected result is
// the opposite: the storage files win.
TEST(Recovery, LeftOverCopiesWithoutMarkerAreReplacedByTheStorageFiles)
{
    // Such a folder comes from a start that stopped before the copies were worked on (a
    // missing database file): its copies are no one's work.
    ProgramFolder folder;
    folder.makeDatabases();
    folder.makeSettings("[WALLET]\nLeft=1\nTop=2\nAL=1\n");
    leaveKilledRun(folder, false);
    DialogRecorder dialogs;
    FakeProgramWindows::Log log;
    QString rowsWhileRunning;
    log.whileRunning = [&](FakeProgramWindows& w) {
        // A count of 1 means only the storage row is there, so the killed run's insert was
        // discarded.
        rowsWhileRunning = ProgramFolder::query(folder.working(Role::Account), "select count(*) from conta");
        w.mainWindow()->close();
    };
    ASSERT_EQ(shell::runProgram(folder.path(), {}, fakeWindows(log)), 0);
    EXPECT_EQ(rowsWhileRunning, "1");
    // Geometry 1,2 comes from wallet.ini, not from the copy's 111,222.
    EXPECT_EQ(log.geometryWhenPagesCreated.topLeft(), QPoint(1, 2));
    EXPECT_EQ(dialogs.count(), 0);
    EXPECT_TRUE(folder.entries("*.bak-*").isEmpty());
    EXPECT_TRUE(folder.entries("*.damaged-*").isEmpty());
}

// No makeSettings here, so wallet.ini is missing. The kept settings copy is expected to be used,
// with its own wording of the warning.
TEST(Recovery, KeptSettingsCopyWithoutWalletIniIsWhatTheMessageSays)
{
    ProgramFolder folder;
    folder.makeDatabases();
    leaveKilledRun(folder, true);
    DialogRecorder dialogs;
    FakeProgramWindows::Log log;
    log.whileRunning = [](FakeProgramWindows& w) { w.mainWindow()->close(); };
    ASSERT_EQ(shell::runProgram(folder.path(), {}, fakeWindows(log)), 0);

    EXPECT_EQ(log.geometryWhenPagesCreated.topLeft(), QPoint(111, 222)) << "the kept copy is read";
    // At least one dialog is expected; the settings message must come first.
    ASSERT_GE(dialogs.count(), 1);
    EXPECT_EQ(dialogs.requests()[0].caption, "ATTENTION");
    EXPECT_EQ(dialogs.requests()[0].text.toStdString(),
              "File \"wallet.ini\" was not found on computer.\n"
              "The settings kept from the last run will be used.\n"
              "The file will be created when you close the program.\n"
              "Please do not change or delete the file.");
    // Written back at exit with the missing keys added, as in the killed-run test.
    EXPECT_EQ(ProgramFolder::read(folder.decipher(Role::Settings)),
              QByteArray("[WALLET]\nLeft=111\nTop=222\nAL=3\nHeight=700\nWidth=991\n"));
}

TEST(Recovery, ALeftOverCopyLockedForAMomentIsWaitedForAndKept)
{
    ProgramFolder folder;
    folder.makeDatabases();
    folder.makeSettings("[WALLET]\nAL=1\n");
    leaveSoundCopies(folder);
    // The writer must open the copy after leaveSoundCopies has made it: it inserts into its conta
    // table.
    WriterElsewhere writer(folder.working(Role::Account));
    // The commit comes about one second after runProgram has started, so the start-up must wait on
    // the lock rather than fail at once.
    writer.release(1000);
    DialogRecorder dialogs;
    FakeProgramWindows::Log log = closingAtOnce();
    ASSERT_EQ(shell::runProgram(folder.path(), {}, fakeWindows(log)), 0);
    // A lock that clears is not taken for damage: nothing is set aside.
    EXPECT_TRUE(folder.entries("*.damaged-*").isEmpty()) << "a lock is no damage";
    // The expected rows show the copy was kept with both the killed run's row and the other
    // writer's row.
    EXPECT_EQ(ProgramFolder::query(folder.decipher(Role::Account), "select descricao from conta"),
              "Saldo inicial,work of the killed run,written elsewhere");
}

TEST(Recovery, ALeftOverCopyThatStaysLockedEndsTheStartAndChangesNothing)
{
    ProgramFolder folder;
    folder.makeDatabases();
    folder.makeSettings("[WALLET]\nAL=1\n");
    leaveSoundCopies(folder);
    const QByteArray accountBefore = ProgramFolder::read(folder.storage(Role::Account));
    const QByteArray copyBefore = ProgramFolder::read(folder.working(Role::Account));
    // A settings copy differing from wallet.ini, to show that even it is left as it was.
    ProgramFolder::write(folder.working(Role::Settings), "[WALLET]\nLeft=5\n"); // newer than wallet.ini
    ProgramFolder::write(folder.file("corvanta.lock"), "");                     // left by any earlier run
    // The folder listing before the run; after the failed start it must be identical.
    const QStringList entriesBefore = folder.entries("*");
    {
        // The writer lives only in this block. The next start below runs after its destructor has
        // joined the commit thread.
        WriterElsewhere writer(folder.working(Role::Account));
        DialogRecorder dialogs;
        FakeProgramWindows::Log log;
        // The lock never clears during this run, so the start fails.
        EXPECT_EQ(shell::runProgram(folder.path(), {}, fakeWindows(log)), shell::StartFailed);
        // No fake window method was called at all.
        EXPECT_TRUE(log.calls.empty());
        ASSERT_EQ(dialogs.count(), 1);
        EXPECT_EQ(dialogs.requests()[0].caption, "ATTENTION");
        const QString told = dialogs.requests()[0].text;
        // The message must name the working copy and give the SQLite error text.
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(folder.working(Role::Account))) &&
                    told.contains("newer than \"cc.dll\"") && told.contains("database is locked") &&
                    told.endsWith("The program will close."))
            << told.toStdString();
        EXPECT_EQ(folder.entries("*"), entriesBefore) << "no backup, nothing put aside";
        EXPECT_EQ(ProgramFolder::read(folder.storage(Role::Account)), accountBefore);
        EXPECT_EQ(ProgramFolder::read(folder.working(Role::Account)), copyBefore);
        // The marker stays, so the next start still treats the copy as the work of a killed run.
        EXPECT_TRUE(QFileInfo::exists(folder.file("Data/session.running")));
        // Committing at once lets the destructor join without delay.
        writer.release(0);
    }
    // Once the other program is done, the next start keeps the copy with both writes.
    DialogRecorder dialogs;
    FakeProgramWindows::Log log = closingAtOnce();
    ASSERT_EQ(shell::runProgram(folder.path(), {}, fakeWindows(log)), 0);
    EXPECT_EQ(ProgramFolder::query(folder.decipher(Role::Account), "select descricao from conta"),
              "Saldo inicial,work of the killed run,written elsewhere");
}

// Builds a database caught inside a rollback-journal transaction. It checks that the start-up's
// check does not roll the transaction back in the copy itself.
TEST(Recovery, TheCheckLeavesAnInterruptedTransactionToTheProgramsOwnConnection)
{
    // A run killed inside a transaction: pages already changed in the copy, their old content
    // in the journal beside it. Only a connection that goes on working may roll it back.
    ProgramFolder folder;
    folder.makeDatabases();
    folder.makeSettings("[WALLET]\nAL=1\n");
    leaveSoundCopies(folder);
    const QString scratch = folder.file("scratch.db");
    QFile::copy(folder.working(Role::Account), scratch);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(scratch).constData(), &db), SQLITE_OK);
    // With a one-page cache SQLite must write changed pages into the file before commit, saving
    // their old content in the -journal. 300 rows of 400 characters are enough pages to force
    // that.
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA cache_size=1; BEGIN;"
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)"
                           "  INSERT INTO conta(descricao) SELECT printf('%.400c', 'x') FROM n;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // A non-empty journal confirms the transaction reached the file.
    ASSERT_TRUE(QFileInfo(scratch + "-journal").size() > 0);
    // Copies the half-written database and its journal while the transaction is still open, as a
    // killed process would leave them.
    QFile::remove(folder.working(Role::Account));
    QFile::copy(scratch, folder.working(Role::Account));
    QFile::copy(scratch + "-journal", folder.working(Role::Account) + "-journal");
    // The rollback touches only the scratch files; the working copies keep the interrupted state.
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    const QByteArray copyBefore = ProgramFolder::read(folder.working(Role::Account));
    const QByteArray journalBefore = ProgramFolder::read(folder.working(Role::Account) + "-journal");

    DialogRecorder dialogs;
    FakeProgramWindows::Log log;
    log.whileRunning = [&](FakeProgramWindows& w) {
        // While the program runs, the copy and the journal are still byte-equal to before. The
        // check must have worked on a scratch copy under Data/.check-* and removed it.
        EXPECT_EQ(ProgramFolder::read(folder.working(Role::Account)), copyBefore);
        EXPECT_EQ(ProgramFolder::read(folder.working(Role::Account) + "-journal"), journalBefore);
        EXPECT_TRUE(folder.entries("Data/.check-*").isEmpty()) << "the scratch copy is gone";
        w.mainWindow()->close();
    };
    ASSERT_EQ(shell::runProgram(folder.path(), {}, fakeWindows(log)), 0);
    EXPECT_TRUE(folder.entries("*.damaged-*").isEmpty());
    // Written back as the last committed state.
    EXPECT_EQ(ProgramFolder::query(folder.decipher(Role::Account), "select descricao from conta"),
              "Saldo inicial,work of the killed run");
}

TEST(Recovery, ADamagedCopyIsPutAsideWithItsJournal)
{
    ProgramFolder folder;
    folder.makeDatabases();
    folder.makeSettings("[WALLET]\nAL=1\n");
    leaveSoundCopies(folder);
    // 15 header characters plus 4081 filler bytes make a file of 4096 bytes that starts like a
    // database but is none.
    const QByteArray damaged = QByteArray("SQLite format 3") + QByteArray(4081, '\x7f');
    const QByteArray journal = QByteArray(8, '\xd9') + QByteArray(1000, 'j');
    ProgramFolder::write(folder.working(Role::Account), damaged);
    ProgramFolder::write(folder.working(Role::Account) + "-journal", journal);

    DialogRecorder dialogs;
    FakeProgramWindows::Log log = closingAtOnce();
    ASSERT_EQ(shell::runProgram(folder.path(), {}, fakeWindows(log)), 0);
    // The damaged copy and its journal are both set aside. The test relies on the database name
    // sorting before its ".journal" name.
    const QStringList setAside = folder.entries("cc.dll.damaged-*");
    ASSERT_EQ(setAside.size(), 2) << setAside.join(' ').toStdString();
    EXPECT_EQ(folder.decipheredBytes(folder.file(setAside[0]), Role::Account), damaged);
    ASSERT_TRUE(setAside[1].endsWith(".journal"));
    EXPECT_EQ(folder.decipheredBytes(folder.file(setAside[1]), Role::Account), journal);
    // The journal gets the same owner-only mode as the other set-aside files.
    EXPECT_EQ(ProgramFolder::mode(folder.file(setAside[1])), 0600);
}

TEST(Recovery, CopiesBesideTheStorageFilesAreBoundedAndNotRepeated)
{
    ProgramFolder folder;
    folder.makeDatabases();
    folder.makeSettings("[WALLET]\nLeft=1\nTop=2\nAL=1\n");
    // Older copies, the "-10" of one second newer than its "-2"; files the user named stay.
    const QStringList oldBackups = {"20200101-000000", "20200101-000000-2", "20200101-000000-10",
                                    "20200102-000000", "20200103-000000",   "20200104-000000"};
    // Six stamped files of each kind; the run adds a seventh.
    for (const QString& stamp : oldBackups) {
        ProgramFolder::write(folder.file("cc.dll.bak-" + stamp), stamp.toLatin1());
        ProgramFolder::write(folder.file("classes.dll.damaged-" + stamp), stamp.toLatin1());
    }
    // This journal belongs to the oldest damaged copy and should go with it.
    ProgramFolder::write(folder.file("classes.dll.damaged-20200101-000000.journal"), "old journal");
    // The name carries no stamp, so trimming must leave it alone.
    ProgramFolder::write(folder.file("cc.dll.bak-mine"), "the user's own");
    // Same bytes as the current storage settings, so no new backup should be made.
    ProgramFolder::write(folder.file("wallet.ini.bak-20200101-000000"),
                         ProgramFolder::read(folder.storage(Role::Settings)));
    leaveKilledRun(folder, true);

    DialogRecorder dialogs;
    FakeProgramWindows::Log log = closingAtOnce();
    ASSERT_EQ(shell::runProgram(folder.path(), {}, fakeWindows(log)), 0);

    // The pattern "bak-2*" leaves out the user's "bak-mine" file. 6 old backups plus the new one
    // make 7, trimmed to 5.
    const QStringList backups = folder.entries("cc.dll.bak-2*");
    ASSERT_EQ(backups.size(), 5) << backups.join(' ').toStdString();
    // The two dropped backups are "000000" and "000000-2". "-10" counts as newer than "-2" by its
    // number; a plain string sort would have put "-10" first and dropped it.
    for (const char* gone : {"cc.dll.bak-20200101-000000", "cc.dll.bak-20200101-000000-2"})
        EXPECT_FALSE(backups.contains(gone)) << gone;
    EXPECT_TRUE(backups.contains("cc.dll.bak-20200101-000000-10"));
    EXPECT_TRUE(QFileInfo::exists(folder.file("cc.dll.bak-mine")));
    // The damaged copies are trimmed the same way, and the journal of a dropped copy goes with it.
    EXPECT_EQ(folder.entries("classes.dll.damaged-2*").size(), 5);
    EXPECT_FALSE(QFileInfo::exists(folder.file("classes.dll.damaged-20200101-000000.journal")));
    // The settings did not change since their last backup: no second copy of it.
    EXPECT_EQ(folder.entries("wallet.ini.bak-*"), QStringList{"wallet.ini.bak-20200101-000000"});
    ASSERT_EQ(dialogs.count(), 1);
    const QString told = dialogs.requests()[0].text;
    // The message reports the settings backup as already present and states how many backups are
    // kept.
    EXPECT_TRUE(told.contains("wallet.ini was already saved as wallet.ini.bak-20200101-000000") &&
                told.contains(QStringLiteral("The backups are in \"%1\"; the newest 5 of each file are kept.")
                                  .arg(QDir::toNativeSeparators(folder.path()))))
        << told.toStdString();
}
