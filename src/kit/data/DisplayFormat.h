#pragma once

#include "kit/data/DataSet.h"

#include <QLocale>
#include <QString>
#include <QVariant>

namespace kit {

// How stored values read on screen: dates in the regional short date format (with the time
// of day when the value has one), amounts through Currency::format.
class DisplayFormat
{
public:
    // The locale's short date format with a four-digit year; dd/MM/yyyy for the C locale,
    // whose own format has no numeric separator.
    static QString shortDateFormat(const QLocale& locale = QLocale());
    static QString timeFormat(const QLocale& locale = QLocale());
    static QString text(const QVariant& value, DataSet::FieldType type, const QLocale& locale = QLocale());
};

} // namespace kit
