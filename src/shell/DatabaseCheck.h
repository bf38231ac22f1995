#pragma once

#include <QString>

namespace shell {

// Whether a file left on disk is a database worth keeping: SQLite opens it (replaying a
// journal or write-ahead log left beside it, which is why it opens for writing), its quick
// integrity check passes and it holds at least one table. An empty file counts as unusable:
// SQLite would take it for an empty database.
class DatabaseCheck
{
public:
    static bool isUsable(const QString& path, QString* problem = nullptr);
};

} // namespace shell
