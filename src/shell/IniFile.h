#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace shell {

// A sectioned key=value text file that keeps its lines in their order: keys are updated where
// they stand and new ones go to the end of their section. Section and key names match without
// regard to case. Bytes are read and written as Latin-1 so that lines this program does not
// know survive a rewrite unchanged.
class IniFile
{
public:
    // Reads `path`; a missing or unreadable file gives an empty one.
    static IniFile read(const QString& path);

    std::optional<QString> value(const QString& section, const QString& key) const;
    void setValue(const QString& section, const QString& key, const QString& value);

    QByteArray toBytes() const;
    // Replaces the file in one step; false when it could not be written.
    bool write(const QString& path) const;

private:
    int sectionLine(const QString& section) const; // -1 when absent
    int sectionEnd(int headerLine) const;          // first line after the section's last entry
    int keyLine(int headerLine, const QString& key) const;

    QStringList m_lines;
    // The file's own line ending is kept; a new file gets the one the format was born with.
    QString m_lineEnding = QStringLiteral("\r\n");
};

} // namespace shell
