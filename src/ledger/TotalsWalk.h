#pragma once

#include "kit/money/Currency.h"
#include "kit/walk/WalkHooks.h"

namespace kit {
class DataSet;
}

namespace ledger {

// Sums the incomes and expenses of the whole account, whatever the list showed before: the
// count is that of the list as loaded (a search's rows), the sums those of every movement.
// Only positive amounts add; the stored balances are not read. Afterwards the list shows the
// whole account newest first.
class TotalsWalk
{
public:
    struct Result
    {
        bool ran = false; // false when the list held fewer than two rows
        int count = 0;
        kit::Currency income;
        kit::Currency expense;
        kit::Currency balance() const { return income - expense; }
    };

    explicit TotalsWalk(kit::DataSet& query) : m_query(query) {}
    void setHooks(kit::WalkHooks hooks) { m_hooks = std::move(hooks); }
    void setServiceIntervalMs(int ms) { m_serviceIntervalMs = ms; }

    // Errors propagate after the page was restored; the query is then reloaded newest first
    // when it can be.
    Result run();

private:
    bool holdsWholeAccount() const;
    static void add(Result& result, kit::Currency in, kit::Currency out);
    void sumLoadedRows(Result& result);
    void sumStoredRows(Result& result);

    kit::DataSet& m_query;
    kit::WalkHooks m_hooks;
    int m_serviceIntervalMs = 25;
};

} // namespace ledger
