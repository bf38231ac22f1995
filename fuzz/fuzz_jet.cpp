// Feeds arbitrary text to the Jet statement reader. Whatever it accepts must be SQLite text that
// SQLite can parse; whatever it refuses must be refused with a DatabaseError, never a crash.
#include "kit/data/DatabaseError.h"
#include "store/JetDialect.h"
#include "store/JetLikePattern.h"
#include "store/Schema.h"

#include <cstdlib>
#include <cstring>
#include <sqlite3.h>

namespace {

sqlite3* fixture()
{
    static sqlite3* db = [] {
        sqlite3* handle = nullptr;
        sqlite3_open(":memory:", &handle);
        store::JetDialect().install(handle);
        store::Schema::createAccount(handle);
        store::Schema::createCatalogue(handle);
        sqlite3_exec(
            handle,
            "INSERT INTO conta (data, iCategoria, iRubrica, descricao, receita, despesa) VALUES "
            "('2020-01-01', 1, 1, 'Água fria', 0, 100), ('2020-01-31 10:00:00', 2, 7, 'ÁGUA 50%', 5, 0), "
            "('2021-02-03', 6, 22, 'Ελληνικά', 0, 7), ('2021-02-03', 6, 22, NULL, NULL, NULL)",
            nullptr, nullptr, nullptr);
        return handle;
    }();
    return db;
}

// Runs the statement inside a savepoint that is rolled back, so the fixture stays as it was and
// the registered like and ordering run on real rows.
void run(sqlite3_stmt* stmt)
{
    sqlite3_exec(fixture(), "SAVEPOINT fuzz", nullptr, nullptr, nullptr);
    for (int rows = 0; rows < 50 && sqlite3_step(stmt) == SQLITE_ROW; ++rows) {
    }
    sqlite3_exec(fixture(), "ROLLBACK TO fuzz; RELEASE fuzz", nullptr, nullptr, nullptr);
}

void checkSqliteAccepts(const QString& sql)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(fixture(), sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        const char* error = sqlite3_errmsg(fixture());
        // Unknown tables and columns are the statement's fault; bad syntax would be the writer's.
        if (std::strstr(error, "syntax error") || std::strstr(error, "unrecognized token") ||
            std::strstr(error, "incomplete input")) {
            std::fprintf(stderr, "SQLite refused the translation: %s\n%s\n", error, sql.toUtf8().constData());
            std::abort();
        }
    } else if (stmt) {
        run(stmt);
    }
    sqlite3_finalize(stmt);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    static const store::JetDialect dialect;
    try {
        checkSqliteAccepts(dialect.translate(text).sql);
    } catch (const kit::DatabaseError&) {
    }
    const qsizetype half = text.size() / 2;
    store::JetLikePattern(text.left(half), U'\\').matches(text.mid(half));
    return 0;
}
