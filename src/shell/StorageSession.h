#pragma once

#include "shell/DatabaseCheck.h"

#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <optional>
#include <stdexcept>

namespace shell {

// A start that must not go on, with the message for the user; nothing was lost or replaced.
struct StorageProblem : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// The life of the three storage files during one run: deciphered into the working folder
// Data at start, enciphered back at exit, the folder deleted afterwards. A marker file in
// Data says a run is working on the copies; finding it at start means the run before ended
// without its exit sequence, and then its copies (the user's latest work) are kept instead
// of being overwritten by the older storage files, which are backed up first.
class StorageSession
{
public:
    enum class Role { Settings, Account, Catalogue };
    static constexpr std::array<Role, 3> Roles{Role::Settings, Role::Account, Role::Catalogue};

    explicit StorageSession(QString programFolder);

    QString programFolder() const { return m_programFolder; }
    QString workingFolder() const;
    QString storagePath(Role role) const; // e.g. <program folder>/cc.dll
    QString workingPath(Role role) const; // e.g. <program folder>/Data/cc.mdb
    static QString storageName(Role role);
    static QString keyText(Role role);
    // The tables the program cannot work without.
    static QStringList requiredTables(Role role);

    // Creates Data (readable by the user only) and notices a run that did not end, whose
    // database copies it judges at once. Throws StorageProblem when such a copy cannot be read
    // now (nothing is changed then), and kit::FileError.
    void prepareWorkingFolder();

    // Deciphers wallet.ini into Data/wallet.dat; false when wallet.ini does not exist.
    bool openSettings();
    // The first database whose storage file is missing (account first).
    std::optional<Role> missingDatabase() const;
    // Deciphers both databases (keeping a crashed run's sound copies, putting damaged ones
    // aside), checks them, then marks the run as working on the copies. Throws StorageProblem
    // when a storage file is no database of this program, and kit::FileError.
    void openDatabases();

    // Lines telling the user what was kept, saved and moved aside; empty when nothing was.
    QStringList recoveryReport() const;

    // Enciphers every existing working copy back over its storage file, each through a
    // temporary file flushed to disk and renamed over the old one. A database copy that is
    // not a usable database is not written back. Returns the errors; empty on success.
    QStringList writeBack();
    // Deletes the working folder; call only after a writeBack without errors.
    void removeWorkingFolder();

private:
    QString markerPath() const;
    void judgeLeftOvers();
    void writeMarker();
    bool keepLeftOver(Role role);
    // Whether the working copy is exactly the deciphered storage file.
    bool holdsStorageContent(Role role) const;
    void backUpStorage(Role role);
    void setAsideDamaged(Role role, const QString& problem);
    void decipher(Role role);
    void checkDeciphered(Role role);
    void writeBackOne(Role role);

    QString m_programFolder;
    bool m_interrupted = false;
    bool m_backupsMentioned = false;
    QStringList m_report;
    std::map<Role, DatabaseCheck::Result> m_leftOvers;
};

} // namespace shell
