/*
 * Builds a page's year list in two queries. The first finds the earliest and latest dated
 * movements other than ID 1. The second is a reusable probe that asks, for each year in that range
 * outside FirstOffered..LastOffered, whether the year holds at least one movement. The years it
 * finds are joined by the fixed span and sorted.
 */
#include "stats/AccountYears.h"

#include "kit/data/Database.h"
#include "kit/data/Statement.h"

#include <algorithm>

namespace stats {
namespace {

// The year of a stored date ("2024-03-05 ..."); 0 when it is not one.
int yearOf(const QString& stored)
{
    bool ok = false;
    const int year = stored.left(4).toInt(&ok);
    // Text that is shorter than ten characters, or that lacks four leading digits followed by a
    // dash, gives 0. choices() turns 0 into 1 for the low bound but keeps it as 0 for the high
    // bound, so nothing is scanned.
    return ok && stored.size() >= 10 && stored[4] == u'-' ? year : 0;
}

QString firstDay(int year)
{
    // Pads the year to four digits so dates still compare correctly as text: year 987 gives
    // "0987-01-01", which sorts below "1000-01-01".
    return QStringLiteral("%1-01-01").arg(year, 4, 10, QLatin1Char('0'));
}

// What every stored date of the year sorts below: the next year's first day, or past 9999.
QString beyond(int year)
{
    return year < 9999 ? firstDay(year + 1) : QStringLiteral("9999~");
}

} // namespace

QList<int> AccountYears::choices(kit::Database& account)
{
    QList<int> years;
    kit::Statement bounds(
        account, QStringLiteral("select min(data), max(data) from conta where data >= '0001' and ID <> 1"));
    int low = 0;
    int high = 0;
    // With no dated movement besides ID 1, min() comes back null and both bounds stay 0, so the
    // loop below never runs.
    if (bounds.step() && !bounds.isNull(0)) {
        low = std::max(1, yearOf(bounds.text(0)));
        high = std::min(9999, yearOf(bounds.text(1)));
    }
    kit::Statement holds(
        account, QStringLiteral("select 1 from conta where data >= ?1 and data < ?2 and ID <> 1 limit 1"));
    const auto hasMovements = [&](int year) {
        holds.reset();
        holds.bind(1, firstDay(year)).bind(2, beyond(year));
        return holds.step();
    };
    // On reaching FirstOffered the year jumps to LastOffered + 1, so the fixed span is never
    // probed. For example, low 2020 and high 2045 probe 2020–2022 and then 2041–2045.
    for (int year = low; year > 0 && year <= high; ++year) {
        if (year == FirstOffered)
            year = LastOffered + 1;
        if (year <= high && hasMovements(year))
            years << year;
    }
    for (int year = FirstOffered; year <= LastOffered; ++year)
        years << year;
    // The probed years were collected before the fixed span was appended, so years after 2040
    // would otherwise sit ahead of 2023.
    std::sort(years.begin(), years.end());
    return years;
}

} // namespace stats
