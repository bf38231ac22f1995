#include "shell/DatabaseReadLock.h"

#include "shell/DatabaseCheck.h"

#include <QFile>
#include <sqlite3.h>

namespace shell {

DatabaseReadLock::DatabaseReadLock(const QString& path)
{
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_busy_timeout(m_db, DatabaseCheck::LockWaitMs);
        // Reading a row is what takes the lock; BEGIN alone takes none.
        m_held = sqlite3_exec(m_db, "BEGIN; SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) ==
                 SQLITE_OK;
    }
    if (!m_held)
        m_problem = QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : "cannot open");
}

DatabaseReadLock::~DatabaseReadLock()
{
    sqlite3_close_v2(m_db); // ends the read transaction
}

} // namespace shell
