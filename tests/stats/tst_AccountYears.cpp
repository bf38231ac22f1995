#include "stats/AccountYears.h"
#include "stats/StatsFixture.h"

#include <gtest/gtest.h>

namespace {

QList<int> offered(std::initializer_list<int> extra)
{
    QList<int> years(extra);
    for (int year = 2023; year <= 2040; ++year)
        years << year;
    std::sort(years.begin(), years.end());
    return years;
}

} // namespace

// The eighteen years always, and every year outside them that holds a movement: older movements
// can be looked at, and the page goes on working after 2040; not the start record's own year.
TEST(AccountYears, OffersTheEighteenYearsAndTheAccountsOthers)
{
    StatsFixture f;
    EXPECT_EQ(stats::AccountYears::choices(f.db()), offered({}));
    f.add("1900-01-01", 1, 1, "100", "", QStringLiteral("Saldo inicial"));
    EXPECT_EQ(stats::AccountYears::choices(f.db()), offered({}));
    f.add("1950-05-05", 1, 1, "", "1");
    f.add("2019-06-30 10:00:00", 1, 1, "", "1");
    f.add("2021-01-01", 1, 1, "", "1");
    f.add("2030-01-01", 1, 1, "", "1");
    f.add("2041-12-31", 1, 1, "", "1");
    f.add("9999-12-31", 1, 1, "", "1");
    EXPECT_EQ(stats::AccountYears::choices(f.db()), offered({1950, 2019, 2021, 2041, 9999}));
}
