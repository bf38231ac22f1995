/*
 * Builds the SQL that creates the account and catalogue tables and runs it on an open SQLite
 * handle. Each Table lists its columns in creation order. createTable turns a Table into one
 * CREATE TABLE statement, and checks turns it into at most two triggers. statementsFor puts each
 * table's triggers right after the table itself. exec runs the list in order and turns the first
 * SQLite error into kit::DatabaseError.
 */
#include "store/Schema.h"

#include "kit/data/DatabaseError.h"

#include <sqlite3.h>

namespace store {

namespace {

// A size above 0 asks for a length trigger and smallint asks for a range trigger. SQLite does not
// enforce VARCHAR(n) or SMALLINT on its own, so these triggers are what holds the limits.
struct Column
{
    const char* name;
    const char* type;
    int size = 0; // text limit in characters
    bool smallint = false;
};

struct Table
{
    const char* name;
    std::vector<Column> columns;
};

const Table Conta{"conta",
                  {{"ID", "INTEGER PRIMARY KEY AUTOINCREMENT"},
                   {"data", "DATETIME"},
                   {"iCategoria", "SMALLINT", 0, true},
                   {"iRubrica", "SMALLINT", 0, true},
                   {"descricao", "VARCHAR(100)", 100},
                   {"receita", "CURRENCY"},
                   {"despesa", "CURRENCY"},
                   {"saldo", "CURRENCY"}}};
const Table ProcuraTexto{"ProcuraTexto",
                         {{"ID", "INTEGER PRIMARY KEY AUTOINCREMENT"}, {"descricao", "VARCHAR(50)", 50}}};

const Table Categorias{"Categorias",
                       {{"PK", "INTEGER PRIMARY KEY AUTOINCREMENT"}, {"Categoria", "VARCHAR(255)", 255}}};
const Table Rubricas{"Rubricas",
                     {{"PK", "INTEGER PRIMARY KEY AUTOINCREMENT"},
                      {"Categoria", "VARCHAR(255)", 255},
                      {"Rubrica", "VARCHAR(255)", 255}}};
// Categories and Items have no sized or SMALLINT column, so they get a CREATE TABLE and no
// triggers.
const Table Categories{"Categories", {{"PK", "INTEGER PRIMARY KEY"}, {"Category", "TEXT"}}};
const Table Items{"Items", {{"PK", "INTEGER PRIMARY KEY"}, {"Category", "TEXT"}, {"Item", "TEXT"}}};
const Table TreeCategorias{"TreeCategorias",
                           {{"ID", "INTEGER PRIMARY KEY AUTOINCREMENT"},
                            {"Node", "SMALLINT", 0, true},
                            {"Categoria", "VARCHAR(255)", 255},
                            {"isCategoria", "BOOLEAN"}}};
const Table TreeRubricas{"TreeRubricas",
                         {{"ID", "INTEGER PRIMARY KEY AUTOINCREMENT"},
                          {"Node", "SMALLINT", 0, true},
                          {"Rubrica", "VARCHAR(255)", 255},
                          {"isCategoria", "BOOLEAN"},
                          {"isRubrica", "BOOLEAN"}}};

// Names are double-quoted as SQLite identifiers and types are copied verbatim. Categories gives
// CREATE TABLE "Categories" ("PK" INTEGER PRIMARY KEY, "Category" TEXT).
QString createTable(const Table& table)
{
    QStringList columns;
    for (const Column& c : table.columns)
        columns << QStringLiteral("\"%1\" %2").arg(QLatin1String(c.name), QLatin1String(c.type));
    return QStringLiteral("CREATE TABLE \"%1\" (%2)").arg(QLatin1String(table.name), columns.join(u", "));
}

// One check per column and event: RAISE carries the message the user sees.
QStringList checks(const Table& table)
{
    QStringList conditions;
    for (const Column& c : table.columns) {
        const QString col = QStringLiteral("NEW.\"%1\"").arg(QLatin1String(c.name));
        // QString::arg fills the lowest marker left, so the chained calls set %1, then both %2,
        // then %3. The descricao column of conta gives WHEN length(NEW."descricao") > 100 THEN
        // RAISE(ABORT, 'descricao: at most 100 characters').
        if (c.size > 0)
            conditions << QStringLiteral(
                              "WHEN length(%1) > %2 THEN RAISE(ABORT, '%3: at most %2 characters')")
                              .arg(col)
                              .arg(c.size)
                              .arg(QLatin1String(c.name));
        // arg(col, name) fills both %1 and %2 in one pass. A NULL value passes every check, since
        // length(NULL) and a NULL comparison give NULL, not true.
        if (c.smallint)
            conditions << QStringLiteral("WHEN %1 < -32768 OR %1 > 32767 THEN RAISE(ABORT, "
                                         "'%2: a whole number from -32768 to 32767')")
                              .arg(col, QLatin1String(c.name));
    }
    // A CASE with no WHEN is not valid SQL, so a table without checks gets no trigger at all.
    if (conditions.isEmpty())
        return {};
    QStringList triggers;
    // This makes conta_check_insert and conta_check_update. The first WHEN that holds aborts the
    // statement with its message; if none holds, CASE yields NULL and the row goes through.
    for (const char* event : {"INSERT", "UPDATE"}) {
        triggers << QStringLiteral(
                        "CREATE TRIGGER \"%1_check_%2\" BEFORE %3 ON \"%1\" BEGIN SELECT CASE %4 END; END")
                        .arg(QLatin1String(table.name), QString::fromLatin1(event).toLower(),
                             QLatin1String(event), conditions.join(u' '));
    }
    return triggers;
}

QStringList statementsFor(std::initializer_list<const Table*> tables)
{
    QStringList statements;
    // Each table comes before its own triggers, because a trigger can only be created on a table
    // that already exists.
    for (const Table* t : tables)
        statements << createTable(*t) << checks(*t);
    return statements;
}

} // namespace

QStringList Schema::accountStatements()
{
    QStringList statements = statementsFor({&Conta, &ProcuraTexto});
    // Every page lists movements by date and then ID.
    statements << QStringLiteral("CREATE INDEX conta_data_id ON conta (data, ID)");
    return statements;
}

QStringList Schema::catalogueStatements()
{
    return statementsFor({&Categorias, &Rubricas, &Categories, &Items, &TreeCategorias, &TreeRubricas});
}

void Schema::createAccount(sqlite3* db)
{
    exec(db, accountStatements());
}

void Schema::createCatalogue(sqlite3* db)
{
    exec(db, catalogueStatements());
}

void Schema::insertStartRecord(sqlite3* db)
{
    exec(db, {QStringLiteral(
                  "INSERT INTO conta (ID, data, iCategoria, iRubrica, descricao, receita, despesa, saldo)"
                  " VALUES (1, '%1', 10, 46, 'Saldo inicial', 0, 0, 0)")
                  .arg(QLatin1String(StartRecordDate))});
}

void Schema::exec(sqlite3* db, const QStringList& statements)
{
    for (const QString& s : statements) {
        char* error = nullptr;
        // The first failure stops the loop, and statements already run are not undone here.
        if (sqlite3_exec(db, s.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
            // error is allocated by SQLite, so it is copied into message before sqlite3_free
            // releases it. When it is null, the connection's last message is used instead.
            const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(db));
            sqlite3_free(error);
            throw kit::DatabaseError(
                QStringLiteral("Cannot write the database: %1").arg(message).toStdString());
        }
    }
}

const QSet<QString>& Schema::textColumns()
{
    // The set is built once, on the first call. Callers must compare lower-cased names, so the
    // Categoria column matches as categoria.
    static const QSet<QString> names{QStringLiteral("descricao"), QStringLiteral("categoria"),
                                     QStringLiteral("rubrica"), QStringLiteral("category"),
                                     QStringLiteral("item")};
    return names;
}

const QSet<QString>& Schema::dateColumns()
{
    static const QSet<QString> names{QStringLiteral("data")};
    return names;
}

} // namespace store
