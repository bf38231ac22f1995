#pragma once

#include <QList>

namespace kit {
class Database;
}

namespace stats {

// The years a statistics page offers: 2023 to 2040 always, and every other year that holds
// movements of the account, so that older movements can be looked at and the page keeps working
// after 2040. The start record (ID 1) is left out: its date is a mark of the store, and a year
// offered for it alone would show nothing but the opening balance.
class AccountYears
{
public:
    static constexpr int FirstOffered = 2023;
    static constexpr int LastOffered = 2040;

    // Ascending. Asks the store only whether a year has a movement, through the index on dates.
    static QList<int> choices(kit::Database& account);
};

} // namespace stats
