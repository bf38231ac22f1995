/*
 * Turns rows of a data set into chart bars, each a moment and an exact amount, and keeps them in
 * date order. fromDataSet reads the two named columns row by row and hands the bars to the
 * constructor, which does the sorting, so a BarChartData built through either path holds its bars
 * sorted. lowest() and highest() scan them for the axis range.
 */
#include "kit/chart/BarChartData.h"

#include "kit/data/DataSet.h"

#include <algorithm>

namespace kit {
namespace {

// A date becomes the start of its day; any other type, a null value included, gives an invalid
// moment, which the constructor sorts first.
QDateTime momentOf(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().startOfDay();
    return {};
}

// A null value counts as zero; a Currency is taken as it is, and anything else is read as a 64-bit
// integer and passed to Currency::fromUnits.
Currency amountOf(const QVariant& value)
{
    if (value.isNull())
        return {};
    if (value.metaType() == QMetaType::fromType<Currency>())
        return value.value<Currency>();
    return Currency::fromUnits(value.toLongLong());
}

} // namespace

BarChartData::BarChartData(std::vector<ChartBar> bars) : m_bars(std::move(bars))
{
    // A row without a date has no place in time: it goes before the others.
    std::stable_sort(m_bars.begin(), m_bars.end(), [](const ChartBar& a, const ChartBar& b) {
        // Rows without a date go ahead of every dated row; dated rows compare by moment.
        if (a.when.isValid() != b.when.isValid())
            return !a.when.isValid();
        return a.when < b.when;
    });
}

BarChartData BarChartData::fromDataSet(const DataSet& data, const QString& dateField,
                                       const QString& valueField)
{
    std::vector<ChartBar> bars;
    const int date = data.fieldIndex(dateField);
    const int value = data.fieldIndex(valueField);
    // An inactive data set or a field name it does not know gives an empty chart, not an error.
    if (!data.isActive() || date < 0 || value < 0)
        return {};
    bars.reserve(static_cast<std::size_t>(data.recordCount()));
    for (int row = 0; row < data.recordCount(); ++row)
        bars.push_back({momentOf(data.valueAt(row, date)), amountOf(data.valueAt(row, value))});
    return BarChartData(std::move(bars));
}

Currency BarChartData::lowest() const
{
    if (m_bars.empty())
        return {};
    // With equal values the first such bar is found; only its value is returned, so which one does
    // not matter.
    return std::min_element(m_bars.begin(), m_bars.end(),
                            [](const ChartBar& a, const ChartBar& b) { return a.value < b.value; })
        ->value;
}

Currency BarChartData::highest() const
{
    if (m_bars.empty())
        return {};
    return std::max_element(m_bars.begin(), m_bars.end(),
                            [](const ChartBar& a, const ChartBar& b) { return a.value < b.value; })
        ->value;
}

} // namespace kit
