/*
 * Exercises kit::DataSet against a ledger fixture database. The tests cover typed field reads,
 * navigation and locate, lookup fields, master-detail links, the edit, insert, post, cancel and
 * remove cycle with its signals, guards and read-only refusals, bound parameters and execSql. Each
 * test builds its sets over the fixture's four conta rows. The helper stored() reads the database
 * through a separate set, so a check sees what was written rather than what the set under test
 * holds. Expected values, such as the row order 4, 3, 2, 1, follow from the fixture's data and the
 * order clause given.
 */
#include "LedgerFixture.h"
#include "kit/app/RefusalError.h"
#include "kit/data/DataSet.h"
#include "kit/data/Database.h"
#include "kit/data/DatabaseError.h"

#include <QDateTime>
#include <QSignalSpy>
#include <gtest/gtest.h>

using kit::Currency;
using kit::Database;
using kit::DatabaseError;
using kit::DataSet;
using kit::RefusalError;

namespace {

// Newest date first; the ID tie-break puts rows on the same day, such as IDs 2 and 3, in a fixed
// order.
const QString ByDisplayOrder = QStringLiteral("order by data DESC, ID DESC");

class DataSetTest : public ::testing::Test
{
protected:
    // m_fixture is declared before m_db, so it already exists when its file path is handed to the
    // database here.
    DataSetTest() : m_db(QStringLiteral("conta")) { m_db.setPath(m_fixture.file()); }

    // The shared account query as the pages use it: every movement, with its two names.
    std::unique_ptr<DataSet> accountQuery(const QString& order = ByDisplayOrder)
    {
        auto query = std::make_unique<DataSet>(&m_db);
        // The order clause is a separate part of the statement, which lets accountQuery take a
        // different one per test.
        query->setSql({QStringLiteral("select * from conta"), order});
        // Each lookup adds a computed field that maps a key column to a name in another table, cut
        // to 20 characters.
        query->addLookupField(QStringLiteral("categoria"), QStringLiteral("iCategoria"), &m_db,
                              QStringLiteral("Categorias"), QStringLiteral("PK"), QStringLiteral("Categoria"),
                              20);
        query->addLookupField(QStringLiteral("rubrica"), QStringLiteral("iRubrica"), &m_db,
                              QStringLiteral("Rubricas"), QStringLiteral("PK"), QStringLiteral("Rubrica"),
                              20);
        return query;
    }

    std::unique_ptr<DataSet> table(const QString& name, const QString& sort,
                                   const QString& key = QStringLiteral("ID"))
    {
        auto set = std::make_unique<DataSet>(&m_db);
        // Table mode names the table and sort directly instead of an SQL text. The key field names
        // the column that identifies rows, PK for the lookup tables.
        set->setTable(name);
        set->setSort(sort);
        set->setKeyField(key);
        set->open();
        return set;
    }

    // What the store holds now, read by a fresh data set.
    QVariant stored(qint64 id, const QString& field)
    {
        DataSet fresh(&m_db);
        fresh.setSql({QStringLiteral("select * from conta where ID = :id")});
        fresh.setParameter(QStringLiteral("id"), id);
        fresh.open();
        // A missing row yields a marker string rather than a null, so a test can tell a deleted
        // row from a stored null.
        return fresh.recordCount() == 1 ? fresh.value(field) : QVariant(QStringLiteral("<no row>"));
    }

    QStringList column(DataSet& set, const QString& field)
    {
        QStringList values;
        // This walk collects the last row too: eof only becomes true after last() or after a
        // next() that cannot move, not when next() arrives on the last row.
        for (set.first(); !set.eof(); set.next())
            values << set.value(field).toString();
        return values;
    }

    LedgerFixture m_fixture;
    Database m_db;
};

} // namespace

TEST_F(DataSetTest, ReadsTypedValuesInStatementOrder)
{
    auto query = accountQuery();
    query->open();
    ASSERT_EQ(query->recordCount(), 4);
    // IDs 4 to 1 come from the descending date-then-ID order. Field names list the table's columns
    // in statement order, then the lookups in the order they were added.
    EXPECT_EQ(column(*query, QStringLiteral("ID")), (QStringList{"4", "3", "2", "1"}));
    EXPECT_EQ(query->fieldNames(), (QStringList{"ID", "data", "iCategoria", "iRubrica", "descricao",
                                                "receita", "despesa", "saldo", "categoria", "rubrica"}));
    EXPECT_EQ(query->fieldType(QStringLiteral("receita")), DataSet::FieldType::Currency);
    EXPECT_EQ(query->fieldType(QStringLiteral("data")), DataSet::FieldType::Date);
    EXPECT_EQ(query->fieldType(QStringLiteral("iRubrica")), DataSet::FieldType::Integer);
    // Text fields report their declared size, and lookups report the 20 given when they were
    // added.
    EXPECT_EQ(query->fieldSize(QStringLiteral("descricao")), 100);
    EXPECT_EQ(query->fieldSize(QStringLiteral("rubrica")), 20);

    ASSERT_TRUE(query->locate(QStringLiteral("ID"), 3));
    EXPECT_EQ(query->value(QStringLiteral("data")), QVariant(QDateTime(QDate(2024, 3, 5), QTime(10, 30))));
    EXPECT_EQ(query->currency(QStringLiteral("despesa")), Currency::fromUnits(125000));
    EXPECT_EQ(query->value(QStringLiteral("descricao")).toString(), QStringLiteral("O'Brien 50% off"));
    ASSERT_TRUE(query->locate(QStringLiteral("ID"), 2));
    EXPECT_EQ(query->value(QStringLiteral("data")), QVariant(QDate(2024, 3, 5)));
    // A null currency is null through isNull, yet reads as a zero Currency through currency().
    EXPECT_TRUE(query->isNull(QStringLiteral("receita")));
    EXPECT_EQ(query->currency(QStringLiteral("receita")), Currency());
    EXPECT_EQ(query->value(QStringLiteral("despesa")).value<Currency>(), Currency::fromWhole(450));

    auto flags = table(QStringLiteral("Flags"), QStringLiteral("ID"));
    EXPECT_EQ(flags->value(QStringLiteral("done")), QVariant(true));
    EXPECT_EQ(flags->fieldSize(QStringLiteral("note")), 0);
    flags->next();
    EXPECT_EQ(flags->value(QStringLiteral("done")), QVariant(false));
    EXPECT_TRUE(flags->isNull(QStringLiteral("note")));
}

TEST_F(DataSetTest, NavigatesAndLocates)
{
    auto query = accountQuery();
    query->open();
    EXPECT_TRUE(query->bof());
    EXPECT_FALSE(query->eof());
    EXPECT_EQ(query->recNo(), 0);
    // prior() on the first row and next() on the last keep the position rather than moving off the
    // set.
    query->prior();
    EXPECT_EQ(query->recNo(), 0);
    EXPECT_TRUE(query->bof());
    query->last();
    EXPECT_EQ(query->recNo(), 3);
    EXPECT_TRUE(query->eof());
    query->next();
    EXPECT_EQ(query->recNo(), 3);
    query->prior();
    EXPECT_EQ(query->recNo(), 2);
    EXPECT_FALSE(query->bof() || query->eof());

    struct Case
    {
        const char* field;
        QVariant value;
        int row; // -1: not found, position kept
    } cases[] = {
        {"descricao", QStringLiteral("Consulta"), 2},
        {"descricao", QStringLiteral("consulta"), -1},
        {"descricao", QStringLiteral("Consulta "), -1},
        {"iCategoria", 2, 0},
        {"despesa", QVariant::fromValue(Currency::fromUnits(125000)), 1},
        {"data", QDate(2000, 1, 1), 3},
        {"rubrica", QStringLiteral("Outros"), 0},
        {"ID", 42, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        query->moveTo(1);
        EXPECT_EQ(query->locate(QString::fromLatin1(c.field), c.value), c.row >= 0);
        EXPECT_EQ(query->recNo(), c.row >= 0 ? c.row : 1);
    }
    // An unknown field name throws instead of returning false.
    EXPECT_THROW(query->locate(QStringLiteral("nothing"), 1), DatabaseError);
}

TEST_F(DataSetTest, LookupsCutNamesAndLeaveUnknownKeysEmpty)
{
    auto query = accountQuery(QStringLiteral("order by ID"));
    query->open();
    // In ID order, "Alimentação" with and without a trailing blank are distinct names. ID 3's
    // rubric key matches nothing, so it reads as empty.
    EXPECT_EQ(column(*query, QStringLiteral("categoria")),
              (QStringList{"Alimentação ", "Saúde", "Alimentação ", "Alimentação"}));
    EXPECT_EQ(column(*query, QStringLiteral("rubrica")),
              (QStringList{"Supermercado", "Doctor's appointment", "", "Outros"}));
}

TEST_F(DataSetTest, LookupsFollowPostsToTheirSourceAndIgnoreMasterLinks)
{
    auto query = accountQuery(QStringLiteral("order by ID"));
    query->open();
    auto categorias = table(QStringLiteral("Categorias"), QStringLiteral("PK"), QStringLiteral("PK"));
    auto rubricas = table(QStringLiteral("Rubricas"), QStringLiteral("Categoria"), QStringLiteral("PK"));
    // The master link filters only rubricas. The query's lookup still resolves every key, so row 0
    // keeps its Supermercado rubric while categorias sits on Saúde.
    rubricas->setMasterLink(categorias.get(), QStringLiteral("Categoria"), QStringLiteral("Categoria"));
    ASSERT_TRUE(categorias->locate(QStringLiteral("Categoria"), QStringLiteral("Saúde")));
    query->moveTo(0);
    EXPECT_EQ(query->value(QStringLiteral("rubrica")).toString(), QStringLiteral("Supermercado"));

    QSignalSpy reloads(query.get(), &DataSet::reloaded);
    ASSERT_TRUE(rubricas->locate(QStringLiteral("PK"), 3));
    rubricas->edit();
    rubricas->setValue(QStringLiteral("Rubrica"), QStringLiteral("Consultas médicas e exames"));
    // Posting to the looked-up table makes the query reload and emit reloaded; the new name then
    // shows cut to 20 characters.
    rubricas->post();
    EXPECT_GE(reloads.count(), 1);
    query->moveTo(1);
    EXPECT_EQ(query->value(QStringLiteral("rubrica")).toString(), QStringLiteral("Consultas médicas e "));

    // A rewrite that bypasses data sets is picked up on request.
    m_db.exec(QStringLiteral("update Categorias set Categoria = 'Food' where PK = 1"));
    // A write through the Database itself does not reach the cached names: the current row and row
    // 0 both keep the old name until invalidateLookups.
    EXPECT_EQ(query->value(QStringLiteral("categoria")).toString(), QStringLiteral("Saúde"));
    query->moveTo(0);
    EXPECT_EQ(query->value(QStringLiteral("categoria")).toString(), QStringLiteral("Alimentação "));
    query->invalidateLookups();
    EXPECT_EQ(query->value(QStringLiteral("categoria")).toString(), QStringLiteral("Food"));
}

TEST_F(DataSetTest, MasterLinkMatchesWholeNamesIncludingTrailingBlank)
{
    auto categorias = table(QStringLiteral("Categorias"), QStringLiteral("PK"), QStringLiteral("PK"));
    auto rubricas = table(QStringLiteral("Rubricas"), QStringLiteral("Categoria"), QStringLiteral("PK"));
    QSignalSpy reloads(rubricas.get(), &DataSet::reloaded);
    // Each master move refilters the detail, and the spy must see at least three reloads across
    // the three locates.
    rubricas->setMasterLink(categorias.get(), QStringLiteral("Categoria"), QStringLiteral("Categoria"));

    const struct
    {
        const char* category;
        QStringList rubrics;
    } cases[] = {
        {"Alimentação ", {"Supermercado", "Restaurantes"}},
        {"Alimentação", {"Outros"}},
        {"Saúde", {"Doctor's appointments"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        ASSERT_TRUE(categorias->locate(QStringLiteral("Categoria"), QString::fromUtf8(c.category)));
        EXPECT_EQ(column(*rubricas, QStringLiteral("Rubrica")), c.rubrics);
    }
    EXPECT_GE(reloads.count(), 3);

    // A new detail row belongs to the master's current row.
    ASSERT_TRUE(categorias->locate(QStringLiteral("PK"), 1));
    rubricas->insert();
    rubricas->setValue(QStringLiteral("Rubrica"), QStringLiteral("Padaria"));
    // Post fills the link field from the master's current row, so the new rubric belongs to PK 1
    // and the filtered count goes from two to three.
    rubricas->post();
    EXPECT_EQ(rubricas->value(QStringLiteral("Categoria")).toString(), QStringLiteral("Alimentação "));
    EXPECT_EQ(rubricas->recordCount(), 3);

    rubricas->clearMasterLink();
    // Without the link, all five rubrics show: the fixture's four plus the one just posted.
    EXPECT_EQ(rubricas->recordCount(), 5);
}

TEST_F(DataSetTest, EditPostWritesOnlyThatRowAndCancelDropsChanges)
{
    auto query = accountQuery();
    query->open();
    ASSERT_TRUE(query->locate(QStringLiteral("ID"), 2));
    // The spies start after locate, so they count only the edit cycle: one rowChanged for the post
    // and two stateChanged, into Edit and back to Browse.
    QSignalSpy states(query.get(), &DataSet::stateChanged);
    QSignalSpy rows(query.get(), &DataSet::rowChanged);

    query->edit();
    EXPECT_EQ(query->state(), DataSet::State::Edit);
    query->setValue(QStringLiteral("descricao"), QStringLiteral("Consulta de rotina"));
    // Currency fields accept text and parse it as an amount: "12,5" becomes 125000 units.
    query->setValue(QStringLiteral("receita"), QStringLiteral("12,5"));
    query->setValue(QStringLiteral("data"), QDateTime(QDate(2024, 3, 6), QTime(9, 0)));
    query->setValue(QStringLiteral("iRubrica"), 1);
    // Changing the key updates its lookup field at once, before any post, while the store still
    // holds the old description.
    EXPECT_EQ(query->value(QStringLiteral("rubrica")).toString(), QStringLiteral("Supermercado"));
    EXPECT_EQ(stored(2, QStringLiteral("descricao")).toString(), QStringLiteral("Consulta"));
    query->post();
    EXPECT_EQ(query->state(), DataSet::State::Browse);
    EXPECT_EQ(rows.count(), 1);
    EXPECT_EQ(states.count(), 2);
    EXPECT_EQ(stored(2, QStringLiteral("descricao")).toString(), QStringLiteral("Consulta de rotina"));
    EXPECT_EQ(stored(2, QStringLiteral("receita")).value<Currency>(), Currency::fromUnits(125000));
    EXPECT_EQ(stored(2, QStringLiteral("data")), QVariant(QDateTime(QDate(2024, 3, 6), QTime(9, 0))));
    EXPECT_EQ(stored(2, QStringLiteral("despesa")).value<Currency>(), Currency::fromWhole(450));
    // Only row 2 is written: its untouched despesa stays 450, and row 3 keeps its text.
    EXPECT_EQ(stored(3, QStringLiteral("descricao")).toString(), QStringLiteral("O'Brien 50% off"));
    EXPECT_EQ(query->value(QStringLiteral("descricao")).toString(), QStringLiteral("Consulta de rotina"));

    query->edit();
    query->setValue(QStringLiteral("descricao"), QStringLiteral("discarded"));
    query->cancel();
    EXPECT_EQ(query->value(QStringLiteral("descricao")).toString(), QStringLiteral("Consulta de rotina"));
    EXPECT_EQ(stored(2, QStringLiteral("descricao")).toString(), QStringLiteral("Consulta de rotina"));

    // Moving away writes a pending edit, as leaving a row does.
    query->edit();
    query->setValue(QStringLiteral("despesa"), QVariant::fromValue(Currency::fromWhole(7)));
    query->next();
    EXPECT_EQ(query->state(), DataSet::State::Browse);
    EXPECT_EQ(stored(2, QStringLiteral("despesa")).value<Currency>(), Currency::fromWhole(7));
}

TEST_F(DataSetTest, InsertReadsBackKeyAndDefaultsAndRemoveDeletes)
{
    auto query = accountQuery();
    query->open();
    query->moveTo(1);
    QSignalSpy inserted(query.get(), &DataSet::rowInserted);
    query->insert();
    EXPECT_EQ(query->state(), DataSet::State::Insert);
    // Insert puts a blank row at the cursor, so the set grows to five while recNo stays 1.
    EXPECT_EQ(query->recNo(), 1);
    EXPECT_EQ(query->recordCount(), 5);
    query->setValue(QStringLiteral("data"), QDate(2024, 5, 1));
    query->setValue(QStringLiteral("iCategoria"), 3);
    query->setValue(QStringLiteral("descricao"), QStringLiteral("Farmácia"));
    query->setValue(QStringLiteral("despesa"), QVariant::fromValue(Currency::fromUnits(99999)));
    query->post();
    EXPECT_EQ(inserted.count(), 1);
    // Post reads the new row back: ID 5 from the store, saldo's stored value, and the lookup name
    // for iCategoria 3.
    EXPECT_EQ(query->value(QStringLiteral("ID")).toInt(), 5);
    EXPECT_EQ(query->value(QStringLiteral("saldo")).value<Currency>(), Currency());
    EXPECT_EQ(query->value(QStringLiteral("categoria")).toString(), QStringLiteral("Saúde"));
    EXPECT_EQ(stored(5, QStringLiteral("descricao")).toString(), QStringLiteral("Farmácia"));
    EXPECT_EQ(stored(5, QStringLiteral("data")), QVariant(QDate(2024, 5, 1)));

    // The movement that was at row 1 is now below the new one: editing it writes it, not the row
    // that held its old position.
    query->moveTo(2);
    ASSERT_EQ(query->value(QStringLiteral("ID")).toInt(), 3);
    query->edit();
    query->setValue(QStringLiteral("descricao"), QStringLiteral("O'Brien 60% off"));
    query->post();
    EXPECT_EQ(stored(3, QStringLiteral("descricao")).toString(), QStringLiteral("O'Brien 60% off"));
    EXPECT_EQ(stored(2, QStringLiteral("descricao")).toString(), QStringLiteral("Consulta"));
    query->moveTo(1);

    query->insert();
    // Cancelling an insert drops the blank row, leaving ID 5 on row 1 again.
    query->cancel();
    EXPECT_EQ(query->recordCount(), 5);
    EXPECT_EQ(query->value(QStringLiteral("ID")).toInt(), 5);

    QSignalSpy removed(query.get(), &DataSet::rowRemoved);
    // remove deletes the current row, ID 5, from both the store and the list, and leaves ID 3
    // alone.
    query->remove();
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(query->recordCount(), 4);
    EXPECT_EQ(stored(5, QStringLiteral("ID")).toString(), QStringLiteral("<no row>"));
    EXPECT_EQ(stored(3, QStringLiteral("ID")).toInt(), 3);

    // A deleted ID is never given again.
    query->insert();
    // Even an insert with no field set posts and receives a key.
    query->post();
    EXPECT_EQ(query->value(QStringLiteral("ID")).toInt(), 6);
}

TEST_F(DataSetTest, InsertIntoAnEmptyResult)
{
    auto query = accountQuery();
    query->setSql({QStringLiteral("select * from conta where descricao = :text")});
    query->setParameter(QStringLiteral("text"), QStringLiteral("nothing like this"));
    query->open();
    // An empty result sits on row -1, with bof and eof both true and every value null. edit needs
    // a current row and throws, while insert works.
    EXPECT_EQ(query->recNo(), -1);
    EXPECT_TRUE(query->eof() && query->bof());
    EXPECT_TRUE(query->value(QStringLiteral("descricao")).isNull());
    EXPECT_THROW(query->edit(), DatabaseError);
    query->insert();
    query->setValue(QStringLiteral("descricao"), QStringLiteral("first of a kind"));
    query->post();
    EXPECT_EQ(query->recordCount(), 1);
    EXPECT_EQ(stored(5, QStringLiteral("descricao")).toString(), QStringLiteral("first of a kind"));
}

TEST_F(DataSetTest, GuardRefusalLeavesRowInBrowse)
{
    auto query = accountQuery();
    // The beforeEdit hook runs before the state changes. Its throw leaves the set in Browse with
    // no stateChanged signal, so setValue, which needs an edit, throws as well.
    query->setBeforeEdit([](DataSet& set) {
        if (set.value(QStringLiteral("ID")).toInt() == 1)
            throw RefusalError(QStringLiteral("Atenção"), QStringLiteral("start record"));
    });
    query->open();
    // The display order puts ID 1, the guarded row, last.
    query->last();
    QSignalSpy states(query.get(), &DataSet::stateChanged);
    EXPECT_THROW(query->edit(), RefusalError);
    EXPECT_EQ(query->state(), DataSet::State::Browse);
    EXPECT_EQ(states.count(), 0);
    EXPECT_THROW(query->setValue(QStringLiteral("descricao"), QStringLiteral("x")), DatabaseError);
    EXPECT_EQ(stored(1, QStringLiteral("descricao")).toString(), QStringLiteral("Início"));
    query->prior();
    query->edit();
    EXPECT_EQ(query->state(), DataSet::State::Edit);
}

TEST_F(DataSetTest, ReadOnlySetsRefuseEveryChange)
{
    auto query = accountQuery();
    query->setReadOnly(true);
    query->open();
    // Each change is refused with DatabaseError, and neither the row count nor the state moves.
    EXPECT_THROW(query->edit(), DatabaseError);
    EXPECT_THROW(query->insert(), DatabaseError);
    EXPECT_THROW(query->remove(), DatabaseError);
    EXPECT_EQ(query->recordCount(), 4);
    EXPECT_EQ(query->state(), DataSet::State::Browse);
}

TEST_F(DataSetTest, TextLongerThanItsFieldIsRefusedClearly)
{
    auto query = accountQuery();
    query->open();
    query->edit();
    // Size counts characters, so 100 ç's fit even though each takes two bytes in UTF-8.
    const QString hundred(100, QChar(u'ç'));
    query->setValue(QStringLiteral("descricao"), hundred);
    try {
        query->setValue(QStringLiteral("descricao"), hundred + QLatin1Char('x'));
        FAIL() << "accepted 101 characters";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("at most 100 characters")))
            << e.what();
    }
    // A refused setValue leaves the field as it was. Text that is not an amount, and any write to
    // a lookup field, are refused the same way.
    EXPECT_EQ(query->value(QStringLiteral("descricao")).toString(), hundred);
    EXPECT_THROW(query->setValue(QStringLiteral("receita"), QStringLiteral("12 euros")), DatabaseError);
    EXPECT_THROW(query->setValue(QStringLiteral("categoria"), QStringLiteral("x")), DatabaseError);
    query->post();
    EXPECT_EQ(stored(4, QStringLiteral("descricao")).toString(), hundred);
}

TEST_F(DataSetTest, RequiredFieldsMustBeInTheResult)
{
    const QStringList all{"ID", "data", "iCategoria", "iRubrica", "descricao", "receita", "despesa", "saldo"};
    auto query = accountQuery();
    // Required fields are checked at open. The exception names a missing one, iCategoria here, and
    // the set stays inactive until it gets a statement that has them all.
    query->setRequiredFields(all);
    query->setSql({QStringLiteral("select ID, data, descricao from conta")});
    try {
        query->open();
        FAIL() << "opened without the required fields";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("iCategoria"))) << e.what();
    }
    EXPECT_FALSE(query->isActive());
    query->setSql({QStringLiteral("select * from conta")});
    query->open();
    EXPECT_EQ(query->recordCount(), 4);
}

TEST_F(DataSetTest, ParametersAreBoundNeverSpliced)
{
    struct Case
    {
        const char* where;
        const char* name;
        QVariant value;
        QStringList ids;
    } cases[] = {
        {"descricao = :t", "t", QStringLiteral("O'Brien 50% off"), {"3"}},
        {"descricao like :t", "t", QStringLiteral("%'%"), {"3"}},
        {"descricao like :t", "t", QStringLiteral("%50%"), {"3"}},
        {"descricao = :t", "t", QStringLiteral("x' or '1'='1"), {}},
        {"data >= :d", "d", QDate(2024, 3, 5), {"2", "3", "4"}},
        {"data > :d", "d", QDateTime(QDate(2024, 3, 5), QTime(10, 0)), {"3", "4"}},
        {"despesa = :v", "v", QVariant::fromValue(Currency::fromWhole(450)), {"2"}},
        {"iCategoria = :myCat", "myCat", 1, {"1", "3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        DataSet query(&m_db);
        query.setSql({QStringLiteral("select * from conta"),
                      QStringLiteral("where ") + QString::fromLatin1(c.where),
                      QStringLiteral("order by ID")});
        query.setParameter(QString::fromLatin1(c.name), c.value);
        query.open();
        EXPECT_EQ(column(query, QStringLiteral("ID")), c.ids);
    }
    DataSet unbound(&m_db);
    unbound.setSql({QStringLiteral("select * from conta where ID = :missing")});
    // A placeholder with no value bound makes open throw.
    EXPECT_THROW(unbound.open(), DatabaseError);
}

TEST_F(DataSetTest, ExecSqlRunsParameterisedStatements)
{
    DataSet command(&m_db);
    command.setSql({QStringLiteral(
        " Insert into conta (  data,  descricao,  receita) Values(:data,  :descricao,  :receita) ")});
    command.setParameter(QStringLiteral("data"), QDate(2024, 6, 1));
    command.setParameter(QStringLiteral("descricao"), QStringLiteral("D'Ávila; drop table conta;"));
    command.setParameter(QStringLiteral("receita"), QVariant::fromValue(Currency::fromUnits(1)));
    // execSql returns the affected row count: 1 for the insert, and 3 for the delete of IDs 3, 4
    // and 5.
    EXPECT_EQ(command.execSql(), 1);
    EXPECT_EQ(stored(5, QStringLiteral("descricao")).toString(),
              QStringLiteral("D'Ávila; drop table conta;"));
    EXPECT_EQ(stored(5, QStringLiteral("receita")).value<Currency>(), Currency::fromUnits(1));
    command.setSql({QStringLiteral("delete from conta where ID > :id")});
    // clearParameters drops the old bindings, so only :id is bound for the delete.
    command.clearParameters();
    command.setParameter(QStringLiteral("id"), 2);
    EXPECT_EQ(command.execSql(), 3);
}

TEST_F(DataSetTest, TableModeSortsAndReordersWhenOpen)
{
    auto rubricas = table(QStringLiteral("Rubricas"), QStringLiteral("PK"), QStringLiteral("PK"));
    EXPECT_EQ(column(*rubricas, QStringLiteral("PK")), (QStringList{"1", "2", "3", "4"}));
    // Changing the sort of an open table-mode set reorders it at once, without reopening.
    rubricas->setSort(QStringLiteral("Rubrica DESC"));
    EXPECT_EQ(column(*rubricas, QStringLiteral("Rubrica")),
              (QStringList{"Supermercado", "Restaurantes", "Outros", "Doctor's appointments"}));
    EXPECT_EQ(rubricas->tableName(), QStringLiteral("Rubricas"));
    DataSet query(&m_db);
    query.setSql({QStringLiteral("select * from conta where ID > 1")});
    // A query set reports the table named after from as its tableName.
    EXPECT_EQ(query.tableName(), QStringLiteral("conta"));
}

TEST_F(DataSetTest, ExpressionsTakeTheTypeOfTheirValues)
{
    DataSet totals(&m_db);
    totals.setSql(
        {QStringLiteral("select count(*) as n, sum(despesa) as total, max(descricao) as last from conta")});
    totals.open();
    EXPECT_EQ(totals.fieldType(QStringLiteral("n")), DataSet::FieldType::Integer);
    EXPECT_EQ(totals.value(QStringLiteral("n")).toInt(), 4);
    EXPECT_EQ(totals.currency(QStringLiteral("total")), Currency::fromUnits(4625000));
    EXPECT_EQ(totals.value(QStringLiteral("last")).toString(), QStringLiteral("Salário"));
}

TEST_F(DataSetTest, UnreadableStoredDatesReadAsEmptyAndSurviveOtherEdits)
{
    // Stored text that is not a valid date, such as 30 February, reads as null. Posting an edit to
    // another field must not rewrite the data column, so the raw cast still shows both texts.
    m_db.exec(QStringLiteral("update conta set data = '2024-02-30' where ID = 2"));
    m_db.exec(QStringLiteral("update conta set data = 'amanhã' where ID = 3"));
    auto query = accountQuery(QStringLiteral("order by ID"));
    query->open();
    query->moveTo(1);
    EXPECT_TRUE(query->isNull(QStringLiteral("data")));
    query->edit();
    query->setValue(QStringLiteral("descricao"), QStringLiteral("changed"));
    query->post();
    DataSet raw(&m_db);
    raw.setSql({QStringLiteral("select cast(data as text) as t from conta where ID in (2, 3) order by ID")});
    raw.open();
    EXPECT_EQ(column(raw, QStringLiteral("t")), (QStringList{"2024-02-30", "amanhã"}));
}

TEST_F(DataSetTest, SavingARowDeletedMeanwhileIsAnErrorThatKeepsTheEdit)
{
    auto query = accountQuery(QStringLiteral("order by ID"));
    query->open();
    query->moveTo(2);
    query->edit();
    query->setValue(QStringLiteral("descricao"), QStringLiteral("typed by the user"));
    // The row vanishes behind the set's back, so post finds nothing to update. It throws and keeps
    // the set in Edit with the user's text.
    m_db.exec(QStringLiteral("delete from conta where ID = 3"));
    EXPECT_THROW(query->post(), DatabaseError);
    EXPECT_EQ(query->state(), DataSet::State::Edit);
    EXPECT_EQ(query->value(QStringLiteral("descricao")).toString(), QStringLiteral("typed by the user"));
}

// The key names the row a later save goes to: a snapshot that took a key the store never got
// would send the next change of that row to another movement.
TEST_F(DataSetTest, TheKeyOfAnEditedRowCannotBeChanged)
{
    auto query = accountQuery(QStringLiteral("order by ID"));
    query->open();
    ASSERT_TRUE(query->locate(QStringLiteral("ID"), 2));
    query->edit();
    // setValue on the key throws. Both later posts still land on ID 2, and row 3 keeps its text.
    EXPECT_THROW(query->setValue(QStringLiteral("id"), 3), DatabaseError);
    query->setValue(QStringLiteral("descricao"), QStringLiteral("first change"));
    query->post();
    EXPECT_EQ(query->value(QStringLiteral("ID")).toLongLong(), 2);

    query->edit();
    query->setValue(QStringLiteral("descricao"), QStringLiteral("second change"));
    query->post();
    EXPECT_EQ(stored(2, QStringLiteral("descricao")).toString(), QStringLiteral("second change"));
    EXPECT_EQ(stored(3, QStringLiteral("descricao")).toString(), QStringLiteral("O'Brien 50% off"));
}
