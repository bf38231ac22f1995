/*
 * Keeps a running count, exact sum and first-met extremes for a series of amounts, and rounds a
 * sum over a count to the cent.
 */
#include "stats/Figures.h"

#include <cstdlib>
#include <stdexcept>

namespace stats {

void Figures::add(kit::Currency amount, const QDate& date)
{
    m_sum += amount;
    ++m_count;
    // The comparisons are strict, so an amount equal to the current extreme leaves the earlier
    // date in place.
    if (!m_largest || amount > m_largest->amount)
        m_largest = Extreme{amount, date};
    if (!m_smallest || amount < m_smallest->amount)
        m_smallest = Extreme{amount, date};
}

std::optional<kit::Currency> Figures::average() const
{
    if (m_count < 1)
        return std::nullopt;
    return averageOf(m_sum, m_count);
}

kit::Currency Figures::averageOf(kit::Currency sum, int count)
{
    if (count < 1)
        throw std::invalid_argument("an average of no amounts");
    // Divides the raw units by count times the units in one cent, which gives whole cents. For
    // example, 10.00 over 3 is 1000 cents / 3 = 333 rest 1; the rest is under half, so the result
    // is 3.33. 10.00 over 6 is 166 rest 4; since 2·4 ≥ 6 it rounds to 1.67.
    constexpr std::int64_t unitsPerCent = kit::Currency::Scale / 100;
    const std::int64_t divisor = static_cast<std::int64_t>(count) * unitsPerCent;
    std::int64_t cents = sum.units() / divisor;
    const std::int64_t rest = sum.units() % divisor;
    // C++ division truncates towards zero and the rest takes the sign of the sum, so the extra
    // cent moves a negative average further below zero.
    if (2 * std::llabs(rest) >= divisor)
        cents += sum.units() < 0 ? -1 : 1;
    std::int64_t units = 0;
    // Converting the cents back to units raises overflow_error instead of wrapping.
    if (__builtin_mul_overflow(cents, unitsPerCent, &units))
        throw std::overflow_error("Currency overflow");
    return kit::Currency::fromUnits(units);
}

} // namespace stats
