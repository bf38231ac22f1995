#pragma once

#include "kit/money/Currency.h"
#include "kit/walk/WalkHooks.h"

namespace kit {
class DataSet;
}

namespace ledger {

// Counts and sums the incomes and expenses of the list as loaded: the whole account, or the
// movements a search found (a box that counted three movements beside the income of every
// movement would read as the income of those three). Only positive amounts add; the stored
// balances are not read. Afterwards the list shows the whole account newest first.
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
    static void add(Result& result, kit::Currency in, kit::Currency out);
    void sumLoadedRows(Result& result);

    kit::DataSet& m_query;
    kit::WalkHooks m_hooks;
    int m_serviceIntervalMs = 25;
};

} // namespace ledger
