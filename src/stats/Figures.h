#pragma once

#include "kit/money/Currency.h"

#include <QDate>
#include <optional>

namespace stats {

// Count, sum, average, largest and smallest of a run of amounts, each extreme with the date of
// the movement that set it. The first amount met sets both extremes, and among equal amounts
// the first keeps its place. Sums are exact and an overflow is an error, never a wrapped value.
class Figures
{
public:
    struct Extreme
    {
        kit::Currency amount;
        QDate date;
    };

    void add(kit::Currency amount, const QDate& date);

    int count() const { return m_count; }
    kit::Currency sum() const { return m_sum; }
    std::optional<Extreme> largest() const { return m_largest; }
    std::optional<Extreme> smallest() const { return m_smallest; }
    // Nothing for no amounts; else the sum over the count, rounded once to the cent, half away
    // from zero.
    std::optional<kit::Currency> average() const;

    static kit::Currency averageOf(kit::Currency sum, int count);

private:
    int m_count = 0;
    kit::Currency m_sum;
    std::optional<Extreme> m_largest;
    std::optional<Extreme> m_smallest;
};

} // namespace stats
