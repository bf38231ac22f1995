#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace shell {

// The dated copies of one storage file kept beside it, named "<file>.<kind>-yyyyMMdd-HHmmss",
// with "-2", "-3" ... when one second holds more than one. A copy may have companions named
// after it with a further suffix ("<copy>.journal"); they come and go with it. Files of any
// other name are the user's and are never touched.
class DatedCopies
{
public:
    static constexpr int Kept = 5;

    DatedCopies(QString folder, QString fileName, QString kind);

    QString folder() const { return m_folder; }
    // Paths of the copies, newest first.
    QStringList list() const;
    QString newest() const;
    // A path no file has yet, for a copy made at `now`.
    QString nextPath(const QDateTime& now) const;
    // Deletes all but the newest `Kept` copies, with their companions.
    void prune() const;

private:
    QString m_folder;
    QString m_fileName;
    QString m_kind;
};

} // namespace shell
