#pragma once

#include "kit/walk/WalkHooks.h"

#include <functional>

namespace kit {
class DataSet;
}

namespace stats {

// One pass over the rows a page loaded, paced: the page hears when the walk starts, how far it
// got and when it ends (also when a row fails), and its window is served every little while.
class RowWalk
{
public:
    explicit RowWalk(kit::WalkHooks hooks = {}, int serviceIntervalMs = 25);

    void run(const kit::DataSet& rows, const std::function<void(int row)>& visit) const;

private:
    kit::WalkHooks m_hooks;
    int m_serviceIntervalMs;
};

} // namespace stats
