#pragma once

#include "kit/money/Currency.h"

#include <QDateTime>
#include <QString>
#include <vector>

namespace kit {

class DataSet;

// One bar: the date it stands at and its height, an exact amount.
struct ChartBar
{
    QDateTime when; // invalid for a row without a date
    Currency value;
};

// The bars of one chart in date order; bars of the same moment keep the order of their rows.
class BarChartData
{
public:
    BarChartData() = default;
    explicit BarChartData(std::vector<ChartBar> bars);

    // One bar per row of the data set as it is loaded: `dateField` places it, `valueField` gives
    // its height (an empty amount counts as zero).
    static BarChartData fromDataSet(const DataSet& data, const QString& dateField, const QString& valueField);

    const std::vector<ChartBar>& bars() const { return m_bars; }
    int count() const { return static_cast<int>(m_bars.size()); }
    bool isEmpty() const { return m_bars.empty(); }
    Currency lowest() const;  // zero when there are no bars
    Currency highest() const; // zero when there are no bars

private:
    std::vector<ChartBar> m_bars;
};

} // namespace kit
