#pragma once

#include "kit/update/UpdateFileRules.h"

#include <QString>
#include <QStringList>

namespace kit {

// Puts downloaded files in place of the program's own, all or none. Each new file waits
// beside its target as "<name>.wunew"; each target is kept as "<name>.wuold" until every new
// file is in place, and a rename swaps them, so a file is always either the old or the new
// one. A journal names the files while they change: after a crash, `recover` puts back the
// old program.
class FileReplacer
{
public:
    FileReplacer(QString programFolder, UpdateFileRules rules);

    QString target(const QString& name) const;
    QString staged(const QString& name) const;
    QString backup(const QString& name) const;

    // Every "<name>.wunew" takes the place of "<name>". On failure every file is as it was, the
    // staged files are gone, and `error` says why.
    bool replace(const QStringList& names, QString* error);
    // Undoes a replacement that a crash interrupted and removes what downloads left behind.
    // Returns what it did, for the log.
    QStringList recover();

private:
    bool swapIn(const QString& name, bool hadOld, QString* error);
    void rollBack(const QStringList& names, const QList<bool>& hadOld);
    bool writeJournal(const QStringList& names, const QList<bool>& hadOld, QString* error);
    void removeLeftovers();
    QString journal() const;

    QString m_folder;
    UpdateFileRules m_rules;
};

} // namespace kit
