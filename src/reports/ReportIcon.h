#pragma once

#include <QByteArray>

namespace reports {

// The program's icon as the report's header prints it: a PNG drawn from the program's own
// picture, large enough to stay sharp on paper.
class ReportIcon
{
public:
    static QByteArray png();
};

} // namespace reports
