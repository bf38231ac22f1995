#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace shell {

// The one switch the program reads: `pid`, the process a restarted instance waits for.
// A switch begins with "/" or "-"; its name matches without regard to case; the value follows
// the name directly (a colon between is allowed) or is the next argument when that one is not
// itself a switch.
class CommandLine
{
public:
    // `arguments` without the program's own name.
    static CommandLine parse(const QStringList& arguments);

    bool hasPid() const { return m_hasPid; }
    // The process id; set when hasPid() and the value is a whole number.
    std::optional<qint64> pid() const { return m_pid; }
    // Empty, or a message for the user when the value is not a whole number or too large for
    // a process id.
    QString error() const { return m_error; }

private:
    bool m_hasPid = false;
    std::optional<qint64> m_pid;
    QString m_error;
};

} // namespace shell
