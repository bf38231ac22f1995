/*
 * Appends stamped lines to a log file in the program folder, shrinking the file first when it has
 * grown past its limit.
 */
#include "kit/update/UpdateLog.h"

#include "kit/update/UpdateSettings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace kit {

UpdateLog::UpdateLog(const UpdateSettings& settings) : m_settings(settings)
{
}

QString UpdateLog::path() const
{
    return QDir(m_settings.programFolder).filePath(m_settings.logFileName);
}

void UpdateLog::write(const QString& line) const
{
    if (!m_settings.logging || m_settings.logFileName.isEmpty() || m_settings.programFolder.isEmpty())
        return;
    trim();
    QFile file(path());
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return; // a log that cannot be written must not stop an update
    // The patterns "dd/mm/yyyy" and "hh:nn" become "dd'/'MM'/'yyyy" and "hh':'mm".
    const QString stamp = QDateTime::currentDateTime().toString(m_settings.qtDateFormat() + QLatin1Char(' ') +
                                                                m_settings.qtTimeFormat());
    file.write((stamp + QLatin1Char(' ') + line + QLatin1Char('\n')).toUtf8());
}

void UpdateLog::trim() const
{
    QFile file(path());
    // A missing file has size 0 and is left alone.
    if (file.size() <= MaxBytes || !file.open(QIODevice::ReadOnly))
        return;
    QByteArray kept = file.readAll().right(MaxBytes / 2);
    // The cut usually falls inside a line, so the text up to the first newline goes; with no
    // newline, indexOf gives -1 and nothing is removed.
    kept.remove(0, kept.indexOf('\n') + 1); // from a whole line on
    file.close();
    QSaveFile out(path());
    if (out.open(QIODevice::WriteOnly) && out.write(kept) == kept.size())
        out.commit();
}

} // namespace kit
