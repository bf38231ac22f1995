#include "kit/data/DatabaseError.h"
#include "store/Schema.h"
#include "store/StoreFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(Schema, TablesHaveTheColumnsAndTypesOfBothDatabases)
{
    StoreFolder folder(0);
    const struct
    {
        bool account;
        const char* table;
        const char* columns; // name:type pairs in column order
    } tables[] = {
        {true, "conta",
         "ID:INTEGER data:DATETIME iCategoria:SMALLINT iRubrica:SMALLINT descricao:VARCHAR(100) "
         "receita:CURRENCY "
         "despesa:CURRENCY saldo:CURRENCY"},
        {true, "ProcuraTexto", "ID:INTEGER descricao:VARCHAR(50)"},
        {false, "Categorias", "PK:INTEGER Categoria:VARCHAR(255)"},
        {false, "Rubricas", "PK:INTEGER Categoria:VARCHAR(255) Rubrica:VARCHAR(255)"},
        {false, "Categories", "PK:INTEGER Category:TEXT"},
        {false, "Items", "PK:INTEGER Category:TEXT Item:TEXT"},
        {false, "TreeCategorias", "ID:INTEGER Node:SMALLINT Categoria:VARCHAR(255) isCategoria:BOOLEAN"},
        {false, "TreeRubricas",
         "ID:INTEGER Node:SMALLINT Rubrica:VARCHAR(255) isCategoria:BOOLEAN isRubrica:BOOLEAN"},
    };
    // group_concat joins each column as name:type in declared order, so the comparison also
    // catches columns that were reordered or retyped.
    for (const auto& t : tables) {
        const QString file = t.account ? folder.account() : folder.catalogue();
        const QString columns = StoreFolder::text(
            file, QStringLiteral("SELECT group_concat(name || ':' || type, ' ') FROM pragma_table_info('%1')")
                      .arg(QLatin1String(t.table)));
        EXPECT_EQ(columns, QLatin1String(t.columns)) << t.table;
    }
    EXPECT_EQ(StoreFolder::text(folder.account(),
                                "SELECT group_concat(name) FROM pragma_index_info('conta_data_id')"),
              "data,ID");
    // Even with zero movements the account holds the start record, ID 1, with zero income,
    // spending and balance.
    EXPECT_EQ(StoreFolder::text(folder.account(),
                                "SELECT data || '|' || descricao || '|' || receita || '|' || "
                                "despesa || '|' || saldo FROM conta WHERE ID = 1"),
              "1900-01-01|Saldo inicial|0|0|0");
}

TEST(Schema, StoreRefusesWhatTheColumnsCannotHold)
{
    StoreFolder folder(0);
    // %1 becomes iCategoria and %2 the description; the text is quoted straight into the SQL, so
    // no case may contain a single quote.
    const QString insert = QStringLiteral("INSERT INTO conta (data, iCategoria, iRubrica, descricao) "
                                          "VALUES ('2020-01-01', %1, 1, '%2')");
    // The two 100-character cases show that the limit counts characters, not bytes: 100 copies of
    // U+00E7 take 200 bytes in UTF-8 yet still pass, while 101 plain letters fail.
    const struct
    {
        const char* name;
        QString sql;
        const char* error; // empty when the row is accepted
    } cases[] = {
        {"100 characters", insert.arg(1).arg(QString(100, u'x')), ""},
        {"100 accented characters", insert.arg(1).arg(QString(100, QChar(0xE7))), ""},
        {"101 characters", insert.arg(1).arg(QString(101, u'x')), "descricao: at most 100 characters"},
        {"category out of 16 bits", insert.arg(40000).arg("x"),
         "iCategoria: a whole number from -32768 to 32767"},
        {"search text of 51",
         QStringLiteral("INSERT INTO ProcuraTexto (descricao) VALUES ('%1')").arg(QString(51, u'a')),
         "descricao: at most 50 characters"},
        {"update over the size",
         QStringLiteral("UPDATE conta SET descricao = '%1' WHERE ID = 1").arg(QString(101, u'y')),
         "descricao: at most 100 characters"},
    };
    // A case passes when an empty error goes with an accepted statement, or when a non-empty error
    // appears inside the thrown message; an expected error that never comes fails the
    // EXPECT_STREQ.
    for (const auto& c : cases) {
        try {
            StoreFolder::exec(folder.account(), c.sql);
            EXPECT_STREQ(c.error, "") << c.name;
        } catch (const kit::DatabaseError& e) {
            EXPECT_TRUE(*c.error && QString::fromUtf8(e.what()).contains(QLatin1String(c.error)))
                << c.name << ": " << e.what();
        }
    }
}

TEST(Schema, DeletedIdsAreNeverGivenAgain)
{
    // Three movements give IDs 2 to 4 after the start record; after 4 is deleted, the next insert
    // must get 5 and not reuse 4.
    StoreFolder folder(3);
    StoreFolder::exec(folder.account(), "DELETE FROM conta WHERE ID = 4");
    StoreFolder::exec(folder.account(),
                      "INSERT INTO conta (data, iCategoria, iRubrica) VALUES ('2024-01-01', 1, 1)");
    EXPECT_EQ(StoreFolder::text(folder.account(), "SELECT max(ID) FROM conta"), "5");
}

} // namespace
