#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

namespace shell {

// Where the main window goes so that the user sees all of it. A place that puts any part of
// the window outside every screen's available area (a saved place on a monitor that is gone,
// the designed place on a small laptop screen) is moved onto the screen showing most of it,
// or the first screen when none shows any, as little as it takes; the size stays. A window
// larger than the screen keeps its top left corner, with the title bar, on it.
class WindowPlacement
{
public:
    static QPoint onScreen(const QRect& window, const QList<QRect>& availableAreas);
};

} // namespace shell
