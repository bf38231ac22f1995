/*
 * Builds a temporary program folder holding a Data/cc.mdb account database and a Data/classes.mdb
 * catalogue, then opens TDtMod over that folder. The catalogue holds either a fixed Portuguese set
 * of categories and items or names in a chosen language. Rows are written through the module's own
 * connection, while rowCount and storedSaldo read through separate read-only connections opened on
 * the file each time. Amounts travel as the integer units of kit::Currency, and an empty amount is
 * stored as NULL.
 */
#include "ledger/LedgerFixture.h"

#include "ledger/InterfaceLanguage.h"
#include "ledger/LedgerQueries.h"
#include "store/Schema.h"
#include "store/StorageSeed.h"

#include <QDir>
#include <sqlite3.h>
#include <stdexcept>

namespace {

// Throws runtime_error with SQLite's message and the failing SQL, after freeing the message.
void run(sqlite3* db, const QString& sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "sqlite error";
        sqlite3_free(message);
        throw std::runtime_error(text + " in " + sql.toStdString());
    }
}

// A null or empty text becomes SQL NULL; otherwise the amount's integer units are written, so the
// column never holds a decimal.
QString sqlAmount(const char* text)
{
    if (!text || !*text)
        return QStringLiteral("NULL");
    return QString::number(LedgerFixture::money(text).units());
}

} // namespace

kit::Currency LedgerFixture::money(const char* text)
{
    // The text must be a readable amount, since the result is dereferenced.
    return *kit::ParseAmount(QString::fromUtf8(text));
}

LedgerFixture::LedgerFixture() : m_path(m_folder.file(QStringLiteral("Data/cc.mdb")))
{
    // Without a language the fixed Portuguese catalogue is written.
    createFiles(std::nullopt);
    // The module opens only after both databases exist.
    m_module = std::make_unique<TDtMod>(m_folder.path());
}

LedgerFixture::LedgerFixture(kit::Language catalogueLanguage)
    : m_path(m_folder.file(QStringLiteral("Data/cc.mdb")))
{
    createFiles(catalogueLanguage);
    m_module = std::make_unique<TDtMod>(m_folder.path());
}

void LedgerFixture::createFiles(std::optional<kit::Language> catalogueLanguage)
{
    QDir(m_folder.path()).mkpath(QStringLiteral("Data"));
    store::StorageSeed::createDatabase(m_path, [](sqlite3* db) {
        store::Schema::createAccount(db);
        // A store refusal on demand, for the paths that report one.
        run(db,
            QStringLiteral("create trigger refuse_boom before insert on conta when new.descricao = 'boom' "
                           "begin select raise(abort, 'the store refused the movement'); end;"));
    });
    if (catalogueLanguage) {
        InterfaceLanguage::createCatalogue(m_folder.file(QStringLiteral("Data/classes.mdb")),
                                           *catalogueLanguage);
        // A language catalogue replaces the fixed rows below.
        return;
    }
    store::StorageSeed::createDatabase(m_folder.file(QStringLiteral("Data/classes.mdb")), [](sqlite3* db) {
        store::Schema::createCatalogue(db);
        // The rows go into Categories and Items, then are copied into Categorias and Rubricas, so
        // both table sets hold the same data.
        run(db,
            QStringLiteral("insert into Categories values (1, 'Casa'), (2, 'Transportes'), (3, 'Lazer');"
                           "insert into Items values (1, 'Casa', 'Renda'), (2, 'Transportes', 'Gasolina'),"
                           " (3, 'Casa', 'Luz'), (4, 'Lazer', 'Gastronomia'), (5, 'Lazer', 'Gas'),"
                           " (6, 'Casa', 'Gas natural');"
                           "insert into Categorias select PK, Category from Categories;"
                           "insert into Rubricas select PK, Category, Item from Items;"));
    });
}

void LedgerFixture::openCatalogue()
{
    // Not done by the constructor, so a test opens the catalogue connection only when it needs it.
    m_module->ADOConClasses->open();
}

int LedgerFixture::rowCount(const QString& where) const
{
    sqlite3* raw = nullptr;
    // The condition text is appended after "from conta ", and a statement that yields no row
    // returns -1.
    sqlite3_open_v2(m_path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(raw, ("select count(*) from conta " + where.toStdString()).c_str(), -1, &stmt,
                       nullptr);
    const int count = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    sqlite3_close(raw);
    return count;
}

void LedgerFixture::exec(const QString& sql)
{
    run(db().handle(), sql);
}

int LedgerFixture::add(const QString& date, const char* receita, const char* despesa, const char* saldo,
                       const QString& descricao)
{
    QString text = descricao;
    // Single quotes are doubled so the description fits inside the SQL literal.
    text.replace(QLatin1Char('\''), QStringLiteral("''"));
    // Every row is placed in category 1 and item 1.
    exec(QStringLiteral("insert into conta (data, iCategoria, iRubrica, descricao, receita, despesa, saldo) "
                        "values ('%1', 1, 1, '%2', %3, %4, %5)")
             .arg(date, text, sqlAmount(receita), sqlAmount(despesa), sqlAmount(saldo)));
    // The row id comes from the module's connection, which made the insert.
    return static_cast<int>(sqlite3_last_insert_rowid(db().handle()));
}

std::optional<kit::Currency> LedgerFixture::storedSaldo(int id) const
{
    sqlite3* raw = nullptr;
    sqlite3_open_v2(m_path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(raw, "select saldo from conta where ID = ?", -1, &stmt, nullptr);
    sqlite3_bind_int(stmt, 1, id);
    std::optional<kit::Currency> result;
    // No row and a NULL saldo both give an empty result.
    if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_type(stmt, 0) != SQLITE_NULL)
        result = kit::Currency::fromUnits(sqlite3_column_int64(stmt, 0));
    sqlite3_finalize(stmt);
    sqlite3_close(raw);
    return result;
}

void LedgerFixture::openDisplay()
{
    // Reloads the module's display query from the stored rows.
    ledger::LedgerQueries::reloadDisplay(query());
}
