/*
 * Reads and writes period dates in a fixed day/month/year pattern that does not depend on the
 * locale.
 */
#include "stats/FieldDate.h"

#include <QRegularExpression>

namespace stats {

std::optional<QDate> FieldDate::read(const QString& text)
{
    // The backreference \2 makes the second separator match the first, so "05/03-2024" is refused.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d{1,2})\\s*([/.-])\\s*(\\d{1,2})\\s*\\2\\s*(\\d{4})\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(4).toInt(), match.captured(3).toInt(), match.captured(1).toInt());
    // QDate refuses impossible days, so "31/02/2024" gives nothing instead of rolling over into
    // March.
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString FieldDate::write(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace stats
