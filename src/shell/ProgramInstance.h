#pragma once

#include <QtGlobal>

namespace shell {

// Whether a process runs this program's own executable. A restart names the old instance by
// its process id, but by the time the new one reads it the id may belong to any program
// (ids are reused), or a mistyped /pid may name one that never ends (/pid:1).
class ProgramInstance
{
public:
    static bool isThisProgram(qint64 pid);
};

} // namespace shell
