#include "FakeProgramWindows.h"
#include "ProgramFolder.h"
#include "shell/widgets/StartUp.h"
#include "support/DialogRecorder.h"

#include <gtest/gtest.h>

using Role = ProgramFolder::Role;

namespace {

// What a killed run leaves: Data with the marker, an account copy whose latest insert is
// still only in its write-ahead log, a catalogue copy that is no database any more, and the
// settings as the user last had them.
void leaveKilledRun(ProgramFolder& folder, bool withMarker)
{
    QDir().mkpath(folder.data());
    const QString scratch = folder.file("scratch.db");
    QFile::copy(folder.decipher(Role::Account), scratch);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(scratch).constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                           "insert into conta(descricao) values ('work of the killed run');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    QFile::copy(scratch, folder.working(Role::Account));
    QFile::copy(scratch + "-wal", folder.working(Role::Account) + "-wal");
    sqlite3_close(db);
    ProgramFolder::write(folder.working(Role::Catalogue),
                         QByteArray("SQLite format 3") + QByteArray(3000, '\x7f'));
    ProgramFolder::write(folder.working(Role::Settings), "[WALLET]\nLeft=111\nTop=222\nAL=3\n");
    if (withMarker)
        ProgramFolder::write(folder.file("Data/session.running"), "");
}

} // namespace

TEST(Recovery, AKilledRunKeepsItsWorkAndTheOlderStorageAsBackup)
{
    ProgramFolder folder;
    folder.makeDatabases();
    folder.makeSettings("[WALLET]\nLeft=1\nTop=2\nAL=1\n");
    const QByteArray accountBefore = ProgramFolder::read(folder.storage(Role::Account));
    const QByteArray catalogueBefore = ProgramFolder::read(folder.storage(Role::Catalogue));
    const QByteArray settingsBefore = ProgramFolder::read(folder.storage(Role::Settings));
    leaveKilledRun(folder, true);
    const QByteArray damaged = ProgramFolder::read(folder.working(Role::Catalogue));

    DialogRecorder dialogs;
    FakeProgramWindows::Log log;
    QString rowsWhileRunning;
    log.whileRunning = [&](FakeProgramWindows& w) {
        rowsWhileRunning = ProgramFolder::query(folder.working(Role::Account), "select descricao from conta");
        w.mainWindow()->close();
    };
    ASSERT_EQ(shell::runProgram(folder.path(), {}, fakeWindows(log)), 0);

    EXPECT_EQ(rowsWhileRunning, "Saldo inicial,work of the killed run");
    EXPECT_EQ(log.geometryWhenPagesCreated.topLeft(), QPoint(111, 222));
    ASSERT_EQ(dialogs.count(), 1);
    const QString told = dialogs.requests()[0].text;
    EXPECT_EQ(dialogs.requests()[0].caption, "ATTENTION");
    EXPECT_TRUE(told.startsWith("The program did not end normally")) << told.toStdString();
    EXPECT_TRUE(told.contains("cc.dll.bak-") && told.contains("classes.mdb.damaged-")) << told.toStdString();

    // The storage files now hold the kept work; what they held before is beside them.
    EXPECT_EQ(ProgramFolder::query(folder.decipher(Role::Account), "select count(*) from conta"), "2");
    ASSERT_EQ(folder.entries("cc.dll.bak-*").size(), 1);
    EXPECT_EQ(ProgramFolder::read(folder.file(folder.entries("cc.dll.bak-*")[0])), accountBefore);
    ASSERT_EQ(folder.entries("wallet.ini.bak-*").size(), 1);
    EXPECT_EQ(ProgramFolder::read(folder.file(folder.entries("wallet.ini.bak-*")[0])), settingsBefore);
    EXPECT_EQ(ProgramFolder::read(folder.decipher(Role::Settings)),
              QByteArray("[WALLET]\nLeft=111\nTop=222\nAL=3\nHeight=700\nWidth=991\n"));
    // The damaged copy is set aside untouched and the catalogue comes from its storage file.
    ASSERT_EQ(folder.entries("classes.mdb.damaged-*").size(), 1);
    EXPECT_EQ(ProgramFolder::read(folder.file(folder.entries("classes.mdb.damaged-*")[0])), damaged);
    EXPECT_EQ(ProgramFolder::read(folder.storage(Role::Catalogue)), catalogueBefore);
    EXPECT_TRUE(folder.entries("classes.dll.bak-*").isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder.data()));

    // A clean run afterwards has nothing to tell.
    DialogRecorder again;
    FakeProgramWindows::Log secondLog;
    secondLog.whileRunning = [](FakeProgramWindows& w) { w.mainWindow()->close(); };
    ASSERT_EQ(shell::runProgram(folder.path(), {}, fakeWindows(secondLog)), 0);
    EXPECT_EQ(again.count(), 0);
    EXPECT_EQ(folder.entries("*.bak-*").size(), 2);
}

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
        rowsWhileRunning = ProgramFolder::query(folder.working(Role::Account), "select count(*) from conta");
        w.mainWindow()->close();
    };
    ASSERT_EQ(shell::runProgram(folder.path(), {}, fakeWindows(log)), 0);
    EXPECT_EQ(rowsWhileRunning, "1");
    EXPECT_EQ(log.geometryWhenPagesCreated.topLeft(), QPoint(1, 2));
    EXPECT_EQ(dialogs.count(), 0);
    EXPECT_TRUE(folder.entries("*.bak-*").isEmpty());
    EXPECT_TRUE(folder.entries("*.damaged-*").isEmpty());
}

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
    ASSERT_GE(dialogs.count(), 1);
    EXPECT_EQ(dialogs.requests()[0].caption, "ATTENTION");
    EXPECT_EQ(dialogs.requests()[0].text.toStdString(),
              "File \"wallet.ini\" was not found on computer.\n"
              "The settings kept from the last run will be used.\n"
              "The file will be created when you close the program.\n"
              "Please do not change or delete the file.");
    EXPECT_EQ(ProgramFolder::read(folder.decipher(Role::Settings)),
              QByteArray("[WALLET]\nLeft=111\nTop=222\nAL=3\nHeight=700\nWidth=991\n"));
}
