#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <initializer_list>

struct sqlite3;
struct sqlite3_stmt;

namespace kit {

class Database;

// One prepared SQLite statement, finalized with the object. Values bind by position from 1;
// every failure throws DatabaseError with the connection's own error text.
class Statement
{
public:
    Statement(sqlite3* db, const char* sql);
    Statement(Database& database, const QString& sqliteSql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, qint64 value);
    Statement& bind(int index, const QByteArray& utf8);
    Statement& bind(int index, const QString& text) { return bind(index, text.toUtf8()); }
    Statement& bindNull(int index);
    // Integers, texts and nulls, from 1 in order.
    Statement& bindAll(std::initializer_list<QVariant> values);

    // True when a row is ready to read; false once the statement is done.
    bool step();
    // Binds `values`, runs the statement to its end and makes it ready for the next run.
    void run(std::initializer_list<QVariant> values = {});
    void reset();

    bool isNull(int column) const;
    qint64 int64(int column) const;
    QString text(int column) const;

    sqlite3_stmt* handle() const { return m_stmt; }

private:
    [[noreturn]] void fail() const;

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
};

} // namespace kit
