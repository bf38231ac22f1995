/*
 * Checks that Version::parse reads dot-separated numeric parts, that ordering compares those parts
 * as numbers with missing trailing parts counting as zero, and that printing gives back the
 * numbers without leading zeros.
 */
#include "kit/update/Version.h"

#include <gtest/gtest.h>

using kit::Version;

TEST(Version, ComparesPartByPartAsNumbers)
{
    struct Case
    {
        const char* left;
        const char* right;
        int order; // sign of left <=> right
    };
    const Case cases[] = {
        {"1.10", "1.9", 1},
        {"1.9", "1.10", -1},
        {"1.2", "1.2.0", 0},
        {"2", "1.99.99", 1},
        {"1.0.0.1", "1.0.0", 1},
        {"0.9", "1.0", -1},
        {"010", "9", 1},
        {"1.0.0", "1.0.0", 0},
        {"4294967.1", "4294967.0", 1},
        {"999999999", "999999998", 1},
    };
    for (const Case& c : cases) {
        const auto left = Version::parse(QString::fromLatin1(c.left));
        const auto right = Version::parse(QString::fromLatin1(c.right));
        ASSERT_TRUE(left && right) << c.left << " " << c.right;
        // The three-way result is folded to -1, 0 or 1 to match the table; "1.2" against "1.2.0"
        // must give 0 because the missing third part counts as zero.
        const auto order = *left <=> *right;
        EXPECT_EQ(order < 0 ? -1 : order > 0 ? 1 : 0, c.order) << c.left << " vs " << c.right;
    }
}

TEST(Version, AnUnreadableVersionIsNone)
{
    // Empty parts, five parts, signs, spaces, letters, a comma and a ten-digit part all give no
    // value, while four parts and nine digits parse above.
    for (const char* text : {"", "1.", ".1", "1..2", "1.2.3.4.5", "v1.2", "1.2a", "-1", "+1", "1 .2", " 1",
                             "1,2", "1234567890", "1.0-beta", "\xef\xbc\x91.2"})
        EXPECT_FALSE(Version::parse(QString::fromUtf8(text))) << text;
}

TEST(Version, PrintsWhatItRead)
{
    EXPECT_EQ(Version::parse(QStringLiteral("1.10.0"))->toString(), QStringLiteral("1.10.0"));
    // Leading zeros are not kept, so "007" prints as "7".
    EXPECT_EQ(Version::parse(QStringLiteral("007"))->toString(), QStringLiteral("7"));
    EXPECT_EQ(Version().toString(), QStringLiteral("0"));
}
