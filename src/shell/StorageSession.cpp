/*
 * Works with plain copies of three enciphered storage files in a Data subfolder of the program
 * folder: a settings file and two SQLite databases. A session calls prepareWorkingFolder, then
 * openSettings and openDatabases, which decipher each storage file into Data or keep the copy an
 * interrupted run left there. At the end, writeBack enciphers each copy back over its storage file
 * and removeWorkingFolder deletes Data. A marker file in Data tells the next start that a run did
 * not get as far as removeWorkingFolder. Its copies are then inspected and kept or set aside,
 * storage files are backed up as needed, and each step is noted for recoveryReport.
 */
#include "shell/StorageSession.h"

#include "kit/cipher/CipherFile.h"
#include "kit/cipher/FileError.h"
#include "kit/cipher/Rc4.h"
#include "shell/DatabaseCheck.h"
#include "shell/DatabaseReadLock.h"
#include "shell/DatedCopies.h"
#include "shell/StorageFileWriter.h"
#include "shell/StorageKeys.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace shell {
namespace {

const QString WorkingFolderName = QStringLiteral("Data");
const QString MarkerName = QStringLiteral("session.running");
const QString BackupKind = QStringLiteral("bak");
const QString DamagedKind = QStringLiteral("damaged");
// Files SQLite may leave beside a database after a crash; they belong to it.
const QStringList DatabaseCompanions = {QStringLiteral("-journal"), QStringLiteral("-wal"),
                                        QStringLiteral("-shm")};
// The companions that hold data; the shared-memory index is rebuilt from the log.
const QStringList CompanionsWithData = {QStringLiteral("-journal"), QStringLiteral("-wal")};

// Names of the plain copies in Data; storageName gives the enciphered files in the program folder.
QString workingName(StorageSession::Role role)
{
    switch (role) {
    case StorageSession::Role::Settings:
        return QStringLiteral("wallet.dat");
    case StorageSession::Role::Account:
        return QStringLiteral("cc.mdb");
    case StorageSession::Role::Catalogue:
        return QStringLiteral("classes.mdb");
    }
    return {};
}

bool isDatabase(StorageSession::Role role)
{
    return role != StorageSession::Role::Settings;
}

[[noreturn]] void fail(const QString& text)
{
    throw kit::FileError(text.toStdString());
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Compares the sizes first, then 64 KiB blocks; a file that cannot be opened counts as different.
bool sameContent(const QString& a, const QString& b)
{
    QFile first(a);
    QFile second(b);
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly) ||
        !second.open(QIODevice::ReadOnly))
        return false;
    while (!first.atEnd()) {
        if (first.read(1 << 16) != second.read(1 << 16))
            return false;
    }
    return true;
}

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

DatabaseCheck::Result inspect(const QString& path, StorageSession::Role role, DatabaseCheck::Depth depth,
                              DatabaseCheck::Access access = DatabaseCheck::Access::ReadOnly)
{
    return DatabaseCheck::inspect(path, StorageSession::requiredTables(role), depth, access);
}

} // namespace

StorageSession::StorageSession(QString programFolder) : m_programFolder(std::move(programFolder))
{
}

QString StorageSession::workingFolder() const
{
    return QDir(m_programFolder).filePath(WorkingFolderName);
}

QString StorageSession::storageName(Role role)
{
    switch (role) {
    case Role::Settings:
        return QStringLiteral("wallet.ini");
    case Role::Account:
        return QStringLiteral("cc.dll");
    case Role::Catalogue:
        return QStringLiteral("classes.dll");
    }
    return {};
}

QString StorageSession::keyText(Role role)
{
    switch (role) {
    case Role::Settings:
        return StorageKeys::settingsKey();
    case Role::Account:
        return StorageKeys::accountKey();
    case Role::Catalogue:
        return StorageKeys::catalogueKey();
    }
    return {};
}

// The tables DatabaseCheck requires for each role; the settings file is no database and needs
// none.
QStringList StorageSession::requiredTables(Role role)
{
    switch (role) {
    case Role::Settings:
        return {};
    case Role::Account:
        return {QStringLiteral("conta")};
    case Role::Catalogue:
        return {QStringLiteral("Categories"), QStringLiteral("Items")};
    }
    return {};
}

QString StorageSession::storagePath(Role role) const
{
    return QDir(m_programFolder).filePath(storageName(role));
}

QString StorageSession::workingPath(Role role) const
{
    return QDir(workingFolder()).filePath(workingName(role));
}

QString StorageSession::markerPath() const
{
    return QDir(workingFolder()).filePath(MarkerName);
}

void StorageSession::prepareWorkingFolder()
{
    const QString folder = workingFolder();
    if (!QDir().mkpath(folder))
        fail(QStringLiteral("Cannot create the working folder \"%1\".").arg(folder));
    // The copies are the household's accounts in plain form.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The marker is written once the databases are open and removed first at exit, so finding it
    // means the last run ended early and Data may hold newer work than the storage files.
    m_interrupted = QFileInfo::exists(markerPath());
    if (m_interrupted)
        judgeLeftOvers();
}

bool StorageSession::openSettings()
{
    // After an interruption, a settings copy left in Data wins over the storage file; the return
    // value then tells only whether a storage file exists.
    if (m_interrupted && keepLeftOver(Role::Settings))
        return QFileInfo::exists(storagePath(Role::Settings));
    if (!QFileInfo::exists(storagePath(Role::Settings)))
        return false;
    decipher(Role::Settings);
    return true;
}

std::optional<StorageSession::Role> StorageSession::missingDatabase() const
{
    // Account is checked before Catalogue, so when both are missing, Account is the one reported.
    for (const Role role : {Role::Account, Role::Catalogue}) {
        if (!QFileInfo::exists(storagePath(role)))
            return role;
    }
    return std::nullopt;
}

void StorageSession::judgeLeftOvers()
{
    // Every left-over copy is judged before anything is moved, backed up or replaced, so a
    // copy that cannot be read now leaves the folder exactly as it was.
    for (const Role role : {Role::Account, Role::Catalogue}) {
        if (!QFileInfo(workingPath(role)).isFile())
            continue;
        const auto result = inspect(workingPath(role), role, DatabaseCheck::Depth::Integrity);
        // Only Unreadable stops the start here. Any other verdict is recorded, and openDatabases
        // later keeps a Usable copy or sets aside any other one.
        if (result.verdict == DatabaseCheck::Verdict::Unreadable) {
            throw StorageProblem(
                QStringLiteral(
                    "The program did not end normally the last time it ran. Its latest data are in "
                    "\"%1\", which is newer than \"%2\", but that file cannot be read now (%3).\n"
                    "Another program may be using it: close that program and start Corvanta again.\n"
                    "Nothing was changed; \"%2\" was left as it was.\nThe program will close.")
                    .arg(native(workingPath(role)), storageName(role), result.problem)
                    .toStdString());
        }
        // Kept by role for openDatabases; a role with no copy has no entry.
        m_leftOvers[role] = result;
    }
}

void StorageSession::openDatabases()
{
    for (const Role role : {Role::Account, Role::Catalogue}) {
        const auto leftOver = m_leftOvers.find(role);
        // A Usable left-over copy is kept as the user's latest data, and the storage file is
        // backed up if it differs.
        if (leftOver != m_leftOvers.end() && leftOver->second.verdict == DatabaseCheck::Verdict::Usable) {
            keepLeftOver(role);
            continue;
        }
        if (leftOver != m_leftOvers.end())
            setAsideDamaged(role, leftOver->second.problem);
        // Any damaged copy has already left Data before decipher puts the storage file's content
        // there.
        decipher(role);
        checkDeciphered(role);
    }
    // Written only once both copies are in place and checked; a throw above leaves the marker as
    // it was found.
    writeMarker();
}

void StorageSession::writeMarker()
{
    QFile marker(markerPath());
    if (!marker.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail(QStringLiteral("Cannot create \"%1\": %2").arg(markerPath(), marker.errorString()));
    // The databases reach the disk at every commit; the marker must be there before them, or
    // after a power cut the next start would take the copies for stale and overwrite them.
    if (::fsync(marker.handle()) != 0)
        fail(QStringLiteral("Cannot write \"%1\": %2").arg(markerPath(), systemError()));
    // The marker's entry in Data must reach the disk too, not only its content.
    StorageFileWriter::syncFolder(workingFolder());
    StorageFileWriter::syncFolder(m_programFolder); // a freshly made Data itself
}

void StorageSession::decipher(Role role)
{
    for (const QString& suffix : DatabaseCompanions)
        QFile::remove(workingPath(role) + suffix); // stale companions would corrupt a fresh copy
    kit::CipherFile(storagePath(role), workingPath(role), keyText(role), false);
}

void StorageSession::checkDeciphered(Role role)
{
    // A freshly deciphered copy is checked only for its tables, while left-over copies get the
    // deeper Integrity check.
    const auto result = inspect(workingPath(role), role, DatabaseCheck::Depth::Tables);
    if (result.verdict == DatabaseCheck::Verdict::Usable)
        return;
    // The copy is nothing but the storage file's content; left in Data, the next start after
    // a crash would take it for the user's work.
    QFile::remove(workingPath(role));
    throw StorageProblem(
        QStringLiteral("The file \"%1\" cannot be used: %2.\n"
                       "It is damaged or is not a file of this program; it was left as it was.\n"
                       "The program will close.")
            .arg(storageName(role), result.problem)
            .toStdString());
}

bool StorageSession::keepLeftOver(Role role)
{
    const QString copy = workingPath(role);
    if (!QFileInfo(copy).isFile())
        return false;
    if (holdsStorageContent(role))
        return true; // the interrupted run changed nothing here: nothing to tell or back up
    // A changed copy will replace the storage file at writeBack, so the storage file's current
    // content is backed up first.
    m_report << QStringLiteral("Kept the latest data of the interrupted run: %1").arg(native(copy));
    backUpStorage(role);
    return true;
}

bool StorageSession::holdsStorageContent(Role role) const
{
    QFile storage(storagePath(role));
    QFile copy(workingPath(role));
    // Sizes must match, since the stream cipher keeps the length.
    if (storage.size() != copy.size() || !storage.open(QIODevice::ReadOnly) ||
        !copy.open(QIODevice::ReadOnly))
        return false;
    // One keystream runs across all the chunks, so they are deciphered in order just as a whole
    // file would be. A mismatch anywhere means the interrupted run changed the copy.
    kit::Rc4 stream(kit::CipherKey(keyText(role)));
    while (!storage.atEnd()) {
        QByteArray chunk = storage.read(1 << 16);
        stream.apply(chunk.data(), chunk.size());
        if (chunk != copy.read(chunk.size()))
            return false;
    }
    return true;
}

void StorageSession::backUpStorage(Role role)
{
    const QString storage = storagePath(role);
    if (!QFileInfo::exists(storage))
        return;
    m_backupsMentioned = true;
    const DatedCopies backups(m_programFolder, storageName(role), BackupKind);
    const QString newest = backups.newest();
    // No new backup is made when the newest one already equals the storage file, so repeated
    // interrupted runs do not pile up identical copies.
    if (!newest.isEmpty() && sameContent(newest, storage)) {
        m_report << QStringLiteral("The previous %1 was already saved as %2.")
                        .arg(storageName(role), QFileInfo(newest).fileName());
        return;
    }
    // If the copy fails, the method throws before prune, so a failed copy never costs an older
    // backup.
    const QString backup = backups.nextPath(QDateTime::currentDateTime());
    if (!QFile::copy(storage, backup))
        fail(QStringLiteral("Cannot save a copy of \"%1\" as \"%2\".").arg(storage, backup));
    backups.prune();
    m_report << QStringLiteral("Saved the previous %1 as %2.")
                    .arg(storageName(role), QFileInfo(backup).fileName());
}

void StorageSession::setAsideDamaged(Role role, const QString& problem)
{
    // Outside Data, which is deleted at exit: a damaged copy is never thrown away. Enciphered
    // and private like the storage files, since it holds the same accounts.
    const QString copy = workingPath(role);
    // A separate DatedCopies set of the damaged kind, apart from the backups of the same file.
    const DatedCopies shelf(m_programFolder, storageName(role), DamagedKind);
    const QString target = shelf.nextPath(QDateTime::currentDateTime());
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // The journal and the write-ahead log go first, each named as the target plus its suffix
    // without the dash; for example, "-wal" gives target.wal. The shared-memory file is only
    // deleted.
    for (const QString& suffix : CompanionsWithData) {
        if (QFileInfo::exists(copy + suffix))
            StorageFileWriter::write(copy + suffix, target + QLatin1Char('.') + suffix.mid(1), keyText(role),
                                     ownerOnly);
    }
    // Every enciphered write finishes before anything is removed: StorageFileWriter::write throws
    // on failure, and that leaves the copy in Data.
    StorageFileWriter::write(copy, target, keyText(role), ownerOnly);
    for (const QString& suffix : DatabaseCompanions)
        QFile::remove(copy + suffix);
    QFile::remove(copy);
    shelf.prune();
    m_report << QStringLiteral(
                    "The copy left by the interrupted run could not be used (%1); it was enciphered and "
                    "put aside as %2 in \"%3\", and %4 was used instead.")
                    .arg(problem, QFileInfo(target).fileName(), native(m_programFolder), storageName(role));
}

QStringList StorageSession::recoveryReport() const
{
    QStringList report = m_report;
    if (m_backupsMentioned)
        report << QStringLiteral("The backups are in \"%1\"; the newest %2 of each file are kept.")
                      .arg(native(m_programFolder))
                      .arg(DatedCopies::Kept);
    return report;
}

QStringList StorageSession::writeBack()
{
    QStringList errors;
    // Every role is tried even after one fails. The errors come back as messages instead of being
    // thrown, so one bad file does not keep the others from being saved.
    for (const Role role : Roles) {
        try {
            writeBackOne(role);
        } catch (const kit::FileError& e) {
            errors << QString::fromStdString(e.what());
        }
    }
    return errors;
}

void StorageSession::writeBackOne(Role role)
{
    const QString copy = workingPath(role);
    // With no copy, this role was never opened, and its storage file stays as it is.
    if (!QFileInfo(copy).isFile())
        return;
    const QString storage = storagePath(role);
    if (isDatabase(role)) {
        // The full Integrity check runs before writing back, so a damaged copy never replaces the
        // storage file; an unreadable one stays in Data for the next start.
        const auto result =
            inspect(copy, role, DatabaseCheck::Depth::Integrity, DatabaseCheck::Access::Settle);
        if (result.verdict == DatabaseCheck::Verdict::Damaged)
            fail(QStringLiteral("\"%1\" is not a usable database (%2); \"%3\" was left as it was.")
                     .arg(copy, result.problem, storage));
        if (result.verdict == DatabaseCheck::Verdict::Unreadable)
            fail(
                QStringLiteral("\"%1\" cannot be read now (%2); \"%3\" was left as it was and the copy stays "
                               "for the next start.")
                    .arg(copy, result.problem, storage));
    }
    // Another program writing to the copy must not commit half-way through the copying.
    std::optional<DatabaseReadLock> lock;
    // emplace builds the lock in place, so it is held until the method returns, through the whole
    // enciphered write.
    if (isDatabase(role) && !lock.emplace(copy).held())
        fail(
            QStringLiteral("\"%1\" cannot be read now (%2); \"%3\" was left as it was and the copy stays for "
                           "the next start.")
                .arg(copy, lock->problem(), storage));
    // The replacement keeps the access the user gave the old file; a new one stays private.
    std::optional<QFileDevice::Permissions> permissions;
    // Read before the rename replaces the file. Without an old file, permissions stays empty and
    // the writer's owner-only default applies.
    if (QFileInfo::exists(storage))
        permissions = QFile::permissions(storage);
    StorageFileWriter::write(copy, storage, keyText(role), permissions);
}

void StorageSession::removeWorkingFolder()
{
    // The marker goes first: whatever else stays behind then no longer looks like lost work.
    QFile::remove(markerPath());
    QDirIterator it(workingFolder(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    // Owner permissions are granted on every entry first, since a folder without write or execute
    // permission would keep removeRecursively from deleting what it contains.
    while (it.hasNext())
        QFile::setPermissions(it.next(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QDir(workingFolder()).removeRecursively();
}

} // namespace shell
