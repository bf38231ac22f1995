#include "LedgerFixture.h"
#include "kit/data/DataSet.h"
#include "kit/data/Database.h"
#include "kit/data/DisplayFormat.h"
#include "kit/data/KeyedRows.h"
#include "kit/data/widgets/DataSetGrid.h"

#include <QCoreApplication>
#include <QDate>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

using kit::Currency;
using kit::Database;
using kit::DataSet;
using kit::KeyedRows;

namespace {

// More movements than the data set reads at first (a few hundred) and than it keeps in its cache
// (some tens of thousands), dated a few a day in ID order after the fixture's four.
constexpr int Added = 70000;
constexpr int Rows = Added + 4;

const QString Display = QStringLiteral("order by data DESC, ID DESC");

class DataSetLateRowsTest : public ::testing::Test
{
protected:
    DataSetLateRowsTest() : m_db(QStringLiteral("conta"))
    {
        m_db.setPath(m_fixture.file());
        m_db.exec(QStringLiteral(
                      "with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                      "insert into conta (data, iCategoria, iRubrica, descricao, receita, despesa, saldo) "
                      "select date('2001-01-01', '+' || (i / 7) || ' days'), 1 + i % 3, 1 + i % 4, "
                      "'movimento ' || (i % 9973), case when i % 5 = 0 then i * 100 end, (i % 7) * 10000, "
                      "i * 10 from n")
                      .arg(Added));
    }

    std::unique_ptr<DataSet> query(const QString& tail = Display)
    {
        auto set = std::make_unique<DataSet>(&m_db);
        set->setSql({QStringLiteral("select * from conta"), tail});
        set->open();
        return set;
    }

    // The same statement read whole at the open (a limit is never read by key): what every row
    // read late must match.
    QList<qint64> wholeIds(const QString& tail = Display)
    {
        auto set = query(tail + QStringLiteral(" limit 10000000"));
        return ids(*set);
    }

    static QList<qint64> ids(DataSet& set)
    {
        QList<qint64> values;
        const int id = set.fieldIndex(QStringLiteral("ID"));
        for (int row = 0; row < set.recordCount(); ++row)
            values << set.valueAt(row, id).toLongLong();
        return values;
    }

    static qint64 idAt(DataSet& set, int row)
    {
        return set.valueAt(row, set.fieldIndex(QStringLiteral("ID"))).toLongLong();
    }

    QVariant stored(qint64 id, const QString& field)
    {
        DataSet fresh(&m_db);
        fresh.setSql({QStringLiteral("select * from conta where ID = :id")});
        fresh.setParameter(QStringLiteral("id"), id);
        fresh.open();
        return fresh.recordCount() == 1 ? fresh.value(field) : QVariant(QStringLiteral("<no row>"));
    }

    LedgerFixture m_fixture;
    Database m_db;
};

} // namespace

// Orders through an index (keys close together) and without one (keys scattered), walked to the
// end and back: more rows than the cache holds.
TEST_F(DataSetLateRowsTest, RowsReadLateMatchTheRowsReadWhole)
{
    for (const QString& order :
         {Display, QStringLiteral("order by data ASC, ID ASC"), QStringLiteral("order by descricao, ID"),
          QStringLiteral("order by receita DESC, ID")}) {
        SCOPED_TRACE(order.toStdString());
        const QList<qint64> expected = wholeIds(order);
        auto set = query(order);
        ASSERT_EQ(set->recordCount(), Rows);
        for (int row : {0, 255, 256, 511, 512, 40000, Rows - 1})
            EXPECT_EQ(idAt(*set, row), expected[row]) << "row " << row;
        EXPECT_EQ(ids(*set), expected);
        EXPECT_EQ(idAt(*set, 3), expected[3]);
        EXPECT_EQ(set->valueAt(Rows - 1, set->fieldIndex(QStringLiteral("descricao"))).toString(),
                  stored(expected.last(), QStringLiteral("descricao")).toString());
    }
}

TEST_F(DataSetLateRowsTest, LastRowComesWithoutReadingTheRest)
{
    auto set = query();
    set->last();
    EXPECT_EQ(set->recNo(), Rows - 1);
    EXPECT_TRUE(set->eof());
    EXPECT_EQ(set->value(QStringLiteral("ID")).toLongLong(), 1);
    EXPECT_EQ(set->value(QStringLiteral("data")), QVariant(QDate(2000, 1, 1)));
    set->prior();
    EXPECT_EQ(set->recNo(), Rows - 2);
    set->first();
    EXPECT_EQ(set->value(QStringLiteral("ID")).toLongLong(), Rows);
}

// The edit goes to the row shown, which keeps its place in the list even when its date moves.
TEST_F(DataSetLateRowsTest, EditsARowNotReadAtFirst)
{
    auto set = query();
    set->moveTo(40000);
    const qint64 id = set->value(QStringLiteral("ID")).toLongLong();
    const qint64 below = idAt(*set, 40001);
    set->edit();
    set->setValue(QStringLiteral("descricao"), QStringLiteral("corrigido"));
    set->setValue(QStringLiteral("data"), QDate(1999, 12, 31));
    set->post();
    EXPECT_EQ(stored(id, QStringLiteral("descricao")).toString(), QStringLiteral("corrigido"));
    EXPECT_EQ(stored(id, QStringLiteral("data")), QVariant(QDate(1999, 12, 31)));
    EXPECT_EQ(idAt(*set, 40001), below);
    set->last();
    EXPECT_EQ(idAt(*set, 40000), id);
    EXPECT_EQ(set->value(QStringLiteral("ID")).toLongLong(), 1);
    EXPECT_EQ(set->recordCount(), Rows);
}

TEST_F(DataSetLateRowsTest, DeletesWhileScrolled)
{
    auto set = query();
    const QList<qint64> before = wholeIds();
    set->moveTo(50000);
    const qint64 id = set->value(QStringLiteral("ID")).toLongLong();
    set->remove();
    EXPECT_EQ(set->recordCount(), Rows - 1);
    EXPECT_EQ(set->recNo(), 50000);
    EXPECT_EQ(set->value(QStringLiteral("ID")).toLongLong(), before[50001]);
    EXPECT_EQ(stored(id, QStringLiteral("ID")).toString(), QStringLiteral("<no row>"));
    QList<qint64> expected = before;
    expected.removeAt(50000);
    EXPECT_EQ(ids(*set), expected);
}

// The store finds the match; its place must be the one a read of every row gives.
TEST_F(DataSetLateRowsTest, LocatesARowFarDown)
{
    auto whole = query(Display + QStringLiteral(" limit 10000000"));
    struct Case
    {
        const char* field;
        QVariant value;
        bool found;
    } cases[] = {
        {"ID", 10, true},
        {"ID", Rows + 5, false},
        {"descricao", QStringLiteral("movimento 3"), true},
        {"descricao", QStringLiteral("Movimento 3"), false},
        {"data", QDate(2001, 1, 2), true},
        {"despesa", QVariant::fromValue(Currency::fromWhole(6)), true},
        {"receita", QVariant::fromValue(Currency::fromUnits(500)), true},
        {"receita", QVariant(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        auto set = query();
        set->moveTo(7);
        whole->moveTo(7);
        EXPECT_EQ(whole->locate(QString::fromLatin1(c.field), c.value), c.found);
        EXPECT_EQ(set->locate(QString::fromLatin1(c.field), c.value), c.found);
        EXPECT_EQ(set->recNo(), whole->recNo());
        EXPECT_EQ(set->value(QStringLiteral("ID")), whole->value(QStringLiteral("ID")));
    }
    auto set = query();
    ASSERT_TRUE(set->locate(QStringLiteral("ID"), 10));
    EXPECT_GT(set->recNo(), Rows - 100);
}

// A locate goes to the first row shown that holds the value, as a read of every row does: rows
// keep their places and their set from the open, whatever the store's order or condition says now.
TEST_F(DataSetLateRowsTest, LocateFindsTheFirstRowShown)
{
    const QString found = QStringLiteral("movimento 12%");
    struct Case
    {
        const char* name;
        QString tail;
        // Changes the data set or the store after the open; gives the field and value to locate.
        std::function<std::pair<QString, QVariant>(DataSet&)> change;
    } cases[] = {
        {"a matching row moved in the store by an edit here", Display,
         [](DataSet& set) {
             const QVariant category = set.value(QStringLiteral("iCategoria"));
             set.edit();
             set.setValue(QStringLiteral("data"), QDate(1990, 1, 1));
             set.post();
             return std::pair{QStringLiteral("iCategoria"), category};
         }},
        {"a matching row the store gained elsewhere sorts first", Display,
         [this](DataSet&) {
             m_db.exec(QStringLiteral("insert into conta (data, iCategoria) values ('2099-01-01', 2)"));
             return std::pair{QStringLiteral("iCategoria"), QVariant(qlonglong(2))};
         }},
        {"a row saved here outside the search's condition",
         QStringLiteral("where descricao like :texto order by data DESC, ID DESC"),
         [](DataSet& set) {
             set.moveTo(300);
             set.insert();
             set.setValue(QStringLiteral("descricao"), QStringLiteral("outro"));
             set.post();
             return std::pair{QStringLiteral("ID"), set.value(QStringLiteral("ID"))};
         }},
        {"a row edited here out of the search's condition",
         QStringLiteral("where descricao like :texto order by data DESC, ID DESC"),
         [](DataSet& set) {
             set.moveTo(5);
             set.edit();
             set.setValue(QStringLiteral("descricao"), QStringLiteral("outro"));
             set.post();
             return std::pair{QStringLiteral("ID"), set.value(QStringLiteral("ID"))};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataSet set(&m_db);
        set.setSql({QStringLiteral("select * from conta"), c.tail});
        set.setParameter(QStringLiteral("texto"), found);
        set.open();
        ASSERT_GT(set.recordCount(), 300);
        const auto [field, value] = c.change(set);
        const int index = set.fieldIndex(field);
        int expected = -1;
        for (int row = 0; row < set.recordCount() && expected < 0; ++row)
            if (set.valueAt(row, index) == value)
                expected = row;
        ASSERT_GE(expected, 0);
        set.moveTo(set.recordCount() - 1);
        EXPECT_TRUE(set.locate(field, value));
        EXPECT_EQ(set.recNo(), expected);
    }
}

// The new row goes where the cursor is; once saved it has its key, and a refresh shows it in
// its sorted place.
TEST_F(DataSetLateRowsTest, SortsThenInserts)
{
    DataSet table(&m_db);
    table.setTable(QStringLiteral("conta"));
    table.setSort(QStringLiteral("ID"));
    table.open();
    table.setSort(QStringLiteral("descricao DESC, ID"));
    const QList<qint64> sorted = wholeIds(QStringLiteral("order by descricao DESC, ID"));
    ASSERT_EQ(ids(table), sorted);
    table.moveTo(30000);
    table.insert();
    table.setValue(QStringLiteral("descricao"), QStringLiteral("movimento 5000b"));
    table.setValue(QStringLiteral("data"), QDate(2020, 2, 2));
    table.post();
    const qint64 id = table.value(QStringLiteral("ID")).toLongLong();
    EXPECT_EQ(id, Rows + 1);
    EXPECT_EQ(table.recNo(), 30000);
    EXPECT_EQ(table.recordCount(), Rows + 1);
    EXPECT_EQ(idAt(table, 30001), sorted[30000]);
    EXPECT_EQ(idAt(table, Rows), sorted.last());
    EXPECT_EQ(stored(id, QStringLiteral("descricao")).toString(), QStringLiteral("movimento 5000b"));

    table.refresh();
    const QList<qint64> resorted = wholeIds(QStringLiteral("order by descricao DESC, ID"));
    EXPECT_EQ(table.recNo(), resorted.indexOf(id));
    EXPECT_EQ(table.value(QStringLiteral("ID")).toLongLong(), id);
}

// A row typed but not saved survives the cache starting again while the user scrolls.
TEST_F(DataSetLateRowsTest, UnsavedNewRowOutlivesAFullCache)
{
    auto set = query();
    set->moveTo(2);
    set->insert();
    set->setValue(QStringLiteral("descricao"), QStringLiteral("ainda por guardar"));
    const int id = set->fieldIndex(QStringLiteral("ID"));
    for (int row = Rows; row >= 3; --row)
        set->valueAt(row, id);
    EXPECT_EQ(set->state(), DataSet::State::Insert);
    EXPECT_EQ(set->value(QStringLiteral("descricao")).toString(), QStringLiteral("ainda por guardar"));
    set->post();
    EXPECT_EQ(stored(set->value(QStringLiteral("ID")).toLongLong(), QStringLiteral("descricao")).toString(),
              QStringLiteral("ainda por guardar"));
    EXPECT_EQ(idAt(*set, 3), Rows - 2);
}

// What was counted at the open stays the list: a row the store gained since stays out; one the
// store lost before it was read leaves the count, and views hear of it from the event loop.
TEST_F(DataSetLateRowsTest, KeepsTheRowsOfItsOpen)
{
    auto set = query();
    ASSERT_EQ(set->recordCount(), Rows);
    m_db.exec(QStringLiteral("insert into conta (data, descricao) values ('2099-01-01', 'depois')"));
    m_db.exec(QStringLiteral("delete from conta where ID = 20"));
    QSignalSpy reloaded(set.get(), &DataSet::reloaded);
    set->last();
    EXPECT_EQ(set->recordCount(), Rows - 1);
    EXPECT_EQ(set->value(QStringLiteral("ID")).toLongLong(), 1);
    EXPECT_EQ(idAt(*set, 0), Rows);
    QCoreApplication::processEvents();
    EXPECT_EQ(reloaded.count(), 1);
}

// A grid scrolled to the bottom asks for the last row it was told of, before it hears that the
// store lost rows of the open: that row is no longer there, and asking must not read past it.
TEST_F(DataSetLateRowsTest, AsksForTheLastRowAfterTheStoreLostRows)
{
    auto set = query();
    ASSERT_EQ(set->recordCount(), Rows);
    m_db.exec(QStringLiteral("delete from conta where ID in (20, 21)"));
    const int id = set->fieldIndex(QStringLiteral("ID"));
    EXPECT_FALSE(set->valueAt(Rows - 1, id).isValid());
    EXPECT_EQ(set->recordCount(), Rows - 2);
    EXPECT_EQ(set->valueAt(Rows - 3, id).toLongLong(), 1);
}

TEST_F(DataSetLateRowsTest, GridColumnsWidenForWiderRowsReadLater)
{
    m_db.exec(QStringLiteral("update conta set receita = 12345678901230000 where ID = 3"));
    auto set = query();
    kit::DataSetGrid grid;
    grid.setDataSet(set.get());
    grid.resize(800, 300);
    grid.fitColumn(QStringLiteral("receita"));
    const int column = set->fieldIndex(QStringLiteral("receita"));
    const int narrow = grid.columnWidth(column);
    ASSERT_TRUE(set->locate(QStringLiteral("ID"), 3));
    ASSERT_GT(set->recNo(), 256);
    grid.grab();
    QCoreApplication::processEvents();
    EXPECT_GT(grid.columnWidth(column), narrow);
    EXPECT_GE(grid.columnWidth(column),
              grid.cellWidth(kit::DisplayFormat::text(set->value(QStringLiteral("receita")),
                                                      DataSet::FieldType::Currency)));
}

TEST(KeyedRowsShape, OrderedReadsOfOneTableOnly)
{
    struct Case
    {
        const char* sql;
        const char* table; // nullptr: read whole
        const char* condition;
        const char* order;
    } cases[] = {
        {"select * from conta\norder by data DESC, ID DESC", "conta", "", "order by data DESC, ID DESC"},
        {"SELECT * FROM \"conta\" WHERE descricao like :texto escape '\\' ORDER BY data", "\"conta\"",
         "descricao like :texto escape '\\'", "ORDER BY data"},
        {"select * from conta where ID in (select ID from conta group by data) order by ID;", "conta",
         "ID in (select ID from conta group by data)", "order by ID"},
        {"select * from conta where descricao = 'order by limit' order by ID", "conta",
         "descricao = 'order by limit'", "order by ID"},
        {"select * from conta", nullptr, "", ""},
        {"select * from conta where ID > 3", nullptr, "", ""},
        {"select * from conta order by ID limit 10", nullptr, "", ""},
        {"select * from conta c order by c.ID", nullptr, "", ""},
        {"select * from conta, Flags order by conta.ID", nullptr, "", ""},
        {"select * from conta join Flags on Flags.ID = conta.ID order by conta.ID", nullptr, "", ""},
        {"select * from conta order by 2, ID", nullptr, "", ""},
        {"select ID, data from conta order by ID", nullptr, "", ""},
        {"select *, 1 from conta order by ID", nullptr, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        const auto shape = KeyedRows::shapeOf(QString::fromUtf8(c.sql));
        ASSERT_EQ(shape.has_value(), c.table != nullptr);
        if (!shape)
            continue;
        EXPECT_EQ(shape->table.toStdString(), c.table);
        EXPECT_EQ(shape->condition.toStdString(), c.condition);
        EXPECT_EQ(shape->order.toStdString(), c.order);
    }
}
