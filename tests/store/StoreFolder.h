/*
 * Builds a throwaway program folder for store tests. The constructor creates Data/ inside a
 * temporary folder, seeds both the catalogue and an account file, then fills the account with
 * generated movements through a raw SQLite handle. Once the folder exists, the static helpers run
 * statements against either working copy: exec goes through the data module's Database, while text
 * reads straight through a read-only SQLite connection.
 */
#pragma once

#include "kit/data/Database.h"
#include "store/LedgerGenerator.h"
#include "store/StorageSeed.h"
#include "support/TempFolder.h"

#include <QDir>
#include <sqlite3.h>

// A program folder with fresh working copies in Data/: the delivered catalogue and an account
// with its start record and a few movements.
class StoreFolder
{
public:
    explicit StoreFolder(int movements = 30)
    {
        QDir(m_folder.path()).mkpath(QStringLiteral("Data"));
        store::StorageSeed::createPlainAccount(account());
        store::StorageSeed::createPlainCatalogue(catalogue());
        // The account file is created by the seeding call above, and the generator then adds the
        // requested number of movements to it through this handle.
        sqlite3* db = nullptr;
        sqlite3_open(account().toUtf8().constData(), &db);
        store::LedgerGenerator::Options options;
        options.movements = movements;
        store::LedgerGenerator::fill(db, options);
        sqlite3_close(db);
    }

    QString path() const { return m_folder.path(); }
    QString account() const { return m_folder.file(QStringLiteral("Data/cc.mdb")); }
    QString catalogue() const { return m_folder.file(QStringLiteral("Data/classes.mdb")); }

    // Raw SQLite on a working copy, outside the data module.
    static void exec(const QString& file, const QString& sql)
    {
        kit::Database db(QStringLiteral("raw"));
        db.setPath(file);
        db.exec(sql);
    }
    static QString text(const QString& file, const QString& sql)
    {
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* stmt = nullptr;
        QString result;
        // Only the first column of the first row is read, so a statement that fails to prepare or
        // yields no rows returns an empty string.
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return result;
    }

private:
    TempFolder m_folder;
};
