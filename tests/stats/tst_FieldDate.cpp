/*
 * Checks FieldDate's day-first dates. read accepts day, month and a four-digit year, split by one
 * repeated separator (slash, dot or hyphen) and with surrounding spaces allowed, and refuses
 * anything else. write gives the two-digit day and month form that read takes back.
 */
#include "stats/FieldDate.h"

#include <QLocale>
#include <gtest/gtest.h>

using stats::FieldDate;

// The field's own format, day first and four-digit year, whatever the regional format: under an
// English (US) locale "05/03/2024" is still the fifth of March, and "24" is no year.
TEST(FieldDate, ReadsDayMonthAndFourDigitYear)
{
    // A month-first locale shows that reading ignores the regional format. It is restored at the
    // end so later tests are unaffected.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case
    {
        const char* text;
        // An invalid QDate marks text that must not be read.
        QDate date;
    } const cases[] = {
        {"05/03/2024", QDate(2024, 3, 5)},
        {"5/3/2024", QDate(2024, 3, 5)},
        {" 05/03/2024 ", QDate(2024, 3, 5)},
        {"05.03.2024", QDate(2024, 3, 5)},
        {"05-03-2024", QDate(2024, 3, 5)},
        {"29/02/2024", QDate(2024, 2, 29)},
        {"31/12/9999", QDate(9999, 12, 31)},
        {"05/03/24", {}},
        {"31/02/2024", {}},
        {"29/02/2023", {}},
        {"13/13/2024", {}},
        {"2024-03-05", {}},
        {"05/03.2024", {}},
        {"05/03/02024", {}},
        {"00/01/2024", {}},
        {"hoje", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Mixed separators ("05/03.2024"), a five-digit year and day zero all give no value, as do
        // impossible days like 29/02/2023.
        const std::optional<QDate> read = FieldDate::read(QString::fromLatin1(c.text));
        EXPECT_EQ(read.has_value(), c.date.isValid());
        if (read)
            EXPECT_EQ(*read, c.date);
    }
    QLocale::setDefault(QLocale::system());
}

TEST(FieldDate, WritesWhatItReads)
{
    EXPECT_EQ(FieldDate::write(QDate(2024, 3, 5)), QStringLiteral("05/03/2024"));
    EXPECT_EQ(FieldDate::read(FieldDate::write(QDate(1999, 12, 31))), QDate(1999, 12, 31));
    // Whitespace alone counts as blank.
    EXPECT_TRUE(FieldDate::isBlank(QStringLiteral("  ")));
    EXPECT_FALSE(FieldDate::isBlank(QStringLiteral("x")));
}
