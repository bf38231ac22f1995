#pragma once

#include <QString>

struct sqlite3;

namespace shell {

// A read transaction held on a database file for as long as this object lives. No other
// connection can commit a change meanwhile (a commit needs the file to itself), so the file
// can be copied byte by byte without catching another program's write half-way. Waits for
// a writer to finish as DatabaseCheck does.
class DatabaseReadLock
{
public:
    explicit DatabaseReadLock(const QString& path);
    ~DatabaseReadLock();
    DatabaseReadLock(const DatabaseReadLock&) = delete;
    DatabaseReadLock& operator=(const DatabaseReadLock&) = delete;

    bool held() const { return m_held; }
    QString problem() const { return m_problem; } // when not held

private:
    sqlite3* m_db = nullptr;
    bool m_held = false;
    QString m_problem;
};

} // namespace shell
