#include "kit/data/Database.h"

#include "kit/data/DatabaseError.h"

#include <QFileInfo>
#include <sqlite3.h>

namespace kit {

namespace {

std::shared_ptr<const SqlDialect> plainDialect()
{
    // One plain dialect is shared by every Database without its own; setDialect(nullptr) falls
    // back to it too.
    static const auto plain = std::make_shared<const PlainSqlDialect>();
    return plain;
}

} // namespace

Database::Database(QString name, QObject* parent)
    : QObject(parent), m_name(std::move(name)), m_dialect(plainDialect())
{
}

Database::~Database()
{
    // The cached statements are finalized before the close, so sqlite3_close_v2 does not have to
    // leave the connection waiting for them.
    finalizeCache();
    if (m_db)
        sqlite3_close_v2(m_db);
}

void Database::setPath(const QString& file)
{
    // Setting the same path again keeps the open connection and its cached statements.
    if (file == m_path)
        return;
    close();
    m_path = file;
}

QString Database::path() const
{
    return m_path;
}
void Database::setConnectionString(const QString& s)
{
    m_connectionString = s;
}
QString Database::connectionString() const
{
    return m_connectionString;
}

void Database::setDialect(std::shared_ptr<const SqlDialect> dialect)
{
    m_dialect = dialect ? std::move(dialect) : plainDialect();
    // On an open connection the new dialect takes effect at once; a closed one gets it from
    // open().
    if (m_db)
        m_dialect->install(m_db);
}

const SqlDialect& Database::dialect() const
{
    return *m_dialect;
}
bool Database::isOpen() const
{
    return m_db != nullptr;
}

void Database::open()
{
    if (m_db)
        return;
    if (m_path.isEmpty())
        throw DatabaseError(QStringLiteral("The database %1 has no file.").arg(m_name).toStdString());
    if (!QFileInfo(m_path).isFile())
        throw DatabaseError(QStringLiteral("The database file %1 does not exist.").arg(m_path).toStdString());
    // READWRITE without CREATE: a missing file must be reported, never replaced by an empty one.
    // NOMUTEX: every use is on the interface thread, and a lock per column read costs a tenth
    // of a large open.
    const QByteArray file = m_path.toUtf8();
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open may still hand back a handle, which holds the error text and must be
        // closed; with no handle, the text comes from the result code.
        const QString why =
            db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        throw DatabaseError(
            QStringLiteral("Cannot open the database file %1: %2").arg(m_path, why).toStdString());
    }
    m_db = db;
    // m_db is set before the checks because applyPragmas goes through exec and handle(), which
    // call open(); with m_db set, that inner open() returns at once instead of opening the file a
    // second time.
    try {
        checkIsDatabase();
        applyPragmas();
        m_dialect->install(m_db);
    } catch (...) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw;
    }
    emit opened();
}

// SQLite opens any file lazily; reading the schema is what reveals a damaged file or one
// deciphered with the wrong key.
void Database::checkIsDatabase()
{
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(m_db, "select count(*) from sqlite_master", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        // A row means the schema was read, so one test covers a failed prepare and a failed step
        // alike.
        if (rc == SQLITE_ROW)
            rc = SQLITE_OK;
    }
    const QString why = QString::fromUtf8(sqlite3_errmsg(m_db));
    sqlite3_finalize(stmt);
    if (rc != SQLITE_OK)
        throw DatabaseError(
            QStringLiteral("The file %1 is not a usable database (%2).").arg(m_path, why).toStdString());
}

// The rollback journal (not WAL) keeps every committed change inside the one file, which is
// what gets copied and enciphered when the program ends; FULL sync keeps it safe on power loss.
void Database::applyPragmas()
{
    exec(QStringLiteral("pragma journal_mode=DELETE"));
    exec(QStringLiteral("pragma synchronous=FULL"));
    // A negative cache_size counts KiB, so -32768 asks for a 32 MiB page cache; the busy timeout
    // waits up to 2000 ms on a lock before failing.
    exec(QStringLiteral("pragma cache_size=-32768"));
    exec(QStringLiteral("pragma temp_store=MEMORY"));
    sqlite3_busy_timeout(m_db, 2000);
}

void Database::close()
{
    if (!m_db)
        return;
    // Listeners hear aboutToClose while the handle and cached statements are still valid.
    emit aboutToClose();
    finalizeCache();
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

void Database::finalizeCache()
{
    for (auto& [sql, stmt] : m_cache)
        sqlite3_finalize(stmt);
    m_cache.clear();
}

void Database::beginTransaction()
{
    exec(QStringLiteral("begin"));
}
void Database::commit()
{
    exec(QStringLiteral("commit"));
}

void Database::rollback()
{
    // Only an open transaction is rolled back, so error paths that never began one do not throw
    // here.
    if (inTransaction())
        exec(QStringLiteral("rollback"));
}

bool Database::inTransaction() const
{
    // SQLite leaves autocommit mode while a begin is outstanding.
    return m_db && !sqlite3_get_autocommit(m_db);
}

void Database::exec(const QString& sqliteSql)
{
    char* error = nullptr;
    const QByteArray text = sqliteSql.toUtf8();
    // handle() opens first, so exec can also throw the errors of open().
    if (sqlite3_exec(handle(), text.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        // sqlite3_exec may fail without setting an error text.
        const QString why = QString::fromUtf8(error ? error : "unknown error");
        sqlite3_free(error);
        throw DatabaseError(QStringLiteral("%1: %2").arg(m_name, why).toStdString());
    }
}

sqlite3* Database::handle()
{
    open();
    return m_db;
}

sqlite3_stmt* Database::prepare(const QString& sqliteSql)
{
    const QByteArray text = sqliteSql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(handle(), text.constData(), static_cast<int>(text.size()), &stmt, nullptr) !=
        SQLITE_OK)
        throw DatabaseError(QStringLiteral("%1: %2\n%3").arg(m_name, lastError(), sqliteSql).toStdString());
    // Text that is empty or holds only comments prepares without error but gives no statement.
    if (!stmt)
        throw DatabaseError(QStringLiteral("%1: the statement is empty.").arg(m_name).toStdString());
    return stmt;
}

sqlite3_stmt* Database::prepareCached(const QString& sqliteSql)
{
    const std::string key = sqliteSql.toStdString();
    if (auto found = m_cache.find(key); found != m_cache.end()) {
        // The cache key is the exact text, so the same statement spelled differently is prepared
        // twice; reset and clear_bindings let a reused statement run from its first row with every
        // parameter NULL.
        sqlite3_reset(found->second);
        sqlite3_clear_bindings(found->second);
        return found->second;
    }
    sqlite3_stmt* stmt = prepare(sqliteSql);
    m_cache.emplace(key, stmt);
    return stmt;
}

QString Database::lastError() const
{
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("not open");
}

void Database::notifyTableChanged(const QString& table)
{
    emit tableChanged(table);
}

} // namespace kit
