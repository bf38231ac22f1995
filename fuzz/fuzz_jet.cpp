// Feeds arbitrary text to the Jet statement reader. Whatever it accepts must be SQLite text that
// SQLite can parse; whatever it refuses must be refused with a DatabaseError, never a crash.
#include "kit/DatabaseError.h"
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
        return handle;
    }();
    return db;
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
