#pragma once

#include <QString>

namespace info {

// The four parts of the program's version: major, minor, release and build.
struct ProgramVersion
{
    int major = 0;
    int minor = 0;
    int release = 0;
    int build = 0;

    // The version this program was built as.
    static ProgramVersion current();
    // "1.7.0.269".
    QString text() const;
};

} // namespace info
