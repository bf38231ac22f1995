#pragma once

#include <QString>
#include <QStringList>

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
};

} // namespace store
