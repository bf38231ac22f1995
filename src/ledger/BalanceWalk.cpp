/*
 * Rewrites the stored balances of the account table in date and ID order. run saves pending edits,
 * counts the rows and, with the page hooks around it, calls walk. walk picks the base row (the ID
 * just under the start mark) or the earliest movement, and opens a reader over the later rows.
 * writeRows adds each row's income minus expense to the running balance and updates it, committing
 * at intervals. The shared query is reloaded for display at the end. The static helpers derive a
 * start mark after a deletion and read the newest balance.
 */
#include "ledger/BalanceWalk.h"

#include "kit/data/DataSet.h"
#include "kit/data/Database.h"
#include "kit/data/DatabaseError.h"
#include "kit/data/Statement.h"
#include "kit/walk/WalkProgress.h"
#include "ledger/LedgerQueries.h"

#include <QElapsedTimer>
#include <algorithm>
#include <memory>
#include <sqlite3.h>

namespace ledger {
namespace {

// Runs the page's restore step exactly once, also when an error unwinds the walk.
class IdleRestorer
{
public:
    // Only a reference is kept, so the function must outlive the restorer; run passes its member
    // m_hooks.finished.
    explicit IdleRestorer(const std::function<void()>& finished) : m_finished(finished) {}
    ~IdleRestorer() { restore(); }
    IdleRestorer(const IdleRestorer&) = delete;
    IdleRestorer& operator=(const IdleRestorer&) = delete;

    // Called from the destructor and from a catch block before a rethrow, so it swallows anything
    // the hook throws rather than letting it escape.
    void restore() noexcept
    {
        if (m_done)
            return;
        m_done = true;
        try {
            if (m_finished)
                m_finished();
        } catch (...) {
        }
    }

private:
    const std::function<void()>& m_finished;
    bool m_done = false;
};

} // namespace

BalanceWalk::BalanceWalk(kit::DataSet& query, kit::Database& database) : m_query(query), m_database(database)
{
}

int BalanceWalk::progressMaximum(int rowCount, int startMark)
{
    // For 100 rows from mark 40 this gives 61. A mark above rowCount + 1 still gives 1.
    return std::max(1, rowCount - startMark + 1);
}

std::optional<qint64> BalanceWalk::previousMovement(kit::Database& database, qint64 id)
{
    // The row-value comparison orders by date, then ID, as the walk does; DESC with limit 1 picks
    // the nearest earlier movement.
    sqlite3_stmt* find = database.prepareCached(
        QStringLiteral("select p.ID from conta p, conta m where m.ID = ? and (p.data, p.ID) < (m.data, m.ID) "
                       "order by p.data DESC, p.ID DESC limit 1"));
    sqlite3_bind_int64(find, 1, id);
    const int rc = sqlite3_step(find);
    const std::optional<qint64> previous =
        rc == SQLITE_ROW ? std::optional<qint64>(sqlite3_column_int64(find, 0)) : std::nullopt;
    // Reset returns the cached statement to a reusable state before the result is judged.
    sqlite3_reset(find);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw kit::DatabaseError(database.lastError().toStdString());
    return previous;
}

int BalanceWalk::markCovering(kit::Database& database, int startMark, std::optional<qint64> previous)
{
    // For a start mark of 1 or more this gives 1, so walk looks up ID 0 as its base and starts
    // from the earliest movement when that row is absent.
    if (!previous)
        return std::min(startMark, 1);
    sqlite3_stmt* later = database.prepareCached(
        QStringLiteral("select count(*) from conta b, conta p where b.ID = ? and p.ID = ? and "
                       "(b.data, b.ID) > (p.data, p.ID)"));
    // ID startMark - 1 is the row walk would take as its base. If that row does not exist, the
    // count is 0 and the mark is kept.
    sqlite3_bind_int64(later, 1, qint64(startMark) - 1);
    sqlite3_bind_int64(later, 2, *previous);
    const int rc = sqlite3_step(later);
    const bool baseIsLater = rc == SQLITE_ROW && sqlite3_column_int(later, 0) > 0;
    sqlite3_reset(later);
    if (rc != SQLITE_ROW)
        throw kit::DatabaseError(database.lastError().toStdString());
    // Example: mark 50 with previous ID 12, where ID 49 sorts after 12, gives 13, so ID 12 becomes
    // the base.
    return baseIsLater ? int(*previous + 1) : startMark;
}

kit::Currency BalanceWalk::currentBalance(kit::DataSet& query)
{
    // An inactive or empty query gives the default Currency.
    if (!query.isActive() || query.recordCount() == 0)
        return {};
    query.first();
    return query.currency(QStringLiteral("saldo"));
}

int BalanceWalk::accountRowCount()
{
    sqlite3_stmt* statement = m_database.prepareCached(QStringLiteral("select count(*) from conta"));
    if (sqlite3_step(statement) != SQLITE_ROW)
        throw kit::DatabaseError(m_database.lastError().toStdString());
    const int count = sqlite3_column_int(statement, 0);
    sqlite3_reset(statement);
    return count;
}

BalanceWalk::Result BalanceWalk::run(int startMark)
{
    Result result;
    // Pending edits are stored first, so the count and the walk's reader see them.
    m_query.postPending();
    const int rows = accountRowCount();
    // With fewer than two rows no hook is called and ran stays false.
    if (rows < 2)
        return result;
    result.ran = true;
    result.rowCount = rows;
    // Built before the started hook, so finished runs even if started throws.
    IdleRestorer restorer(m_hooks.finished);
    try {
        if (m_hooks.started)
            m_hooks.started();
        walk(startMark, result);
    } catch (...) {
        // The page goes idle before the reload; a failing reload is swallowed so that the original
        // exception is the one rethrown.
        restorer.restore();
        try {
            LedgerQueries::reloadDisplay(m_query);
        } catch (...) {
        }
        throw;
    }
    restorer.restore();
    LedgerQueries::reloadDisplay(m_query);
    return result;
}

// The walk reads the account oldest first straight from the store and writes each balance
// with one prepared update: the shared query is hidden and blocked meanwhile, and it is
// reloaded newest first at the end, so nothing else could see its rows in between.
void BalanceWalk::walk(int startMark, Result& result)
{
    // Start marks are used as row IDs: the base is the row whose ID is one below the mark.
    const std::optional<qint64> base = baseRow(startMark - 1);
    kit::Statement read(
        m_database,
        base ? QStringLiteral("select ID, receita, despesa from conta where (data, ID) > "
                              "(select data, ID from conta where ID = ?) order by data ASC, ID ASC")
             : QStringLiteral("select ID, receita, despesa from conta order by data ASC, ID ASC"));
    kit::Currency balance;
    if (base) {
        read.bind(1, *base);
        // The base's saved balance is the starting point, and only the rows after it are
        // rewritten.
        balance = savedBalance(*base);
    } else {
        balance = firstBalance();
        // The reader has consumed the earliest row, which keeps its own saved balance as the base.
        if (!read.step()) // the earliest movement is the base
            return;
    }
    const int maximum = progressMaximum(result.rowCount, startMark);
    if (m_hooks.walking)
        m_hooks.walking(maximum);
    writeRows(read, balance, result, maximum);
}

std::optional<qint64> BalanceWalk::baseRow(qint64 id)
{
    sqlite3_stmt* find = m_database.prepareCached(QStringLiteral("select ID from conta where ID = ?"));
    sqlite3_bind_int64(find, 1, id);
    const int rc = sqlite3_step(find);
    // Only whether the row exists matters, so the statement is reset before rc is judged.
    sqlite3_reset(find);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw kit::DatabaseError(m_database.lastError().toStdString());
    return rc == SQLITE_ROW ? std::optional<qint64>(id) : std::nullopt;
}

kit::Currency BalanceWalk::savedBalance(qint64 id)
{
    sqlite3_stmt* find = m_database.prepareCached(QStringLiteral("select saldo from conta where ID = ?"));
    sqlite3_bind_int64(find, 1, id);
    const int rc = sqlite3_step(find);
    // A missing row counts as a zero balance.
    const qint64 units = rc == SQLITE_ROW ? sqlite3_column_int64(find, 0) : 0;
    sqlite3_reset(find);
    return kit::Currency::fromUnits(units);
}

kit::Currency BalanceWalk::firstBalance()
{
    sqlite3_stmt* first =
        m_database.prepareCached(QStringLiteral("select saldo from conta order by data ASC, ID ASC limit 1"));
    const int rc = sqlite3_step(first);
    const qint64 units = rc == SQLITE_ROW ? sqlite3_column_int64(first, 0) : 0;
    sqlite3_reset(first);
    return kit::Currency::fromUnits(units);
}

// The store refuses changes to the start record through the shared query's guard, which
// explains the refusal to the user; the walk asks it before it would write that row.
void BalanceWalk::askStoreToChange(qint64 id)
{
    // The query is reloaded and positioned on the row so that edit runs its guard. An exception
    // from edit leaves the loop in writeRows, where a RefusalError ends up in result.refusal. If
    // edit passes, cancel drops the edit and the row is written.
    LedgerQueries::reloadDisplay(m_query);
    if (!m_query.locate(QStringLiteral("ID"), id))
        return;
    m_query.edit();
    m_query.cancel();
}

void BalanceWalk::writeRows(kit::Statement& read, kit::Currency balance, Result& result, int maximum)
{
    sqlite3_stmt* write = m_database.prepareCached(QStringLiteral("update conta set saldo = ? where ID = ?"));
    kit::WalkProgress progress(m_hooks, maximum, m_serviceIntervalMs);

    // An outer transaction is left to its owner; only a transaction opened here gets the periodic
    // commits.
    const bool ownTransaction = !m_database.inTransaction();
    if (ownTransaction)
        m_database.beginTransaction();
    QElapsedTimer sinceCommit;
    sinceCommit.start();
    try {
        while (read.step()) {
            const qint64 id = read.int64(0);
            if (id == StartRecordId)
                askStoreToChange(id);
            // Saved balance 100.00 with income 20.00 and expense 5.00 gives 115.00.
            balance =
                balance + kit::Currency::fromUnits(read.int64(1)) - kit::Currency::fromUnits(read.int64(2));
            sqlite3_bind_int64(write, 1, balance.units());
            sqlite3_bind_int64(write, 2, id);
            const int written = sqlite3_step(write);
            sqlite3_reset(write);
            if (written != SQLITE_DONE)
                throw kit::DatabaseError(m_database.lastError().toStdString());
            ++result.written;

            // The clock is read once per service, not per row, to keep the loop lean.
            if (progress.step() && ownTransaction && sinceCommit.elapsed() >= m_commitIntervalMs) {
                // Committing and reopening at service points keeps the rows written so far when a
                // later row fails.
                m_database.commit();
                m_database.beginTransaction();
                sinceCommit.restart();
            }
        }
    } catch (const kit::RefusalError& refusal) {
        // Errors end the loop without being rethrown; the result carries them, and the commit
        // below keeps the rows already written.
        result.refusal = refusal;
        result.error = refusal.text();
    } catch (const std::exception& error) {
        result.error = QString::fromUtf8(error.what());
    }
    // inTransaction is checked again because the commit or the begin inside the loop may have
    // failed and left no transaction open.
    if (ownTransaction && m_database.inTransaction())
        m_database.commit();
    // A final report shows the exact last position even when it did not cross a new percent.
    progress.show();
}

} // namespace ledger
