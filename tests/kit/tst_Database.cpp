/*
 * Tests the SQLite-backed Database connection and the Statement wrapper against copies of the
 * fixture ledger. The cases cover refusing non-database files without touching them, never
 * creating a missing file, opening lazily on first use with the dialect installed and each query
 * translated, closing attached data sets, transactions, and binding, stepping and reading values.
 * RecordingDialect counts what the connection asks of its dialect, and the file helpers allow
 * byte-for-byte checks.
 */
#include "LedgerFixture.h"
#include "kit/data/DataSet.h"
#include "kit/data/Database.h"
#include "kit/data/DatabaseError.h"
#include "kit/data/Statement.h"

#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

using kit::Database;
using kit::DatabaseError;
using kit::DataSet;

namespace {

// Reads the whole file so a test can check the bytes on disk were left unchanged.
QByteArray readAll(const QString& file)
{
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// WriteOnly truncates, so the file ends up holding exactly these bytes.
void writeAll(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

// Records what the connection asks of its dialect.
class RecordingDialect : public kit::SqlDialect
{
public:
    // Counts each translation and lowercases "Desc", which keeps the SQL valid while letting the
    // test see that translation ran.
    kit::TranslatedSql translate(const QString& statement) const override
    {
        ++translations;
        return {QString(statement).replace(QStringLiteral("Desc"), QStringLiteral("desc"))};
    }
    void install(sqlite3*) const override { ++installs; }
    // Mutable because the overrides are const yet must count their calls.
    mutable int translations = 0;
    mutable int installs = 0;
};

} // namespace

TEST(Database, RefusesFilesThatAreNotDatabasesAndLeavesThemAlone)
{
    TempFolder folder;
    QByteArray damaged = readAll(LedgerFixture().file());
    damaged.replace(100, 400, QByteArray(400, '\xA5')); // page header and schema garbled
    QByteArray enciphered(8192, '\0');
    // A repeating byte pattern that SQLite cannot read as a database header.
    for (int i = 0; i < enciphered.size(); ++i)
        enciphered[i] = static_cast<char>((i * 37 + 11) & 0xFF);
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"text.mdb", QByteArray("Provider=Microsoft.Jet.OLEDB.4.0;\nnot a database at all\n")},
        {"wrongkey.mdb", enciphered},
        {"damaged.mdb", damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = folder.file(QString::fromLatin1(c.name));
        writeAll(file, c.bytes);
        Database db(QStringLiteral("conta"));
        db.setPath(file);
        QSignalSpy opened(&db, &Database::opened);
        try {
            db.open();
            FAIL() << "opened a file that is no database";
        } catch (const DatabaseError& e) {
            // The error must name the offending path so the user can tell which file failed.
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(file)) << e.what();
        }
        EXPECT_FALSE(db.isOpen());
        EXPECT_EQ(opened.count(), 0);
        // A failed open must not write to, repair or replace the file.
        EXPECT_EQ(readAll(file), c.bytes);
    }
}

TEST(Database, MissingFileIsReportedAndNeverCreated)
{
    TempFolder folder;
    // The Data folder does not exist, so an open that created the file would have to create
    // folders too.
    const QString file = folder.file(QStringLiteral("Data/cc.mdb"));
    Database db(QStringLiteral("conta"));
    db.setPath(file);
    try {
        // handle() opens lazily, so asking for it is enough to trigger the failure.
        db.handle();
        FAIL() << "opened a missing file";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(file)) << e.what();
    }
    EXPECT_FALSE(QFile::exists(file));
    DataSet query(&db);
    query.setSql({QStringLiteral("select * from conta")});
    EXPECT_THROW(query.open(), DatabaseError);
    // A query's failed open must not create the file either.
    EXPECT_FALSE(QFile::exists(file));
}

TEST(Database, OpensOnFirstUseInstallsDialectAndTranslatesQueries)
{
    LedgerFixture fixture;
    Database db(QStringLiteral("conta"));
    auto dialect = std::make_shared<RecordingDialect>();
    db.setDialect(dialect);
    db.setPath(fixture.file());
    QSignalSpy opened(&db, &Database::opened);
    EXPECT_FALSE(db.isOpen());

    DataSet query(&db);
    // "Desc" in the order clause shows the statement went through the dialect's translate.
    query.setSql({QStringLiteral("select * from conta"), QStringLiteral("order by data Desc, ID Desc")});
    query.open();
    EXPECT_TRUE(db.isOpen());
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(dialect->installs, 1);
    // One open installs the dialect once, and the single query is translated once.
    EXPECT_EQ(dialect->translations, 1);
    EXPECT_EQ(query.value(QStringLiteral("descricao")).toString(), QStringLiteral("Salário"));
    // Opening an already open connection does not emit opened again.
    db.open();
    EXPECT_EQ(opened.count(), 1);
}

TEST(Database, CloseClosesDataSetsAndDropsTheirPendingEdits)
{
    LedgerFixture fixture;
    Database db(QStringLiteral("conta"));
    db.setPath(fixture.file());
    DataSet table(&db);
    table.setTable(QStringLiteral("conta"));
    table.setSort(QStringLiteral("ID"));
    table.open();
    table.moveTo(1);
    table.edit();
    table.setValue(QStringLiteral("descricao"), QStringLiteral("never saved"));
    QSignalSpy closing(&db, &Database::aboutToClose);
    // aboutToClose fires before the data sets are closed, and the pending edit is dropped, not
    // posted.
    db.close();
    EXPECT_EQ(closing.count(), 1);
    EXPECT_FALSE(table.isActive());
    EXPECT_EQ(table.state(), DataSet::State::Inactive);

    table.open(); // reopens the connection on demand
    table.moveTo(1);
    // Sorted by ID, row 1 still holds its stored text, so the unsaved edit never reached the file.
    EXPECT_EQ(table.value(QStringLiteral("descricao")).toString(), QStringLiteral("Consulta"));
}

TEST(Database, TransactionsCommitAndRollBack)
{
    LedgerFixture fixture;
    Database db(QStringLiteral("conta"));
    db.setPath(fixture.file());
    DataSet count(&db);
    count.setSql({QStringLiteral("select count(*) as n from conta")});
    // The count data set keeps the rows read when it opened, so the lambda reopens it to see the
    // current count.
    const auto rows = [&] {
        count.close();
        count.open();
        return count.value(QStringLiteral("n")).toInt();
    };
    db.beginTransaction();
    EXPECT_TRUE(db.inTransaction());
    db.exec(QStringLiteral("delete from conta where ID > 1"));
    db.rollback();
    EXPECT_FALSE(db.inTransaction());
    // Rollback restores every row the delete removed.
    EXPECT_EQ(rows(), 4);
    db.beginTransaction();
    db.exec(QStringLiteral("delete from conta where ID = 4"));
    db.commit();
    EXPECT_EQ(rows(), 3);
    // A statement on an unknown table throws instead of failing quietly.
    EXPECT_THROW(db.exec(QStringLiteral("delete from nowhere")), DatabaseError);
}

TEST(Statement, BindsRunsAndReadsAndNamesTheStoresRefusal)
{
    LedgerFixture fixture;
    Database db(QStringLiteral("account"));
    db.setPath(fixture.file());
    kit::Statement insert(db, QStringLiteral("insert into Flags (done, note) values (?, ?)"));
    // Positional binding must keep the quote and non-ASCII text intact, and an invalid QVariant
    // binds NULL.
    insert.run({1, QStringLiteral("O'Brien ∑")});
    insert.run({0, QVariant()});

    // ID > 2 is expected to select only the two rows just inserted, in insert order.
    kit::Statement read(db, QStringLiteral("select done, note from Flags where ID > 2 order by ID"));
    ASSERT_TRUE(read.step());
    EXPECT_EQ(read.int64(0), 1);
    EXPECT_EQ(read.text(1), QString::fromUtf8("O'Brien ∑"));
    ASSERT_TRUE(read.step());
    EXPECT_TRUE(read.isNull(1));
    // step() returns false once the rows run out.
    EXPECT_FALSE(read.step());

    kit::Statement twice(db, QStringLiteral("insert into Flags (ID, done) values (?, 0)"));
    try {
        // ID 1 already exists, so the store refuses, and its UNIQUE message must reach the
        // exception text.
        twice.run({1});
        ADD_FAILURE() << "a duplicate key was stored";
    } catch (const DatabaseError& error) {
        EXPECT_NE(QString::fromUtf8(error.what()).indexOf(QStringLiteral("UNIQUE")), -1) << error.what();
    }
    // A statement that cannot be prepared throws from the constructor.
    EXPECT_THROW(kit::Statement(db, QStringLiteral("select nothing from nowhere")), DatabaseError);
}
