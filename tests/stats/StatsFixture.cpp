/*
 * Builds a throwaway account for the statistics tests: a temporary folder holding a SQLite account
 * database of the program's schema, a catalogue beside it, and the data module opened over the
 * folder. Movements are inserted with raw SQL through the module's own connection, so the code
 * under test sees them at once. Remembered search texts are read back on a separate read-only
 * connection to check what was stored. Failing SQL throws with the statement in the message.
 */
#include "stats/StatsFixture.h"

#include "ledger/InterfaceLanguage.h"
#include "store/Schema.h"
#include "store/StorageSeed.h"

#include <QDir>
#include <sqlite3.h>
#include <stdexcept>

namespace {

void run(sqlite3* db, const QString& sql)
{
    char* message = nullptr;
    // sqlite3_exec allocates the message, so it is copied into a std::string before sqlite3_free
    // and only then thrown.
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "sqlite error";
        sqlite3_free(message);
        throw std::runtime_error(text + " in " + sql.toStdString());
    }
}

QString sqlAmount(const char* text)
{
    // Empty or null text gives SQL NULL. Other text gives the integer units of the parsed amount,
    // never decimal text.
    if (!text || !*text)
        return QStringLiteral("NULL");
    return QString::number(StatsFixture::money(text).units());
}

} // namespace

kit::Currency StatsFixture::money(const char* text)
{
    // The parse result is dereferenced as is, so the text must be a valid amount.
    return *kit::ParseAmount(QString::fromUtf8(text));
}

StatsFixture::StatsFixture(std::optional<kit::Language> catalogueLanguage)
    : m_path(m_folder.file(QStringLiteral("Data/cc.mdb")))
{
    // The Data subfolder has to exist before the database file can be created in it.
    QDir(m_folder.path()).mkpath(QStringLiteral("Data"));
    store::StorageSeed::createDatabase(m_path, [](sqlite3* db) {
        store::Schema::createAccount(db);
        // Any update setting the description to 'boom' aborts, giving tests a refused save to
        // drive.
        run(db,
            QStringLiteral("create trigger refuse_boom before update on conta when new.descricao = 'boom' "
                           "begin select raise(abort, 'the store refused the movement'); end;"));
    });
    InterfaceLanguage::createCatalogue(m_folder.file(QStringLiteral("Data/classes.mdb")),
                                       catalogueLanguage.value_or(kit::Language::Portuguese));
    // The module is opened last, once both database files exist in the folder.
    m_module = std::make_unique<TDtMod>(m_folder.path());
}

void StatsFixture::exec(const QString& sql)
{
    run(db().handle(), sql);
}

int StatsFixture::add(const QString& date, int category, int rubric, const char* receita, const char* despesa,
                      const QString& descricao, const char* saldo)
{
    QString text = descricao;
    // Doubling apostrophes keeps a description like O'Brien one SQL string literal.
    text.replace(QLatin1Char('\''), QStringLiteral("''"));
    exec(QStringLiteral("insert into conta (data, iCategoria, iRubrica, descricao, receita, despesa, saldo) "
                        "values ('%1', %2, %3, '%4', %5, %6, %7)")
             .arg(date)
             .arg(category)
             .arg(rubric)
             .arg(text, sqlAmount(receita), sqlAmount(despesa), sqlAmount(saldo)));
    // The rowid of the insert just made on this connection, returned as the movement's ID.
    return static_cast<int>(sqlite3_last_insert_rowid(db().handle()));
}

QStringList StatsFixture::rememberedTexts() const
{
    sqlite3* raw = nullptr;
    // A second connection sees only committed rows, so a text still pending on the module's
    // connection does not show.
    sqlite3_open_v2(m_path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(raw, "select descricao from ProcuraTexto order by ID", -1, &stmt, nullptr);
    QStringList texts;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        texts << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    sqlite3_close(raw);
    return texts;
}
