#pragma once

#include <QStringList>

namespace kit {
class DataSet;
}

namespace ledger {

// The two orders of the account on the shared query, and reloading it in one of them.
class LedgerQueries
{
public:
    static QStringList chronological(); // oldest first, ID among a day's movements
    static QStringList display();       // newest first
    static void reload(kit::DataSet& query, const QStringList& statement);
    static void reloadChronological(kit::DataSet& query) { reload(query, chronological()); }
    // Reloads newest first and moves to the newest movement.
    static void reloadDisplay(kit::DataSet& query);
};

} // namespace ledger
