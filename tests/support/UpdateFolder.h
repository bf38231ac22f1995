#pragma once

#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QStringList>

// A program folder for the update tests: an old program, the user's storage files and Data/,
// and what an update may have left behind.
class UpdateFolder
{
public:
    static constexpr const char* OldProgram = "old program";

    UpdateFolder()
    {
        write("corvanta", OldProgram);
        QFile::setPermissions(file("corvanta"), QFile::permissions(file("corvanta")) | QFileDevice::ExeOwner);
        for (const char* name : {"wallet.ini", "cc.dll", "classes.dll"})
            write(name, QByteArray("the user's ") + name);
        QDir(path()).mkpath(QStringLiteral("Data"));
        write("Data/cc.mdb", "the user's working copy");
    }

    QString path() const { return m_folder.path(); }
    QString file(const QString& name) const { return m_folder.file(name); }

    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile out(file(name));
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(bytes);
    }

    QByteArray read(const QString& name) const
    {
        QFile in(file(name));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(missing)");
    }

    // The user's files as they were made: an update never touches them.
    bool userFilesUntouched() const
    {
        for (const char* name : {"wallet.ini", "cc.dll", "classes.dll"}) {
            if (read(name) != QByteArray("the user's ") + name)
                return false;
        }
        return read("Data/cc.mdb") == "the user's working copy";
    }

    // Staged downloads, kept old files and the journal; empty after every update, good or bad.
    QStringList leftovers() const
    {
        return QDir(path()).entryList({"*.wunew", "*.wuold", "wupdate.journal"}, QDir::Files | QDir::Hidden);
    }

private:
    TempFolder m_folder;
};
