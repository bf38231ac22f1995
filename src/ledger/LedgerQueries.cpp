/*
 * Supplies the account's select statement in two orders and reloads the shared DataSet with one of
 * them, leaving it on the first row. reloadDisplay is reload with the newest-first statement.
 */
#include "ledger/LedgerQueries.h"

#include "kit/data/DataSet.h"

namespace ledger {

QStringList LedgerQueries::chronological()
{
    return {QStringLiteral("select * from conta"), QStringLiteral("order by data ASC, ID ASC")};
}

QStringList LedgerQueries::display()
{
    return {QStringLiteral("select * from conta"), QStringLiteral("order by data DESC, ID DESC")};
}

void LedgerQueries::reload(kit::DataSet& query, const QStringList& statement)
{
    query.close();
    query.clearParameters();
    query.setSql(statement);
    query.open();
    query.first();
}

void LedgerQueries::reloadDisplay(kit::DataSet& query)
{
    reload(query, display());
}

} // namespace ledger
