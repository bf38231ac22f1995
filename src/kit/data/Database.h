#pragma once

#include "kit/data/SqlDialect.h"

#include <QObject>
#include <QString>
#include <memory>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace kit {

// One SQLite connection, opened on first use. The file is never created: a missing, damaged
// or non-database file is refused with a message naming it, so the user's file is left as is.
class Database : public QObject
{
    Q_OBJECT
public:
    explicit Database(QString name, QObject* parent = nullptr);
    ~Database() override;

    QString name() const { return m_name; }

    void setPath(const QString& file);
    QString path() const;
    void setConnectionString(const QString& s); // diagnostics only
    QString connectionString() const;
    void setDialect(std::shared_ptr<const SqlDialect> dialect);
    const SqlDialect& dialect() const;

    bool isOpen() const;
    void open();
    void close();

    void beginTransaction();
    void commit();
    void rollback();
    bool inTransaction() const;

    void exec(const QString& sqliteSql); // raw SQLite text; throws DatabaseError
    sqlite3* handle();                   // opens if needed

    // A prepared statement from the cache, reset and with its bindings cleared.
    // Valid until close(); the caller must not finalize it.
    sqlite3_stmt* prepareCached(const QString& sqliteSql);
    // A fresh statement the caller owns (sqlite3_finalize).
    sqlite3_stmt* prepare(const QString& sqliteSql);

    // The SQLite error text of the connection, for messages.
    QString lastError() const;

    // Tells every DataSet with lookups on `table` of this database that its rows changed.
    void notifyTableChanged(const QString& table);

signals:
    void opened();
    void aboutToClose();
    void tableChanged(const QString& table);

private:
    void checkIsDatabase();
    void applyPragmas();
    void finalizeCache();

    QString m_name;
    QString m_path;
    QString m_connectionString;
    std::shared_ptr<const SqlDialect> m_dialect;
    sqlite3* m_db = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> m_cache;
};

} // namespace kit
