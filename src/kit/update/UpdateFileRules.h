#pragma once

#include <QString>
#include <QStringList>

namespace kit {

// Which files a control file may name. Even a verified update writes only bare file names in
// the program folder, never a user's file nor the component's own, and only of bounded sizes.
class UpdateFileRules
{
public:
    static constexpr qint64 MaxFileSize = qint64(128) * 1024 * 1024;
    static constexpr qint64 MaxTotalSize = qint64(512) * 1024 * 1024;
    static constexpr int MaxFiles = 64;
    static constexpr int MaxNameLength = 100;

    // A download waits under its name with this suffix; the file it replaces is kept under the
    // other until every new file is in place; the journal lists what a replacement touches.
    static constexpr const char* StagedSuffix = ".wunew";
    static constexpr const char* BackupSuffix = ".wuold";
    static constexpr const char* JournalName = "wupdate.journal";

    // `protectedNames`: the user's files and folders; `logFileName`: the component's log.
    UpdateFileRules(QStringList protectedNames, QString logFileName);

    // Why `name` may not be written; empty when it may.
    QString refusal(const QString& name) const;
    bool allows(const QString& name) const { return refusal(name).isEmpty(); }
    static bool sizeAllowed(qint64 size) { return size > 0 && size <= MaxFileSize; }

private:
    QStringList m_reserved;
};

} // namespace kit
