#pragma once

#include <QString>

struct sqlite3;

namespace kit {

// SQLite text ready to prepare; named parameters stay as ":name".
struct TranslatedSql
{
    QString sql;
};

// Turns the statements pages write into SQLite. The data set knows no dialect itself.
class SqlDialect
{
public:
    virtual ~SqlDialect() = default;
    // Throws DatabaseError when the statement cannot be translated.
    virtual TranslatedSql translate(const QString& statement) const = 0;
    // Registers functions and collations the translated text relies on; called on each open.
    virtual void install(sqlite3* db) const { (void)db; }
};

// Statements pass unchanged: the default when a database has no dialect.
class PlainSqlDialect : public SqlDialect
{
public:
    TranslatedSql translate(const QString& statement) const override { return {statement}; }
};

} // namespace kit
