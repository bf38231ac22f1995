#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace stats {

// The dates of the period fields and of the charts page: shown as day/month/four-digit year,
// and read the same way whatever the user's regional format, so that "05/03/2024" is the fifth
// of March everywhere. A two-digit year is not read as a guess at the century.
class FieldDate
{
public:
    // Day, month and four-digit year separated by "/", "." or "-", blanks around allowed.
    static std::optional<QDate> read(const QString& text);
    static QString write(const QDate& date); // "05/03/2024"
    static bool isBlank(const QString& text) { return text.trimmed().isEmpty(); }
};

} // namespace stats
