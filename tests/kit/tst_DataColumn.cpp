/*
 * Checks how a Date-kind DataColumn turns stored text into values, and how dates encode to
 * integers that sort like the dates.
 */
#include "kit/data/DataColumn.h"

#include <QDateTime>
#include <gtest/gtest.h>

using kit::DataColumn;

TEST(DataColumn, ReadsStoredDateTextsAndRefusesAnythingElse)
{
    // Only zero-padded yyyy-MM-dd is accepted, optionally followed by a space or T and hh:mm:ss. A
    // midnight time still reads as a date-time. Impossible days, missing seconds or trailing text
    // read as null.
    const struct
    {
        const char* stored;
        QVariant expected; // null: read as empty
    } cases[] = {
        {"2024-03-05", QDate(2024, 3, 5)},
        {"2024-03-05 10:30:00", QDateTime(QDate(2024, 3, 5), QTime(10, 30))},
        {"2024-03-05T23:59:59", QDateTime(QDate(2024, 3, 5), QTime(23, 59, 59))},
        {"2024-03-05 00:00:00", QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
        {"1899-12-30", QDate(1899, 12, 30)},
        {"2024-02-29", QDate(2024, 2, 29)},
        {"2023-02-29", {}},
        {"2024-13-01", {}},
        {"2024-3-5", {}},
        {"05/03/2024", {}},
        {"2024-03-05 10:30", {}},
        {"2024-03-05x", {}},
        {"2024-03-05 10:30:00 junk", {}},
        {"2024-03-05 25:00:00", {}},
        {"", {}},
        {"2024", {}},
    };
    DataColumn column(QStringLiteral("data"), DataColumn::Kind::Date, 0);
    // Rows are appended in case order, so row i checks cases[i].
    for (const auto& c : cases)
        column.appendText(c.stored, static_cast<int>(qstrlen(c.stored)));
    for (int row = 0; row < column.rowCount(); ++row) {
        SCOPED_TRACE(cases[row].stored);
        EXPECT_EQ(column.isNull(row), cases[row].expected.isNull());
        if (!cases[row].expected.isNull()) {
            EXPECT_EQ(column.variantAt(row), cases[row].expected);
        }
    }
}

TEST(DataColumn, EncodedDatesSortAsDatesAndRoundTrip)
{
    const QDateTime noon(QDate(2024, 3, 5), QTime(12, 0));
    // Encoded values put a date before any time on that day, and that time before the next day.
    // decodeDate gives back a QDate or a QDateTime matching what was encoded.
    const std::int64_t day = DataColumn::encodeDate(QDate(2024, 3, 5));
    const std::int64_t later = DataColumn::encodeDateTime(noon);
    const std::int64_t nextDay = DataColumn::encodeDate(QDate(2024, 3, 6));
    EXPECT_LT(day, later);
    EXPECT_LT(later, nextDay);
    EXPECT_EQ(DataColumn::decodeDate(later), QVariant(noon));
    EXPECT_EQ(DataColumn::decodeDate(day), QVariant(QDate(2024, 3, 5)));
}
