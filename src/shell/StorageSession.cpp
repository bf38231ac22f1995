#include "shell/StorageSession.h"

#include "kit/cipher/CipherFile.h"
#include "kit/cipher/FileError.h"
#include "shell/DatabaseCheck.h"
#include "shell/StorageKeys.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace shell {
namespace {

const QString WorkingFolderName = QStringLiteral("Data");
const QString MarkerName = QStringLiteral("session.running");
// Files SQLite may leave beside a database after a crash; they belong to it.
const QStringList DatabaseCompanions = {QStringLiteral("-journal"), QStringLiteral("-wal"),
                                        QStringLiteral("-shm")};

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

void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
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

QString StorageSession::stamp() const
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

QString StorageSession::freeName(const QString& base) const
{
    QString name = base;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = base + QLatin1Char('-') + QString::number(n);
    return name;
}

void StorageSession::prepareWorkingFolder()
{
    const QString folder = workingFolder();
    if (!QDir().mkpath(folder))
        fail(QStringLiteral("Cannot create the working folder \"%1\".").arg(folder));
    // The copies are the household's accounts in plain form.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_interrupted = QFileInfo::exists(markerPath());
}

bool StorageSession::openSettings()
{
    if (m_interrupted && keepLeftOver(Role::Settings))
        return QFileInfo::exists(storagePath(Role::Settings));
    if (!QFileInfo::exists(storagePath(Role::Settings)))
        return false;
    decipher(Role::Settings);
    return true;
}

std::optional<StorageSession::Role> StorageSession::missingDatabase() const
{
    for (const Role role : {Role::Account, Role::Catalogue}) {
        if (!QFileInfo::exists(storagePath(role)))
            return role;
    }
    return std::nullopt;
}

void StorageSession::openDatabases()
{
    for (const Role role : {Role::Account, Role::Catalogue}) {
        if (!(m_interrupted && keepLeftOver(role)))
            decipher(role);
    }
    QFile marker(markerPath());
    if (!marker.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail(QStringLiteral("Cannot create \"%1\": %2").arg(markerPath(), marker.errorString()));
    // The databases reach the disk at every commit; the marker must be there before them, or
    // after a power cut the next start would take the copies for stale and overwrite them.
    if (::fsync(marker.handle()) != 0)
        fail(QStringLiteral("Cannot write \"%1\": %2").arg(markerPath(), systemError()));
    syncFolder(workingFolder());
    syncFolder(m_programFolder); // a freshly made Data itself
}

void StorageSession::decipher(Role role)
{
    for (const QString& suffix : DatabaseCompanions)
        QFile::remove(workingPath(role) + suffix); // stale companions would corrupt a fresh copy
    kit::CipherFile(storagePath(role), workingPath(role), keyText(role), false);
}

bool StorageSession::keepLeftOver(Role role)
{
    const QString copy = workingPath(role);
    if (!QFileInfo(copy).isFile())
        return false;
    QString problem;
    if (isDatabase(role) && !DatabaseCheck::isUsable(copy, &problem)) {
        setAsideDamaged(role, problem);
        return false;
    }
    m_report << QStringLiteral("Kept the latest data of the interrupted run: %1")
                    .arg(QDir::toNativeSeparators(copy));
    backUpStorage(role);
    return true;
}

void StorageSession::backUpStorage(Role role)
{
    const QString storage = storagePath(role);
    if (!QFileInfo::exists(storage))
        return;
    const QString backup = freeName(storage + QStringLiteral(".bak-") + stamp());
    if (!QFile::copy(storage, backup))
        fail(QStringLiteral("Cannot save a copy of \"%1\" as \"%2\".").arg(storage, backup));
    m_report << QStringLiteral("Saved the previous %1 as %2")
                    .arg(storageName(role), QDir::toNativeSeparators(backup));
}

void StorageSession::setAsideDamaged(Role role, const QString& problem)
{
    // Outside Data, which is deleted at exit: a damaged copy is never thrown away.
    const QString copy = workingPath(role);
    const QString target =
        freeName(QDir(m_programFolder).filePath(workingName(role) + QStringLiteral(".damaged-") + stamp()));
    if (!QFile::rename(copy, target))
        fail(QStringLiteral("Cannot move the damaged \"%1\" to \"%2\".").arg(copy, target));
    for (const QString& suffix : DatabaseCompanions) {
        if (QFileInfo::exists(copy + suffix))
            QFile::rename(copy + suffix, target + suffix);
    }
    m_report << QStringLiteral(
                    "The copy left by the interrupted run could not be used (%1); it was moved to %2 "
                    "and %3 was used instead.")
                    .arg(problem, QDir::toNativeSeparators(target), storageName(role));
}

QStringList StorageSession::writeBack()
{
    QStringList errors;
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
    if (!QFileInfo(copy).isFile())
        return;
    QString problem;
    if (isDatabase(role) && !DatabaseCheck::isUsable(copy, &problem)) {
        fail(QStringLiteral("\"%1\" is not a usable database (%2); \"%3\" was left as it was.")
                 .arg(copy, problem, storagePath(role)));
    }
    QFile source(copy);
    if (!source.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Cannot open \"%1\": %2").arg(copy, source.errorString()));
    const QString storage = storagePath(role);
    QTemporaryFile temporary(storage + QStringLiteral(".XXXXXX.tmp"));
    if (!temporary.open())
        fail(QStringLiteral("Cannot create a temporary file beside \"%1\": %2")
                 .arg(storage, temporary.errorString()));
    kit::CipherDevice(source, temporary, keyText(role));
    // The file's own error text names the cause (a full disk, say); errno may be stale by now.
    if (!temporary.flush())
        fail(QStringLiteral("Cannot write \"%1\": %2").arg(temporary.fileName(), temporary.errorString()));
    if (::fsync(temporary.handle()) != 0)
        fail(QStringLiteral("Cannot write \"%1\": %2").arg(temporary.fileName(), systemError()));
    // The replacement keeps the access the user gave the old file; a new one stays private.
    if (QFileInfo::exists(storage))
        temporary.setPermissions(QFile::permissions(storage));
    if (::rename(QFile::encodeName(temporary.fileName()).constData(),
                 QFile::encodeName(storage).constData()) != 0)
        fail(QStringLiteral("Cannot replace \"%1\": %2").arg(storage, systemError()));
    temporary.setAutoRemove(false);
    syncFolder(m_programFolder);
}

void StorageSession::removeWorkingFolder()
{
    // The marker goes first: whatever else stays behind then no longer looks like lost work.
    QFile::remove(markerPath());
    QDirIterator it(workingFolder(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        QFile::setPermissions(it.next(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QDir(workingFolder()).removeRecursively();
}

} // namespace shell
