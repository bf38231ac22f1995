#pragma once

#include <QString>
#include <QStringList>
#include <functional>

struct sqlite3;

namespace store {

// The storage files a fresh program folder needs: cc.dll (an account holding only its start
// record) and classes.dll (the catalogue in Portuguese), enciphered with the program's keys.
// A file that already exists is never touched, so a rebuild cannot replace a user's data.
class StorageSeed
{
public:
    // Writes the missing files into `folder`; returns the names of the files it wrote.
    // Throws kit::DatabaseError or kit::FileError.
    static QStringList writeMissing(const QString& folder, const QString& accountKey,
                                    const QString& catalogueKey);

    static void createPlainAccount(const QString& path);
    static void createPlainCatalogue(const QString& path);

    // A new database file made by `fill`. Refuses to touch an existing file and removes the
    // new one when `fill` throws. Throws kit::DatabaseError.
    static void createDatabase(const QString& path, const std::function<void(sqlite3*)>& fill);
};

} // namespace store
