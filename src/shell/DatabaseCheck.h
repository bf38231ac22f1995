#pragma once

#include <QString>
#include <QStringList>

namespace shell {

// Whether a database file on disk can be worked on. Read-only, nothing is changed: a journal
// or write-ahead log beside the file stays as it is, and when reading needs a journal rolled
// back (or a log recovered), that happens on a scratch copy beside the file, never on the file
// itself. Another program holding the file locked is waited for a few seconds; a lock is not
// damage.
class DatabaseCheck
{
public:
    enum class Verdict {
        Usable,
        Damaged,   // not a database, an integrity problem, a table missing, or empty
        Unreadable // locked, no access, an I/O error: says nothing about the content
    };
    enum class Depth {
        Tables,   // a database holding the tables: enough for a file just deciphered
        Integrity // and SQLite's quick integrity check: for a copy left by a crash
    };
    enum class Access {
        ReadOnly, // changes nothing: for a copy whose fate is still open
        Settle    // rolls back a journal, folds a log into the file: for the program's own copy
                  // at exit, which must be whole in one file before it is enciphered
    };
    struct Result
    {
        Verdict verdict = Verdict::Usable;
        QString problem; // empty when usable
    };

    static constexpr int LockWaitMs = 5000;

    static Result inspect(const QString& path, const QStringList& tables, Depth depth,
                          Access access = Access::ReadOnly);
};

} // namespace shell
