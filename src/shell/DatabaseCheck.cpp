#include "shell/DatabaseCheck.h"

#include "kit/data/DatabaseError.h"
#include "kit/data/Statement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sqlite3.h>

namespace shell {
namespace {

using Result = DatabaseCheck::Result;
using Verdict = DatabaseCheck::Verdict;

struct Connection
{
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close_v2(db); }
};

Result damaged(const QString& problem)
{
    return {Verdict::Damaged, problem};
}

Result failure(sqlite3* db, int rc)
{
    const int code = db ? sqlite3_extended_errcode(db) : rc;
    const QString why = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    const int primary = code & 0xff;
    return {primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Verdict::Damaged : Verdict::Unreadable,
            why};
}

// A read-only connection cannot roll back a journal or recover a log left by a crash.
bool needsWriteAccess(const Result& result, int code)
{
    return result.verdict == Verdict::Unreadable &&
           ((code & 0xff) == SQLITE_READONLY || (code & 0xff) == SQLITE_CANTOPEN);
}

// Every row's first column, or the failure.
bool column(sqlite3* db, const char* sql, QStringList& rows, Result& result)
{
    try {
        kit::Statement statement(db, sql);
        while (statement.step())
            rows << statement.text(0);
        return true;
    } catch (const kit::DatabaseError&) {
        // The connection keeps the failure's code, which tells damage from a passing lock.
        result = failure(db, sqlite3_extended_errcode(db));
        return false;
    }
}

Result check(sqlite3* db, const QStringList& tables, DatabaseCheck::Depth depth, bool settle)
{
    Result result;
    QStringList mode;
    // The program's own journal mode: a log is folded into the file and removed.
    if (settle && !column(db, "PRAGMA journal_mode = DELETE", mode, result))
        return result;
    QStringList present;
    if (!column(db, "SELECT name FROM sqlite_master WHERE type = 'table'", present, result))
        return result;
    for (const QString& table : tables) {
        if (!present.contains(table, Qt::CaseInsensitive))
            return damaged(QStringLiteral("the table \"%1\" is missing").arg(table));
    }
    if (depth == DatabaseCheck::Depth::Integrity) {
        QStringList report;
        if (!column(db, "PRAGMA quick_check", report, result))
            return result;
        if (report != QStringList{QStringLiteral("ok")})
            return damaged(report.join(QStringLiteral("; ")));
    }
    return result;
}

Result inspectFile(const QString& path, int flags, const QStringList& tables, DatabaseCheck::Depth depth,
                   int* code = nullptr)
{
    Connection c;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &c.db, flags, nullptr);
    if (rc != SQLITE_OK) {
        if (code)
            *code = c.db ? sqlite3_extended_errcode(c.db) : rc;
        return failure(c.db, rc);
    }
    sqlite3_busy_timeout(c.db, DatabaseCheck::LockWaitMs);
    const Result result = check(c.db, tables, depth, (flags & SQLITE_OPEN_READWRITE) != 0);
    if (code)
        *code = sqlite3_extended_errcode(c.db);
    return result;
}

// The file with its journal or log, copied into a scratch folder beside it and read there
// with write access; the scratch folder goes when done.
Result inspectScratchCopy(const QString& path, const QStringList& tables, DatabaseCheck::Depth depth,
                          const Result& readOnly)
{
    const QFileInfo info(path);
    QTemporaryDir scratch(info.dir().filePath(QStringLiteral(".check-XXXXXX")));
    const QString copy = scratch.filePath(info.fileName());
    if (!scratch.isValid() || !QFile::copy(path, copy))
        return readOnly;
    for (const QString& suffix : {QStringLiteral("-journal"), QStringLiteral("-wal")}) {
        if (QFileInfo::exists(path + suffix) && !QFile::copy(path + suffix, copy + suffix))
            return readOnly;
    }
    return inspectFile(copy, SQLITE_OPEN_READWRITE, tables, depth);
}

} // namespace

DatabaseCheck::Result DatabaseCheck::inspect(const QString& path, const QStringList& tables, Depth depth,
                                             Access access)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() == 0)
        return damaged(QStringLiteral("missing or empty")); // SQLite would take it for an empty database
    if (access == Access::Settle)
        return inspectFile(path, SQLITE_OPEN_READWRITE, tables, depth);
    int code = SQLITE_OK;
    const Result readOnly = inspectFile(path, SQLITE_OPEN_READONLY, tables, depth, &code);
    if (needsWriteAccess(readOnly, code))
        return inspectScratchCopy(path, tables, depth, readOnly);
    return readOnly;
}

} // namespace shell
