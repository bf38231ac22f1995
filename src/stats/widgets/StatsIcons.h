#pragma once

#include <QIcon>

namespace stats {

// The statistics pages' small pictures, drawn here so that they need no image files.
class StatsIcons
{
public:
    static QIcon print();
    static QIcon calendar();
};

} // namespace stats
