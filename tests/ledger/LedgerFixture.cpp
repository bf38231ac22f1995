#include "ledger/LedgerFixture.h"

#include "kit/data/DatabaseError.h"
#include "ledger/LedgerQueries.h"

#include <sqlite3.h>
#include <stdexcept>

namespace {

void run(sqlite3* db, const QString& sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "sqlite error";
        sqlite3_free(message);
        throw std::runtime_error(text + " in " + sql.toStdString());
    }
}

QString sqlAmount(const char* text)
{
    if (!text || !*text)
        return QStringLiteral("NULL");
    return QString::number(LedgerFixture::money(text).units());
}

} // namespace

kit::Currency LedgerFixture::money(const char* text)
{
    return *kit::ParseAmount(QString::fromUtf8(text));
}

LedgerFixture::LedgerFixture() : m_path(m_folder.file(QStringLiteral("cc.mdb")))
{
    createSchema();
    m_db = std::make_unique<kit::Database>(QStringLiteral("ADOConConta"));
    m_db->setPath(m_path);
    m_query = std::make_unique<kit::DataSet>(m_db.get());
    m_query->setSql({QStringLiteral("select * from conta")});
    m_query->addLookupField(QStringLiteral("categoria"), QStringLiteral("iCategoria"), m_db.get(),
                            QStringLiteral("Categorias"), QStringLiteral("PK"), QStringLiteral("Categoria"),
                            20);
    m_query->addLookupField(QStringLiteral("rubrica"), QStringLiteral("iRubrica"), m_db.get(),
                            QStringLiteral("Rubricas"), QStringLiteral("PK"), QStringLiteral("Rubrica"), 20);
    m_query->setBeforeEdit([this](kit::DataSet& set) {
        if (set.value(QStringLiteral("ID")).toInt() == 1) {
            ++m_guardRefusals;
            throw kit::AbortedError();
        }
    });
    m_categories = std::make_unique<kit::DataSet>(m_db.get());
    m_categories->setTable(QStringLiteral("Categories"));
    m_categories->setKeyField(QStringLiteral("PK"));
    m_categories->setSort(QStringLiteral("PK"));
    m_items = std::make_unique<kit::DataSet>(m_db.get());
    m_items->setTable(QStringLiteral("Items"));
    m_items->setKeyField(QStringLiteral("PK"));
    m_items->setSort(QStringLiteral("PK"));
    m_categorias = std::make_unique<kit::DataSet>(m_db.get());
    m_categorias->setTable(QStringLiteral("Categorias"));
    m_categorias->setKeyField(QStringLiteral("PK"));
    m_rubricas = std::make_unique<kit::DataSet>(m_db.get());
    m_rubricas->setTable(QStringLiteral("Rubricas"));
    m_rubricas->setKeyField(QStringLiteral("PK"));
    m_rubricas->setSort(QStringLiteral("Categoria"));
    m_rubricas->setMasterLink(m_categorias.get(), QStringLiteral("Categoria"), QStringLiteral("Categoria"));
}

void LedgerFixture::openCatalogue()
{
    for (kit::DataSet* table : {m_categories.get(), m_items.get(), m_categorias.get(), m_rubricas.get()})
        table->open();
}

int LedgerFixture::rowCount(const QString& where) const
{
    sqlite3* raw = nullptr;
    sqlite3_open_v2(m_path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(raw, ("select count(*) from conta " + where.toStdString()).c_str(), -1, &stmt,
                       nullptr);
    const int count = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    sqlite3_close(raw);
    return count;
}

void LedgerFixture::createSchema()
{
    sqlite3* raw = nullptr;
    sqlite3_open(m_path.toUtf8().constData(), &raw);
    run(raw,
        QStringLiteral(
            "create table conta (ID INTEGER PRIMARY KEY AUTOINCREMENT, data DATETIME, iCategoria SMALLINT, "
            "iRubrica SMALLINT, descricao VARCHAR(100), receita CURRENCY, despesa CURRENCY, saldo CURRENCY);"
            "create index conta_data on conta(data, ID);"
            "create table Categories (PK INTEGER PRIMARY KEY, Category TEXT);"
            "create table Items (PK INTEGER PRIMARY KEY, Category TEXT, Item TEXT);"
            "insert into Categories values (1, 'Casa'), (2, 'Transportes'), (3, 'Lazer');"
            "insert into Items values (1, 'Casa', 'Renda'), (2, 'Transportes', 'Gasolina'),"
            " (3, 'Casa', 'Luz'), (4, 'Lazer', 'Gastronomia'), (5, 'Lazer', 'Gas'), (6, 'Casa', 'Gas "
            "natural');"
            "create table Categorias (PK INTEGER PRIMARY KEY AUTOINCREMENT, Categoria VARCHAR(255));"
            "create table Rubricas (PK INTEGER PRIMARY KEY AUTOINCREMENT, Categoria VARCHAR(255), Rubrica "
            "VARCHAR(255));"
            "insert into Categorias select PK, Category from Categories;"
            "insert into Rubricas select PK, Category, Item from Items;"
            "create trigger refuse_boom before insert on conta when new.descricao = 'boom' "
            "begin select raise(abort, 'the store refused the movement'); end;"));
    sqlite3_close(raw);
}

void LedgerFixture::exec(const QString& sql)
{
    run(m_db->handle(), sql);
}

int LedgerFixture::add(const QString& date, const char* receita, const char* despesa, const char* saldo,
                       const QString& descricao)
{
    QString text = descricao;
    text.replace(QLatin1Char('\''), QStringLiteral("''"));
    exec(QStringLiteral("insert into conta (data, iCategoria, iRubrica, descricao, receita, despesa, saldo) "
                        "values ('%1', 1, 1, '%2', %3, %4, %5)")
             .arg(date, text, sqlAmount(receita), sqlAmount(despesa), sqlAmount(saldo)));
    return static_cast<int>(sqlite3_last_insert_rowid(m_db->handle()));
}

std::optional<kit::Currency> LedgerFixture::storedSaldo(int id) const
{
    sqlite3* raw = nullptr;
    sqlite3_open_v2(m_path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(raw, "select saldo from conta where ID = ?", -1, &stmt, nullptr);
    sqlite3_bind_int(stmt, 1, id);
    std::optional<kit::Currency> result;
    if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_type(stmt, 0) != SQLITE_NULL)
        result = kit::Currency::fromUnits(sqlite3_column_int64(stmt, 0));
    sqlite3_finalize(stmt);
    sqlite3_close(raw);
    return result;
}

void LedgerFixture::openDisplay()
{
    ledger::LedgerQueries::reloadDisplay(*m_query);
}
