#pragma once

#include "kit/app/RefusalError.h"
#include "kit/money/Currency.h"
#include "kit/walk/WalkHooks.h"

#include <QString>
#include <optional>

namespace kit {
class DataSet;
class Database;
class Statement;
} // namespace kit

namespace ledger {

// Recomputes the stored balances: walks the account oldest first from the movement just
// before the start mark and writes each later balance as the previous one plus the income
// minus the expense. The writes go in transactions committed every little while and on an
// error, so a walk cut short keeps a consistent prefix of new balances.
class BalanceWalk
{
public:
    struct Result
    {
        bool ran = false;             // false when the account holds fewer than two movements
        int written = 0;              // balances rewritten
        int rowCount = 0;             // rows of the account: the next start mark
        std::optional<QString> error; // the text of the error that ended the walk early
        // A guard's refusal that ended it (the start record met in the walk), to show as such.
        std::optional<kit::RefusalError> refusal;
    };

    BalanceWalk(kit::DataSet& query, kit::Database& database);

    void setHooks(kit::WalkHooks hooks) { m_hooks = std::move(hooks); }
    // Commits are checked when events are serviced, so the interval is at least that one.
    void setCommitIntervalMs(int ms) { m_commitIntervalMs = ms; }
    void setServiceIntervalMs(int ms) { m_serviceIntervalMs = ms; }

    // Errors before the walk itself (reading the account) propagate after the page was
    // restored; errors while walking end the walk and are returned in the result. The query
    // is left newest first on its first row in both cases when it can be reloaded.
    Result run(int startMark);

    // The balance of the newest movement; expects the query newest first. Empty counts 0.
    static kit::Currency currentBalance(kit::DataSet& query);
    // The progress range of a walk: never below 1, even when deleted IDs leave gaps.
    static int progressMaximum(int rowCount, int startMark);

    // The movement just before `id` oldest first, if any.
    static std::optional<qint64> previousMovement(kit::Database& database, qint64 id);
    // Lowers `startMark` when its base row lies after `previous` oldest first, so that the walk
    // after a deletion also rewrites the movements between the deleted one and that base row
    // (a movement entered late with an older date). No `previous` means the deleted movement
    // was the earliest: the walk then starts from the beginning.
    static int markCovering(kit::Database& database, int startMark, std::optional<qint64> previous);

    static constexpr qint64 StartRecordId = 1;

private:
    int accountRowCount();
    void walk(int startMark, Result& result);
    std::optional<qint64> baseRow(qint64 id);
    kit::Currency savedBalance(qint64 id);
    kit::Currency firstBalance();
    void askStoreToChange(qint64 id);
    void writeRows(kit::Statement& read, kit::Currency balance, Result& result, int maximum);

    kit::DataSet& m_query;
    kit::Database& m_database;
    kit::WalkHooks m_hooks;
    int m_commitIntervalMs = 500;
    int m_serviceIntervalMs = 25;
};

} // namespace ledger
