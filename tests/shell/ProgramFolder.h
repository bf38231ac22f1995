/*
 * Gives shell tests a program folder inside a fresh temporary directory. It offers SQLite helpers
 * that build and read small databases, byte and permission helpers for files, and enciphering
 * between plain files and the storage path StorageSession gives each role. makeDatabases and
 * makeSettings write plain files, encipher them with the role's key and then remove the plain
 * copies. decipher and decipheredBytes go back the other way with the same key. The last argument
 * to CipherFile, true or false, picks the direction.
 */
#pragma once

#include "kit/cipher/CipherFile.h"
#include "shell/StorageSession.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <ostream>
#include <sqlite3.h>
#include <sys/stat.h>

// Texts in failure messages as text, not as lists of code units.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A program folder in a fresh temporary directory, with storage files made from small SQLite
// databases and helpers to read them back.
class ProgramFolder
{
public:
    using Role = shell::StorageSession::Role;

    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.file(name); }
    // Each call builds a StorageSession on this folder, so the paths follow from the folder path
    // alone.
    QString storage(Role role) const { return shell::StorageSession(path()).storagePath(role); }
    QString working(Role role) const { return shell::StorageSession(path()).workingPath(role); }
    QString data() const { return file("Data"); }

    static void exec(const QString& database, const QString& sql)
    {
        sqlite3* db = nullptr;
        // ASSERT_EQ in a void function returns from exec when the open fails.
        ASSERT_EQ(sqlite3_open(QFile::encodeName(database).constData(), &db), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
        // sqlite3_exec's message is shown in the failure and then freed; sqlite3_free on null does
        // nothing.
        EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }

    // The rows of a one-column query, joined by ",".
    static QString query(const QString& database, const QString& sql)
    {
        sqlite3* db = nullptr;
        QStringList rows;
        // Opened read-only, so reading cannot change the database. A failed open or prepare gives
        // "", the same as a query with no rows.
        if (sqlite3_open_v2(QFile::encodeName(database).constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK) {
                while (sqlite3_step(st) == SQLITE_ROW)
                    rows << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            }
            // sqlite3_finalize accepts null, so it is called whether or not prepare succeeded.
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return rows.join(',');
    }

    // The permission bits, as in 0600.
    static int mode(const QString& path)
    {
        struct stat info
        {
        };
        // The mask keeps the permission, setuid, setgid and sticky bits and drops the file type; a
        // regular file with mode 0100600 gives 0600. -1 means stat failed.
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
    }

    static QByteArray read(const QString& path)
    {
        QFile f(path);
        // An unreadable file gives an empty array, indistinguishable from an empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        // Truncate makes shorter bytes replace longer old contents entirely.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        f.write(bytes);
    }

    // Plain account and catalogue databases, enciphered into cc.dll and classes.dll.
    void makeDatabases()
    {
        const QString account = file("plain-cc.db");
        // The account table starts with one movement, ID 1.
        exec(account, "create table conta(ID integer primary key autoincrement, descricao text);"
                      "insert into conta(descricao) values ('Saldo inicial');");
        const QString catalogue = file("plain-classes.db");
        exec(catalogue, "create table Categories(PK integer primary key, Categoria text);"
                        "create table Items(PK integer primary key, Category text, Item text);"
                        "insert into Categories values (1, 'Alimentação ');");
        encipher(account, Role::Account);
        encipher(catalogue, Role::Catalogue);
        // Only the enciphered storage files remain afterwards.
        QFile::remove(account);
        QFile::remove(catalogue);
    }

    void makeSettings(const QByteArray& text)
    {
        write(file("plain-wallet"), text);
        encipher(file("plain-wallet"), Role::Settings);
        QFile::remove(file("plain-wallet"));
    }

    void encipher(const QString& plain, Role role) const
    {
        kit::CipherFile(plain, storage(role), shell::StorageSession::keyText(role), true);
    }

    // Deciphers a storage file into a scratch file and returns its path.
    QString decipher(Role role) const
    {
        // The name comes from the role's storage name, so deciphering different roles never
        // overwrites one scratch file. The file is left in place for the caller.
        const QString out = file("deciphered-" + shell::StorageSession::storageName(role));
        kit::CipherFile(storage(role), out, shell::StorageSession::keyText(role), false);
        return out;
    }

    // The plain bytes of any file enciphered with a role's key (a backup, a put-aside copy).
    QByteArray decipheredBytes(const QString& enciphered, Role role) const
    {
        // One fixed scratch name, removed after reading, so repeated calls do not pile up files.
        const QString out = file("deciphered-bytes");
        kit::CipherFile(enciphered, out, shell::StorageSession::keyText(role), false);
        const QByteArray bytes = read(out);
        QFile::remove(out);
        return bytes;
    }

    QStringList entries(const QString& pattern) const
    {
        // Both files and directories are listed, without . and ..
        return QDir(path()).entryList({pattern}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }

private:
    TempFolder m_dir;
};
