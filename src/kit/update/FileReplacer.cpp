/*
 * Replaces program files with staged downloads as one all-or-nothing step. `replace` first checks
 * every name against the rules and records which targets exist, then writes that list to the
 * journal, then swaps the files in one by one. A failure rolls back only the files already
 * touched, in reverse order. The journal is removed only after the folder is synced, so a crash at
 * any point leaves a journal that `recover` turns into the same rollback. Success and failure
 * alike end by deleting staged and backup files.
 */
#include "kit/update/FileReplacer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace kit {
namespace {

// Reads errno, so it must be called right after the failing system call whose message it reports.
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool renameOver(const QString& from, const QString& to)
{
    // rename(2) replaces the target in one step, which QFile::rename does not promise.
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// A hard link keeps the old file under a second name at no cost; a file system without hard
// links gets a copy.
bool keepCopy(const QString& from, const QString& to)
{
    // link(2) fails when the second name exists, so a backup left from an earlier attempt is
    // removed first.
    QFile::remove(to);
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    return QFile::copy(from, to);
}

// Flushes the folder's entries so that the renames themselves survive a crash; a folder that
// cannot be opened is skipped without an error.
void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

FileReplacer::FileReplacer(QString programFolder, UpdateFileRules rules)
    : m_folder(std::move(programFolder)), m_rules(std::move(rules))
{
}

QString FileReplacer::target(const QString& name) const
{
    return QDir(m_folder).filePath(name);
}

QString FileReplacer::staged(const QString& name) const
{
    return target(name) + QLatin1String(UpdateFileRules::StagedSuffix);
}

QString FileReplacer::backup(const QString& name) const
{
    return target(name) + QLatin1String(UpdateFileRules::BackupSuffix);
}

QString FileReplacer::journal() const
{
    return target(QString::fromLatin1(UpdateFileRules::JournalName));
}

bool FileReplacer::replace(const QStringList& names, QString* error)
{
    QList<bool> hadOld;
    for (const QString& name : names) {
        // The control file was checked already; a replacement never trusts its caller with a path.
        if (const QString refusal = m_rules.refusal(name); !refusal.isEmpty()) {
            *error = refusal;
            removeLeftovers();
            return false;
        }
        // Whether the target exists now decides how a rollback undoes it: an old file comes back
        // from its backup, a new one is deleted.
        hadOld << QFileInfo::exists(target(name));
    }
    // The journal must be on disk before the first rename, or a crash in the middle of the swaps
    // would leave nothing for `recover` to undo.
    if (!writeJournal(names, hadOld, error)) {
        removeLeftovers();
        return false;
    }
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (!swapIn(names[i], hadOld[i], error)) {
            // Only the first i + 1 names were touched; a failure at the third of five files undoes
            // the third, the second and the first.
            rollBack(names.first(i + 1), hadOld);
            return false;
        }
    }
    syncFolder(m_folder);
    // From here on the new program is complete; the old files are only leftovers.
    QFile::remove(journal());
    removeLeftovers();
    return true;
}

bool FileReplacer::swapIn(const QString& name, bool hadOld, QString* error)
{
    const QString path = target(name);
    if (hadOld) {
        const QFileInfo info(path);
        // A folder or a symbolic link under the name is refused rather than replaced.
        if (!info.isFile() || info.isSymLink()) {
            *error = QStringLiteral("\"%1\" is not a plain file").arg(name);
            return false;
        }
        if (!keepCopy(path, backup(name))) {
            *error = QStringLiteral("\"%1\" could not be kept: %2").arg(name, systemError());
            return false;
        }
        // The new file takes the old file's permissions, such as an executable bit, before it
        // takes its name.
        QFile::setPermissions(staged(name), QFile::permissions(path));
    }
    // The backup, a hard link or a copy, still holds the old contents after this rename.
    if (!renameOver(staged(name), path)) {
        *error = QStringLiteral("\"%1\" could not be replaced: %2").arg(name, systemError());
        return false;
    }
    return true;
}

void FileReplacer::rollBack(const QStringList& names, const QList<bool>& hadOld)
{
    for (qsizetype i = names.size() - 1; i >= 0; --i) {
        // A file that did not exist before is deleted; a kept one is renamed back. A missing
        // backup means that file was never swapped, so it is left as it is.
        if (!hadOld[i])
            QFile::remove(target(names[i]));
        else if (QFileInfo::exists(backup(names[i])))
            renameOver(backup(names[i]), target(names[i]));
    }
    syncFolder(m_folder);
    // Removed only after the restored names are synced.
    QFile::remove(journal());
    removeLeftovers();
}

bool FileReplacer::writeJournal(const QStringList& names, const QList<bool>& hadOld, QString* error)
{
    // QSaveFile writes to a temporary file and renames it on commit, so the journal is either
    // complete or absent.
    QSaveFile file(journal());
    if (file.open(QIODevice::WriteOnly)) {
        for (qsizetype i = 0; i < names.size(); ++i)
            file.write(names[i].toUtf8() + (hadOld[i] ? " 1\n" : " 0\n"));
        if (file.commit())
            return true;
    }
    *error = QStringLiteral("the journal could not be written: %1").arg(file.errorString());
    return false;
}

QStringList FileReplacer::recover()
{
    QStringList done;
    QFile file(journal());
    if (file.open(QIODevice::ReadOnly)) {
        QStringList names;
        QList<bool> hadOld;
        // The trailing newline gives an empty last line with one field, which is skipped, as are
        // names the rules refuse.
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            const QString name = QString::fromUtf8(fields.first());
            if (fields.size() == 2 && m_rules.allows(name)) {
                names << name;
                hadOld << (fields[1] == "1");
            }
        }
        file.close();
        rollBack(names, hadOld);
        // Any readable journal means an update was interrupted, so the rollback and this message
        // come even when no line survived.
        done << QStringLiteral("an interrupted update was undone: %1").arg(names.join(QStringLiteral(", ")));
    }
    // Runs with or without a journal, clearing staged and backup files from downloads that never
    // reached `replace`.
    removeLeftovers();
    return done;
}

void FileReplacer::removeLeftovers()
{
    const QStringList patterns = {QLatin1Char('*') + QLatin1String(UpdateFileRules::StagedSuffix),
                                  QLatin1Char('*') + QLatin1String(UpdateFileRules::BackupSuffix)};
    QDir folder(m_folder);
    // Hidden and system files are listed too, so that none is missed.
    for (const QString& name : folder.entryList(patterns, QDir::Files | QDir::Hidden | QDir::System))
        folder.remove(name);
}

} // namespace kit
