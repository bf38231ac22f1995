/*
 * Wraps one prepared SQLite statement. The constructors prepare it, the bind calls attach values
 * by position, step walks the result rows, and the column readers read the row step last produced.
 * The destructor finalizes it. Every non-OK code from prepare, bind or step goes through fail,
 * which throws DatabaseError, so callers handle exceptions, not result codes. run binds, drains
 * and resets in one call, so the same object can serve many runs.
 */
#include "kit/data/Statement.h"

#include "kit/data/Database.h"
#include "kit/data/DatabaseError.h"

#include <sqlite3.h>

namespace kit {

Statement::Statement(sqlite3* db, const char* sql) : m_db(db)
{
    // A length of -1 makes SQLite read `sql` up to its terminator, and the null tail pointer means
    // any text after the first statement is ignored.
    if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
        fail();
}

Statement::Statement(Database& database, const QString& sqliteSql)
    : m_db(database.handle()), m_stmt(database.prepare(sqliteSql))
{
}

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

Statement& Statement::bind(int index, qint64 value)
{
    if (sqlite3_bind_int64(m_stmt, index, value) != SQLITE_OK)
        fail();
    return *this;
}

Statement& Statement::bind(int index, const QByteArray& utf8)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the temporary QByteArray made by
    // bind(QString) may end right after this call.
    if (sqlite3_bind_text(m_stmt, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        fail();
    return *this;
}

Statement& Statement::bindNull(int index)
{
    if (sqlite3_bind_null(m_stmt, index) != SQLITE_OK)
        fail();
    return *this;
}

Statement& Statement::bindAll(std::initializer_list<QVariant> values)
{
    int index = 1;
    for (const QVariant& value : values) {
        // For example, {5, QVariant(), "a"} binds integer 5 at 1, null at 2 and text at 3;
        // doubles, bools and any other type go in as their toString text.
        if (value.isNull())
            bindNull(index);
        else if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
            bind(index, value.toLongLong());
        else
            bind(index, value.toString());
        ++index;
    }
    return *this;
}

bool Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    // Only SQLITE_DONE ends the rows quietly; any other code, such as busy or a constraint
    // failure, throws.
    if (rc != SQLITE_DONE)
        fail();
    return false;
}

void Statement::run(std::initializer_list<QVariant> values)
{
    bindAll(values);
    while (step()) {
    }
    reset();
}

void Statement::reset()
{
    sqlite3_reset(m_stmt);
    // Clearing the bindings sets every parameter to null, so no value from one run carries into
    // the next.
    sqlite3_clear_bindings(m_stmt);
}

bool Statement::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

qint64 Statement::int64(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

QString Statement::text(int column) const
{
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    // The text is fetched before the byte count so that the count measures the UTF-8 form. A NULL
    // column gives a null pointer and 0 bytes, which make an empty QString.
    return QString::fromUtf8(data, sqlite3_column_bytes(m_stmt, column));
}

void Statement::fail() const
{
    // sqlite3_errmsg reports the latest error on this connection, which is the one the failing
    // call just set.
    throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(m_db)).toStdString());
}

} // namespace kit
