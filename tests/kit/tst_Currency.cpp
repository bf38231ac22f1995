/*
 * Checks kit::Currency, a fixed-point amount counted in ten-thousandths of a whole (fromWhole(1)
 * equals fromUnits(10000)), and the text paths around it. ParseAmount reads neutral input, format
 * shows an amount for a locale with the euro sign, ReadTypedAmount reads what a user types under a
 * locale, and toEditString and toPlainString feed editors. Every table case runs under its own
 * trace, so a failure names its input.
 */
#include "kit/money/Currency.h"

#include <gtest/gtest.h>

using kit::Currency;

TEST(Currency, ArithmeticIsExact)
{
    const Currency tenCents = Currency::fromUnits(1000);
    const Currency start = Currency::fromWhole(100);
    Currency balance = start + tenCents;
    // 100 + 0.10 - 0.30 + 0.20 lands exactly on 100 because every step adds integer units and no
    // binary fraction creeps in.
    balance -= Currency::fromUnits(3000);
    balance += Currency::fromUnits(2000);
    EXPECT_EQ(balance, start);
    // Addition past INT64_MAX throws instead of wrapping around.
    EXPECT_THROW(Currency::fromUnits(INT64_MAX) + Currency::fromUnits(1), std::overflow_error);
}

struct ParseCase
{
    const char* text;
    std::optional<std::int64_t> units;
};

TEST(Currency, ParseAmountReadsCommaThenPoint)
{
    // Rounding to four decimals is half away from zero: 0.00005 is half a unit and goes to 1,
    // -0.00005 goes to -1, 0.000049 stays 0, and 1.99999 becomes 20000. Mixed comma and point,
    // repeated separators, blanks, exponents and empty text are refused. Fourteen nines times
    // 10000 still fits in int64, but sixteen nines would be about 1e20 units and is refused.
    const ParseCase cases[] = {
        {"12", 120000},
        {"12,5", 125000},
        {"12.5", 125000},
        {"0.0", 0},
        {"0", 0},
        {"-3,25", -32500},
        {"0.00005", 1},
        {"0,00004", 0},
        {"0.000049", 0},
        {"0,000051", 1},
        {"-0.00005", -1},
        {"1,99999", 20000},
        {"1.234,56", {}},
        {"1,234.56", {}},
        {"", {}},
        {"12,5,0", {}},
        {"abc", {}},
        {" 12", {}},
        {"1e3", {}},
        {".5", 5000},
        {"99999999999999", 999999999999990000},
        {"9999999999999999", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = kit::ParseAmount(QString::fromUtf8(c.text));
        ASSERT_EQ(parsed.has_value(), c.units.has_value());
        if (parsed) {
            EXPECT_EQ(parsed->units(), *c.units);
        }
    }
}

struct FormatCase
{
    const char* locale;
    std::int64_t units;
    const char* expected;
};

TEST(Currency, FormatFollowsLocaleWithEuroSign)
{
    // Display rounds to cents, half away from zero: 50 units (0.005) shows 0.01, 49 shows 0.00,
    // and -49 rounds to a zero shown without a minus sign. The C locale gets no grouping and no
    // space before the sign.
    const FormatCase cases[] = {
        {"de_DE", 12345678900, "1.234.567,89\u00a0€"},
        {"de_DE", -5000, "-0,50\u00a0€"},
        {"en_US", 12345678900, "€1,234,567.89"},
        {"en_US", -12345, "-€1.23"},
        {"C", 12345678900, "1234567.89€"},
        {"en_US", 49, "€0.00"},
        {"en_US", 50, "€0.01"},
        {"en_US", -50, "-€0.01"},
        {"en_US", -49, "€0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + std::to_string(c.units));
        EXPECT_EQ(Currency::fromUnits(c.units).format(QLocale(QString::fromUtf8(c.locale))),
                  QString::fromUtf8(c.expected));
    }
}

TEST(Currency, FormatPortugueseKeepsSymbolAfterAmount)
{
    const QString text = Currency::fromUnits(12345678900).format(QLocale(QStringLiteral("pt_PT")));
    EXPECT_EQ(text, QStringLiteral("1\u00a0234\u00a0567,89\u00a0€"));
}

// A table over the regional formats the program meets most: an amount typed in the user's
// format reads as that format, group separators included, and ParseAmount's readings still
// apply when it does not.
TEST(Currency, ReadTypedAmountTriesTheRegionalFormatFirst)
{
    struct Case
    {
        const char* locale;
        const char* text;
        std::optional<std::int64_t> units;
    };
    // Where the regional reading fails, the neutral one decides. In en_US, "12,50" has a bad
    // group, so the comma reads as a decimal mark. In de_DE, "1.00" reads as 1. When both readings
    // fail, as with "1,000,50", there is no value.
    const Case cases[] = {
        {"pt_PT", "1600,00", 16000000},
        {"pt_PT", "1 600,5", 16005000},
        {"pt_PT", "1\u00a0600", 16000000},
        {"pt_PT", "1600.00", 16000000},
        {"pt_PT", "1.000", 10000},
        {"pt_PT", "1 60,00", {}},
        {"pt_PT", "-1 000,5", -10005000},
        {"en_US", "1,000", 10000000},
        {"en_US", "1,000.50", 10005000},
        {"en_US", "12,50", 125000},
        {"en_US", "1.000", 10000},
        {"en_US", "1,000,50", {}},
        {"en_US", "1,00,000", {}},
        {"de_DE", "1.000", 10000000},
        {"de_DE", "1.000,25", 10002500},
        {"de_DE", "1.234.567,89", 12345678900},
        {"de_DE", "12.5", 125000},
        {"de_DE", "1.00", 10000},
        {"de_DE", "1.000.5", {}},
        {"de_DE", "1000.000", 10000000},
        {"de_DE", ".5", 5000},
        {"de_DE", "", {}},
        {"de_DE", ".", {}},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(std::string(c.locale) + " " + c.text);
        const auto read = kit::ReadTypedAmount(text, QLocale(QString::fromUtf8(c.locale)));
        ASSERT_EQ(read.has_value(), c.units.has_value());
        if (read) {
            EXPECT_EQ(read->units(), *c.units);
        }
    }
}

TEST(Currency, EditTextReadsBackToTheSameAmount)
{
    struct Case
    {
        const char* locale;
        std::int64_t units;
        const char* text;
    };
    // Edit text has no grouping, uses the locale's decimal mark and has two to four decimals, as
    // 0.0001 and 12345.6789 show. Reading it back under the same locale must return the exact
    // units.
    const Case cases[] = {
        {"pt_PT", 16000000, "1600,00"},
        {"en_US", 16000000, "1600.00"},
        {"de_DE", 16000000, "1600,00"},
        {"de_DE", 10000, "1,00"},
        {"en_US", 1, "0.0001"},
        {"de_DE", -125000, "-12,50"},
        {"pt_PT", 12345678900, "1234567,89"},
        {"en_US", 123456789, "12345.6789"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.text);
        const QLocale locale(QString::fromUtf8(c.locale));
        const QString text = Currency::fromUnits(c.units).toEditString(locale);
        EXPECT_EQ(text, QString::fromUtf8(c.text));
        EXPECT_EQ(kit::ReadTypedAmount(text, locale), Currency::fromUnits(c.units));
    }
}

TEST(Currency, PlainStringForEditors)
{
    // Plain strings take no locale and use a point with at least two decimals.
    EXPECT_EQ(Currency::fromUnits(125000).toPlainString(), QStringLiteral("12.50"));
    EXPECT_EQ(Currency::fromUnits(-1).toPlainString(), QStringLiteral("-0.0001"));
    EXPECT_EQ(Currency().toPlainString(), QStringLiteral("0.00"));
}
