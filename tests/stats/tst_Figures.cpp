#include "stats/Figures.h"
#include "stats/StatsFixture.h"

#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

using kit::Currency;
using stats::Figures;

namespace {

Currency units(std::int64_t value)
{
    return Currency::fromUnits(value);
}

} // namespace

// The average is the sum over the count rounded once to the cent, half away from zero.
TEST(Figures, AverageRoundsOnceToTheCentHalfAwayFromZero)
{
    struct Case
    {
        std::int64_t sum;
        int count;
        std::int64_t average;
    } const cases[] = {
        {10000, 3, 3300}, // 0.3333 -> 0.33
        {20000, 3, 6700}, // 0.6667 -> 0.67
        {500, 2, 300},    // 0.025 -> 0.03
        {-500, 2, -300},  // -0.025 -> -0.03
        {49, 1, 0},       // 0.0049 -> 0.00
        {50, 1, 100},     // 0.0050 -> 0.01
        {-50, 1, -100},   // -0.0050 -> -0.01
        {149, 3, 0},      // 0.004966 is below half a cent: not rounded twice upwards
        {0, 4, 0},        {123456789, 1, 123456800}, // 12345.6789 -> 12345.68
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sum);
        EXPECT_EQ(Figures::averageOf(units(c.sum), c.count), units(c.average));
    }
}

TEST(Figures, NoAmountsHaveNoAverageNorExtremes)
{
    const Figures none;
    EXPECT_EQ(none.count(), 0);
    EXPECT_EQ(none.sum(), Currency());
    EXPECT_FALSE(none.average());
    EXPECT_FALSE(none.largest());
    EXPECT_FALSE(none.smallest());
}

// The first amount sets both extremes, however large: an amount of two hundred million and more
// is a smallest like any other. Among equal amounts the first keeps its place.
TEST(Figures, FirstAmountSetsBothExtremesAndKeepsItsPlaceAmongEquals)
{
    Figures figures;
    figures.add(Currency::fromWhole(250000000), QDate(2024, 1, 5));
    figures.add(Currency::fromWhole(300000000), QDate(2024, 2, 5));
    figures.add(Currency::fromWhole(250000000), QDate(2024, 3, 5));
    figures.add(Currency::fromWhole(300000000), QDate(2024, 4, 5));
    EXPECT_EQ(figures.count(), 4);
    EXPECT_EQ(figures.sum(), Currency::fromWhole(1100000000));
    EXPECT_EQ(figures.smallest()->amount, Currency::fromWhole(250000000));
    EXPECT_EQ(figures.smallest()->date, QDate(2024, 1, 5));
    EXPECT_EQ(figures.largest()->amount, Currency::fromWhole(300000000));
    EXPECT_EQ(figures.largest()->date, QDate(2024, 2, 5));
}

TEST(Figures, ZeroAndNegativeAmountsAreFiguresToo)
{
    Figures figures;
    figures.add(Currency(), QDate(2024, 1, 1));
    figures.add(units(-20000), QDate(2024, 1, 2));
    EXPECT_EQ(figures.largest()->amount, Currency());
    EXPECT_EQ(figures.largest()->date, QDate(2024, 1, 1));
    EXPECT_EQ(figures.smallest()->amount, units(-20000));
    EXPECT_EQ(*figures.average(), units(-10000));
}

// A sum beyond what the amount holds is an error, never a wrapped negative.
TEST(Figures, OverflowingSumIsAnError)
{
    Figures figures;
    figures.add(units(std::numeric_limits<std::int64_t>::max() - 5), QDate(2024, 1, 1));
    EXPECT_THROW(figures.add(units(10), QDate(2024, 1, 2)), std::overflow_error);
    EXPECT_GT(figures.sum(), Currency());
}
