#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

struct sqlite3;

namespace store {

// The tables of the account database (cc.mdb) and the catalogue database (classes.mdb), in
// SQLite. Declared types are the ones the data set reads (CURRENCY, DATETIME, SMALLINT,
// VARCHAR(n), TEXT, BOOLEAN); text sizes and 16-bit ranges are enforced by triggers, so a
// statement from any page gets the same clear refusal.
class Schema
{
public:
    static QStringList accountStatements();
    static QStringList catalogueStatements();

    // Creates the tables in an empty database; throws kit::DatabaseError on failure.
    static void createAccount(sqlite3* db);
    static void createCatalogue(sqlite3* db);

    // The account's opening row: ID 1, dated before any real movement, amounts 0.
    static void insertStartRecord(sqlite3* db);
    static constexpr const char* StartRecordDate = "1900-01-01";

    // Lower-case names of text columns (ordered by the user's language) and date columns
    // (compared by calendar day).
    static const QSet<QString>& textColumns();
    static const QSet<QString>& dateColumns();

private:
    static void exec(sqlite3* db, const QStringList& statements);
};

} // namespace store
