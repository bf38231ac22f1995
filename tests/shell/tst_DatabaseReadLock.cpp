/*
 * Takes a DatabaseReadLock while another SQLite connection has an uncommitted write. The test
 * checks that this connection's COMMIT returns SQLITE_BUSY while the lock is held and succeeds
 * once the lock is gone.
 */
#include "ProgramFolder.h"
#include "shell/DatabaseReadLock.h"

#include <gtest/gtest.h>

TEST(DatabaseReadLock, NoOtherConnectionCommitsWhileItIsHeld)
{
    TempFolder dir;
    const QString database = dir.file("cc.mdb");
    ProgramFolder::exec(database, "create table conta(descricao text)");
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(database).constData(), &writer), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, before the insert.
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE; insert into conta values ('written elsewhere')", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    {
        // A writer that has begun but not committed does not keep the lock from being taken.
        shell::DatabaseReadLock lock(database);
        ASSERT_TRUE(lock.held()) << lock.problem().toStdString();
        // The commit can only wait on the lock, so BUSY shows the lock is still holding.
        EXPECT_EQ(sqlite3_exec(writer, "COMMIT", nullptr, nullptr, nullptr), SQLITE_BUSY);
    }
    EXPECT_EQ(sqlite3_exec(writer, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(writer);
    EXPECT_EQ(ProgramFolder::query(database, "select count(*) from conta"), "1");
}
