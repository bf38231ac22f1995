#include "kit/update/UpdateSettings.h"

namespace kit {
namespace {

// Delphi patterns write minutes as "n" (and as "m" right after an hour), months as "m", and
// "/" and ":" for the locale's separators; Qt writes minutes "m" and months "M" and takes
// other characters literally when quoted.
QString toQt(const QString& pattern, const QString& dateSeparator, const QString& timeSeparator)
{
    QString result;
    bool afterHour = false;
    auto literal = [&result](const QString& text) {
        if (!text.isEmpty())
            result += QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) +
                      QLatin1Char('\'');
    };
    for (const QChar c : pattern) {
        const QChar lower = c.toLower();
        if (lower == QLatin1Char('h')) {
            result += lower;
            afterHour = true;
        } else if (lower == QLatin1Char('m')) {
            result += afterHour ? QLatin1Char('m') : QLatin1Char('M');
        } else if (lower == QLatin1Char('d') || lower == QLatin1Char('y') || lower == QLatin1Char('s') ||
                   lower == QLatin1Char('n')) {
            result += lower == QLatin1Char('n') ? QLatin1Char('m') : lower;
            afterHour = false;
        } else if (c == QLatin1Char('/')) {
            literal(dateSeparator);
        } else if (c == QLatin1Char(':')) {
            literal(timeSeparator);
        } else {
            literal(QString(c));
        }
    }
    return result;
}

} // namespace

QString UpdateSettings::qtDateFormat() const
{
    return toQt(dateFormat, dateSeparator, timeSeparator);
}

QString UpdateSettings::qtTimeFormat() const
{
    return toQt(timeFormat, dateSeparator, timeSeparator);
}

QUrl UpdateSettings::fileUrl(const QString& name) const
{
    return url.resolved(QUrl(name));
}

} // namespace kit
