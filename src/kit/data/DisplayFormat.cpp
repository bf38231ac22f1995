/*
 * Turns stored values into screen text for a field type and locale. Nulls give empty text, and
 * amounts go through Currency::format. Dates and date-times use the short date and time formats
 * built here. Booleans show a check mark or nothing.
 */
#include "kit/data/DisplayFormat.h"

#include "kit/money/Currency.h"

#include <QDateTime>
#include <QRegularExpression>

namespace kit {

QString DisplayFormat::shortDateFormat(const QLocale& locale)
{
    if (locale.language() == QLocale::C)
        return QStringLiteral("dd/MM/yyyy");
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // Twenty years of movements need the century.
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QRegularExpression(QStringLiteral("y+")), QStringLiteral("yyyy"));
    return format;
}

QString DisplayFormat::timeFormat(const QLocale& locale)
{
    if (locale.language() == QLocale::C)
        return QStringLiteral("HH:mm:ss");
    QString format = locale.timeFormat(QLocale::LongFormat);
    // No time zone name, nor the brackets some locales put it in ("H:mm:ss (t)").
    format.remove(QRegularExpression(QStringLiteral("\\s*\\(?t+\\)?\\s*")));
    return format.trimmed();
}

QString DisplayFormat::text(const QVariant& value, DataSet::FieldType type, const QLocale& locale)
{
    if (value.isNull())
        return {};
    switch (type) {
    case DataSet::FieldType::Currency:
        return value.value<Currency>().format(locale);
    case DataSet::FieldType::Date:
        // Only a QDateTime shows its time of day; any other value is read as a date.
        if (value.typeId() == QMetaType::QDateTime) {
            const QDateTime dt = value.toDateTime();
            return locale.toString(dt.date(), shortDateFormat(locale)) + QLatin1Char(' ') +
                   locale.toString(dt.time(), timeFormat(locale));
        }
        return locale.toString(value.toDate(), shortDateFormat(locale));
    case DataSet::FieldType::Float:
        return locale.toString(value.toDouble());
    case DataSet::FieldType::Boolean:
        return value.toBool() ? QStringLiteral("✓") : QString();
    case DataSet::FieldType::Integer:
    case DataSet::FieldType::Text:
        return value.toString();
    }
    // Reached only for a type value outside the enum.
    return value.toString();
}

} // namespace kit
