#include "ledger/BalanceWalk.h"

#include "kit/DataSet.h"
#include "kit/Database.h"
#include "kit/DatabaseError.h"
#include "ledger/EventPacer.h"
#include "ledger/LedgerQueries.h"

#include <QElapsedTimer>

#include <sqlite3.h>

#include <algorithm>

namespace ledger {
namespace {

// Runs the page's restore step exactly once, also when an error unwinds the walk.
class IdleRestorer
{
public:
    explicit IdleRestorer(const std::function<void()>& finished) : m_finished(finished) {}
    ~IdleRestorer() { restore(); }
    IdleRestorer(const IdleRestorer&) = delete;
    IdleRestorer& operator=(const IdleRestorer&) = delete;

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

BalanceWalk::BalanceWalk(kit::DataSet& query, kit::Database& database) : m_query(query), m_database(database) {}

int BalanceWalk::progressMaximum(int rowCount, int startMark)
{
    return std::max(1, rowCount - startMark + 1);
}

kit::Currency BalanceWalk::currentBalance(kit::DataSet& query)
{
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
    m_query.postPending();
    if (accountRowCount() < 2)
        return result;
    result.ran = true;
    IdleRestorer restorer(m_hooks.finished);
    try {
        if (m_hooks.started)
            m_hooks.started();
        walk(startMark, result);
    } catch (...) {
        restorer.restore();
        try {
            LedgerQueries::reloadDisplay(m_query);
        } catch (...) {
        }
        throw;
    }
    result.rowCount = m_query.recordCount();
    restorer.restore();
    LedgerQueries::reloadDisplay(m_query);
    return result;
}

void BalanceWalk::walk(int startMark, Result& result)
{
    LedgerQueries::reloadChronological(m_query);
    if (!m_query.locate(QStringLiteral("ID"), startMark - 1))
        m_query.first();
    const int maximum = progressMaximum(m_query.recordCount(), startMark);
    if (m_hooks.walking)
        m_hooks.walking(maximum);
    writeRows(result, maximum);
}

void BalanceWalk::writeRows(Result& result, int maximum)
{
    const QString saldo = QStringLiteral("saldo");
    const QString receita = QStringLiteral("receita");
    const QString despesa = QStringLiteral("despesa");

    kit::Currency base = m_query.currency(saldo);
    m_query.next();

    int position = 0;
    qint64 shownPercent = -1;
    auto showProgress = [&] {
        if (m_hooks.progress)
            m_hooks.progress(position);
    };
    EventPacer pacer(
        [&] {
            showProgress();
            if (m_hooks.serviceEvents)
                m_hooks.serviceEvents();
        },
        m_serviceIntervalMs);

    const bool ownTransaction = !m_database.inTransaction();
    if (ownTransaction)
        m_database.beginTransaction();
    QElapsedTimer sinceCommit;
    sinceCommit.start();
    try {
        while (!m_query.eof()) {
            m_query.edit();
            base = base + m_query.currency(receita) - m_query.currency(despesa);
            m_query.setValue(saldo, QVariant::fromValue(base));
            m_query.post();
            ++result.written;

            position = std::min(position + 1, maximum);
            const qint64 percent = qint64(position) * 100 / maximum;
            if (percent != shownPercent) {
                shownPercent = percent;
                showProgress();
            }
            pacer.tick();
            if (ownTransaction && sinceCommit.elapsed() >= m_commitIntervalMs) {
                m_database.commit();
                m_database.beginTransaction();
                sinceCommit.restart();
            }
            m_query.next();
        }
    } catch (const std::exception& error) {
        result.error = QString::fromUtf8(error.what());
        if (m_query.state() == kit::DataSet::State::Edit || m_query.state() == kit::DataSet::State::Insert)
            m_query.cancel();
    }
    if (ownTransaction && m_database.inTransaction())
        m_database.commit();
    showProgress();
}

} // namespace ledger
