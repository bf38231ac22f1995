#include "shell/DatabaseCheck.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace shell {
namespace {

struct Connection
{
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close(db); }
};

// The first column of the first row, or an error text in `problem`.
bool firstText(sqlite3* db, const char* sql, QString& result, QString& problem)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        problem = QString::fromUtf8(sqlite3_errmsg(db));
        return false;
    }
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW)
        result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    else
        problem = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(statement);
    return rc == SQLITE_ROW;
}

bool check(const QString& path, QString& problem)
{
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() == 0) {
        problem = QStringLiteral("missing or empty");
        return false;
    }
    Connection c;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &c.db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        problem = QString::fromUtf8(c.db ? sqlite3_errmsg(c.db) : "cannot open");
        return false;
    }
    QString text;
    if (!firstText(c.db, "PRAGMA quick_check", text, problem))
        return false;
    if (text != QLatin1String("ok")) {
        problem = text;
        return false;
    }
    if (!firstText(c.db, "SELECT count(*) FROM sqlite_master WHERE type = 'table'", text, problem))
        return false;
    if (text.toInt() == 0) {
        problem = QStringLiteral("holds no tables");
        return false;
    }
    return true;
}

} // namespace

bool DatabaseCheck::isUsable(const QString& path, QString* problem)
{
    QString why;
    const bool usable = check(path, why);
    if (problem)
        *problem = why;
    return usable;
}

} // namespace shell
