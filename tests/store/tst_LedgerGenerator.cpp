/*
 * Builds generated account files and checks them with SQL queries: a large account must hold
 * dated, categorised movements whose last balance equals all income minus all spending, and a
 * second generation onto an existing file must be refused.
 */
#include "kit/data/DatabaseError.h"
#include "store/Catalogue.h"
#include "store/StoreFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(LedgerGenerator, MakesAConsistentAccountOverTheYears)
{
    StoreFolder folder(5000);
    const QString file = folder.account();
    // Each check pairs an SQL query that yields one text value with the text it must give, and its
    // label names the check that failed.
    const struct
    {
        const char* what;
        const char* sql;
        const char* expected;
    } checks[] = {
        {"movements besides the start record", "SELECT count(*) FROM conta WHERE ID > 1", "5000"},
        {"first and last day", "SELECT min(data) || ' ' || max(data) FROM conta WHERE ID > 1",
         "2005-01-01 2024-12-30"},
        {"dates follow IDs",
         "SELECT count(*) FROM conta a JOIN conta b ON b.ID = a.ID + 1 WHERE b.data < a.data", "0"},
        {"incomes only in category 10",
         "SELECT count(*) FROM conta WHERE ID > 1 AND ((iCategoria = 10) <> (receita > 0) OR (receita > 0) = "
         "(despesa > 0))",
         "0"},
        {"both kinds present", "SELECT count(DISTINCT iCategoria) FROM conta WHERE ID > 1", "13"},
        {"descriptions", "SELECT count(*) FROM conta WHERE descricao IS NULL OR descricao = ''", "0"},
        {"balance of the last movement",
         "SELECT (SELECT saldo FROM conta ORDER BY ID DESC LIMIT 1) = sum(receita) - sum(despesa) FROM conta",
         "1"},
    };
    // The income check counts rows that break the rule: a row fails when being in category 10 and
    // having positive income disagree, or when income and spending are both positive or both not
    // positive, so zero means every movement is exactly one of the two.
    for (const auto& c : checks)
        EXPECT_EQ(StoreFolder::text(file, QString::fromLatin1(c.sql)), QString::fromLatin1(c.expected))
            << c.what;
    // Samples every seventh rubric (1, 8, 15, ...) and requires that no movement stores it under a
    // category other than the one the catalogue gives it.
    for (int rubric = 1; rubric <= store::Catalogue::RubricCount; rubric += 7)
        EXPECT_EQ(StoreFolder::text(file, QStringLiteral("SELECT count(*) FROM conta WHERE iRubrica = %1 AND "
                                                         "iCategoria <> %2")
                                              .arg(rubric)
                                              .arg(store::Catalogue::categoryOfRubric(rubric))),
                  "0")
            << rubric;
}

TEST(LedgerGenerator, LeavesBalancesEmptyWhenAskedAndNeverOverwritesAFile)
{
    TempFolder folder;
    store::LedgerGenerator::Options options;
    options.movements = 50;
    options.computeBalances = false;
    store::LedgerGenerator::createAccount(folder.file("cc.mdb"), options);
    // The count of 50 leaves out the start record, so every generated row, and only those rows,
    // has a NULL saldo.
    EXPECT_EQ(StoreFolder::text(folder.file("cc.mdb"), "SELECT count(*) FROM conta WHERE saldo IS NULL"),
              "50");
    // The second call must throw and leave the first file as it was: its 51 rows are the start
    // record plus the 50 movements.
    EXPECT_THROW(store::LedgerGenerator::createAccount(folder.file("cc.mdb"), options), kit::DatabaseError);
    EXPECT_EQ(StoreFolder::text(folder.file("cc.mdb"), "SELECT count(*) FROM conta"), "51");
}

} // namespace
