#pragma once

// Small helpers the benchmark programs share: failing loudly on SQLite errors, reading a
// statement the way a reader would, and the process's memory figures.
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace bench {

// A benchmark has no one to report to: an SQLite error ends it with the message.
inline void check(int rc, sqlite3* db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
}

// Steps through every row, touching every column, so the bare side does the reading work too.
inline std::int64_t readAll(sqlite3_stmt* stmt)
{
    const int columns = sqlite3_column_count(stmt);
    std::int64_t checksum = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        for (int c = 0; c < columns; ++c)
            checksum += sqlite3_column_type(stmt, c) == SQLITE_TEXT ? sqlite3_column_bytes(stmt, c)
                                                                    : sqlite3_column_int64(stmt, c);
    return checksum;
}

// A figure from /proc/self/status in kB, such as "VmRSS:" or "VmHWM:".
inline long rssKb(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(std::string(key).size()));
    return 0;
}

// Starts a new peak for "VmHWM:".
inline void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace bench
