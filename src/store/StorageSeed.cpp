/*
 * Creates plain SQLite account and catalogue files and enciphers into a program folder the ones it
 * lacks. createDatabase opens a new file, lets a callback fill it and deletes the file when
 * anything throws; the two createPlain methods pass such callbacks. writeMissing builds the plain
 * copies in a temporary folder, so only enciphered files reach the target.
 */
#include "store/StorageSeed.h"

#include "kit/cipher/CipherFile.h"
#include "kit/data/DatabaseError.h"
#include "store/Catalogue.h"
#include "store/Schema.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>

namespace store {

namespace {

// Enciphers into a temporary name first, so an interrupted build leaves no half file that a
// later build would then keep.
void encipherInto(const QString& plain, const QString& destination, const QString& key)
{
    const QString partial = destination + QStringLiteral(".part");
    QFile::remove(partial);
    kit::CipherFile(plain, partial, key, true);
    // QFile::rename does not replace an existing destination, so a file that appeared meanwhile
    // makes this fail instead of being overwritten.
    if (!QFile::rename(partial, destination)) {
        QFile::remove(partial);
        throw kit::DatabaseError(QStringLiteral("Cannot write %1").arg(destination).toStdString());
    }
}

} // namespace

void StorageSeed::createDatabase(const QString& path, const std::function<void(sqlite3*)>& fill)
{
    // SQLITE_OPEN_CREATE also opens existing files, so this test is what keeps an existing
    // database untouched.
    if (QFile::exists(path))
        throw kit::DatabaseError(
            QStringLiteral("Will not overwrite the existing file %1").arg(path).toStdString());
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    try {
        if (rc != SQLITE_OK)
            throw kit::DatabaseError(QStringLiteral("Cannot create %1: %2")
                                         .arg(path, QString::fromUtf8(sqlite3_errstr(rc)))
                                         .toStdString());
        fill(db);
    } catch (...) {
        // sqlite3_open_v2 can return a handle even when it fails, and it must still be closed. The
        // file is then removed so that a retry is not refused by the existence test.
        sqlite3_close(db);
        QFile::remove(path);
        throw;
    }
    sqlite3_close(db);
}

void StorageSeed::createPlainAccount(const QString& path)
{
    createDatabase(path, [](sqlite3* db) {
        Schema::createAccount(db);
        Schema::insertStartRecord(db);
    });
}

void StorageSeed::createPlainCatalogue(const QString& path)
{
    createDatabase(path, [](sqlite3* db) {
        Schema::createCatalogue(db);
        Catalogue::fill(db, Catalogue::portugueseEntry);
    });
}

QStringList StorageSeed::writeMissing(const QString& folder, const QString& accountKey,
                                      const QString& catalogueKey)
{
    // The temporary folder and the plain files in it are deleted when work goes out of scope.
    QTemporaryDir work;
    if (!work.isValid())
        throw kit::DatabaseError("Cannot make a temporary folder for the storage files");
    const QDir target(folder);
    QStringList written;
    if (!QFile::exists(target.filePath(QStringLiteral("cc.dll")))) {
        createPlainAccount(work.filePath(QStringLiteral("cc.mdb")));
        encipherInto(work.filePath(QStringLiteral("cc.mdb")), target.filePath(QStringLiteral("cc.dll")),
                     accountKey);
        written << QStringLiteral("cc.dll");
    }
    // Each file is checked on its own. If this step throws, cc.dll stays written and a later run
    // adds only classes.dll.
    if (!QFile::exists(target.filePath(QStringLiteral("classes.dll")))) {
        createPlainCatalogue(work.filePath(QStringLiteral("classes.mdb")));
        encipherInto(work.filePath(QStringLiteral("classes.mdb")),
                     target.filePath(QStringLiteral("classes.dll")), catalogueKey);
        written << QStringLiteral("classes.dll");
    }
    return written;
}

} // namespace store
