/*
 * Holds an ini file as its list of lines without endings and scans those lines on demand for
 * sections and keys. value() and setValue() find a section header and then a key line within it.
 * write() joins the lines with the remembered ending and replaces the file through a save file
 * that is committed only when every byte was written.
 */
#include "shell/IniFile.h"

#include <QFile>
#include <QSaveFile>

namespace shell {
namespace {

bool isHeader(const QString& trimmed)
{
    return trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'));
}

QString headerName(const QString& trimmed)
{
    return trimmed.mid(1, trimmed.size() - 2).trimmed();
}

bool isComment(const QString& trimmed)
{
    return trimmed.startsWith(QLatin1Char(';'));
}

} // namespace

IniFile IniFile::read(const QString& path)
{
    IniFile ini;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ini;
    const QString text = QString::fromLatin1(file.readAll());
    if (text.isEmpty())
        return ini;
    // A single CRLF anywhere makes the whole file CRLF, and mixed endings are unified on the next
    // write.
    ini.m_lineEnding = text.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    ini.m_lines = normalised.split(QLatin1Char('\n'));
    // A trailing newline leaves an empty last piece; dropping it keeps toBytes() from adding a
    // blank line on each rewrite.
    if (ini.m_lines.last().isEmpty())
        ini.m_lines.removeLast();
    return ini;
}

int IniFile::sectionLine(const QString& section) const
{
    for (int i = 0; i < m_lines.size(); ++i) {
        const QString t = m_lines[i].trimmed();
        if (isHeader(t) && headerName(t).compare(section, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int IniFile::sectionEnd(int headerLine) const
{
    // Trailing blank lines are not counted, so a new key lands right after the section's last
    // entry or comment, before the gap that precedes the next header.
    int end = headerLine + 1;
    for (int i = headerLine + 1; i < m_lines.size(); ++i) {
        const QString t = m_lines[i].trimmed();
        if (isHeader(t))
            break;
        if (!t.isEmpty())
            end = i + 1;
    }
    return end;
}

int IniFile::keyLine(int headerLine, const QString& key) const
{
    for (int i = headerLine + 1; i < m_lines.size(); ++i) {
        const QString t = m_lines[i].trimmed();
        if (isHeader(t))
            break;
        const int eq = t.indexOf(QLatin1Char('='));
        // The check eq > 0 skips lines starting with "=", which have no key; a line beginning with
        // ";" is a comment even if it contains "=".
        if (eq > 0 && !isComment(t) && t.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const
{
    const int header = sectionLine(section);
    if (header < 0)
        return std::nullopt;
    const int line = keyLine(header, key);
    if (line < 0)
        return std::nullopt;
    const QString& text = m_lines[line];
    // Everything after the first "=" is the value, so "a = b=c" gives "b=c".
    return text.mid(text.indexOf(QLatin1Char('=')) + 1).trimmed();
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    const QString entry = key + QLatin1Char('=') + value;
    int header = sectionLine(section);
    if (header < 0) {
        // A new section is set off by one blank line unless the file already ends with one.
        if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty())
            m_lines.append(QString());
        m_lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        m_lines.append(entry);
        return;
    }
    const int line = keyLine(header, key);
    if (line >= 0)
        m_lines[line] = entry;
    else
        m_lines.insert(sectionEnd(header), entry);
}

QByteArray IniFile::toBytes() const
{
    QString text;
    for (const QString& line : m_lines)
        text += line + m_lineEnding;
    return text.toLatin1();
}

bool IniFile::write(const QString& path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = toBytes();
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

} // namespace shell
