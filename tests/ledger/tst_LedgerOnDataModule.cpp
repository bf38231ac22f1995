/*
 * Runs ledger code against the data module over the delivered working copies from StorageSeed
 * instead of the ledger fixture's catalogue. ModuleFixture writes Data/cc.mdb and Data/classes.mdb
 * before it builds TDtMod over the folder, since the module opens those files. Movements go in
 * through the module's own connection. The tests cover the search statement with its escaped
 * pattern, the walk's refusal at the start record, and the movements page filling its category
 * combo from the catalogue.
 */
#include "kit/data/DataSet.h"
#include "kit/data/Database.h"
#include "ledger/BalanceWalk.h"
#include "ledger/MovementSearch.h"
#include "ledger/widgets/TfMovements.h"
#include "store/StorageSeed.h"
#include "store/TDtMod.h"
#include "support/DialogRecorder.h"
#include "support/TempFolder.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// A program folder with the delivered working copies and the data module over them.
struct ModuleFixture
{
    TempFolder folder;
    std::unique_ptr<TDtMod> module;

    ModuleFixture()
    {
        QDir(folder.path()).mkpath(QStringLiteral("Data"));
        store::StorageSeed::createPlainAccount(folder.file(QStringLiteral("Data/cc.mdb")));
        store::StorageSeed::createPlainCatalogue(folder.file(QStringLiteral("Data/classes.mdb")));
        module = std::make_unique<TDtMod>(folder.path());
    }
    // Amounts are passed as integer units and written as SQL literals. Every row gets category 1,
    // rubric 1 and zero despesa.
    void add(const QString& date, const QString& descricao, qint64 receitaUnits, qint64 saldoUnits = 0)
    {
        module->ADOConConta->exec(
            QStringLiteral("insert into conta (data, iCategoria, iRubrica, descricao, receita, "
                           "despesa, saldo) values ('%1', 1, 1, '%2', %3, 0, %4)")
                .arg(date, descricao)
                .arg(receitaUnits)
                .arg(saldoUnits));
    }
    // The query is closed before its statement and parameter change, then reopened. The result is
    // the number of rows found.
    int search(const QString& text)
    {
        kit::DataSet& query = *module->ADOqryConta;
        query.close();
        query.setSql(ledger::MovementSearch::statement());
        query.setParameter(QString::fromLatin1(ledger::MovementSearch::ParameterName),
                           ledger::MovementSearch::pattern(text));
        query.open();
        return query.recordCount();
    }
};

} // namespace

// ÁGUA and καφε must match across case outside ASCII. "[a-c]", "[" , "50%" and "_line" must match
// only the row that holds them literally, not "500" or "offxline". The quote goes in as a
// parameter and finds nothing.
TEST(LedgerOnDataModule, SearchIgnoresCaseInEveryAlphabetAndTakesWildcardsLiterally)
{
    ModuleFixture m;
    m.add("2024-01-01", QString::fromUtf8("Água e luz"), 0);
    m.add("2024-01-02", QString::fromUtf8("Ελληνικό ΚΑΦΕ"), 0);
    m.add("2024-01-03", QStringLiteral("Saldos [a-c] 50% off_line"), 0);
    m.add("2024-01-04", QStringLiteral("Saldos b 500 offxline"), 0);
    struct Case
    {
        const char* text;
        int found;
    };
    const Case cases[] = {
        {"ÁGUA", 1}, {"καφε", 1}, {"[a-c]", 1}, {"[", 1}, {"50%", 1}, {"_line", 1}, {"saldos", 2}, {"'", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m.search(QString::fromUtf8(c.text)), c.found) << c.text;
}

TEST(LedgerOnDataModule, WalkStopsAtTheStartRecordWithTheStoresRefusal)
{
    ModuleFixture m;
    // Dated before the start record, so when the walk sorts by date it meets the start record
    // right after this base row.
    m.add("1899-12-30", QStringLiteral("Antes do início"), 10000, 10000); // dated before the start record
    m.add("2024-01-01", QStringLiteral("Depois"), 20000);
    m.module->ADOqryConta->setSql({QStringLiteral("select * from conta")});
    m.module->ADOqryConta->open();
    DialogRecorder boxes;
    ledger::BalanceWalk walk(*m.module->ADOqryConta, *m.module->ADOConConta);
    // Mark 3 makes ID 2, the early row, the base. The first row walked is the start record, so the
    // walk stops before writing anything.
    const auto result = walk.run(3); // base: the movement before the start record
    ASSERT_TRUE(result.refusal.has_value());
    EXPECT_EQ(result.refusal->caption(), QString::fromUtf8("Atenção"));
    EXPECT_EQ(
        result.refusal->text(),
        QString::fromUtf8("Este é o registo de início da conta.\n\nNão pode ser eliminado nem alterado!"));
    // The DialogRecorder counts message boxes. The walk must return its refusal rather than show
    // it.
    EXPECT_EQ(boxes.count(), 0) << "the page shows the refusal, not the walk";
    EXPECT_EQ(result.written, 0);
}

TEST(LedgerOnDataModule, PageShowsNamesFromTheCatalogue)
{
    ModuleFixture m;
    m.add("2024-01-01", QStringLiteral("Pão"), 0);
    DialogRecorder boxes;
    ledger::TfMovements page(*m.module);
    page.show();
    // Two rows: the one the plain account already holds plus the one added here.
    EXPECT_EQ(m.module->ADOqryConta->recordCount(), 2);
    EXPECT_FALSE(m.module->ADOqryConta->value(QStringLiteral("categoria")).toString().isEmpty());
    auto* categoria = page.findChild<QComboBox*>(QStringLiteral("JvDBLookupComboCat"));
    EXPECT_EQ(categoria->count(), 13);
    // The combo's selection must follow the current row's category name as read from the
    // catalogue.
    EXPECT_EQ(categoria->currentText(), m.module->ADOqryConta->value(QStringLiteral("categoria")).toString());
}
