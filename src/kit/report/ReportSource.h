#pragma once

#include <QString>
#include <QVariant>

namespace kit {

// The rows a report prints, one detail band each, in their order. A value is null when the
// row has none; dates come as QDate or QDateTime, amounts as Currency.
class ReportSource
{
public:
    virtual ~ReportSource() = default;
    virtual int rowCount() const = 0;
    // The column of a field name, or -1.
    virtual int fieldIndex(const QString& field) const = 0;
    virtual QVariant value(int row, int field) const = 0;
};

} // namespace kit
