/*
 * Keeps a window's size and moves its top-left corner so that the window lies within one screen's
 * available area. A window already inside some area keeps its place. Otherwise the area it
 * overlaps most is chosen, or the first area when it overlaps none. Each axis is then clamped on
 * its own.
 */
#include "shell/WindowPlacement.h"

#include <algorithm>

namespace shell {
namespace {

qint64 shownArea(const QRect& window, const QRect& area)
{
    const QRect shown = window.intersected(area);
    return shown.isEmpty() ? 0 : qint64(shown.width()) * shown.height();
}

QRect screenFor(const QRect& window, const QList<QRect>& areas)
{
    const auto most = std::max_element(areas.begin(), areas.end(), [&](const QRect& a, const QRect& b) {
        return shownArea(window, a) < shownArea(window, b);
    });
    return shownArea(window, *most) > 0 ? *most : areas.first();
}

// The start that keeps [start, start + length) within [low, low + room), or low.
int within(int start, int length, int low, int room)
{
    // E.g. start 1800, length 400, low 0, room 1920: min(1800, 1520) gives 1520. A length of 2000
    // gives -80, and max lifts it to 0, so an oversized window keeps its top left on the screen.
    return std::max(low, std::min(start, low + room - length));
}

} // namespace

QPoint WindowPlacement::onScreen(const QRect& window, const QList<QRect>& availableAreas)
{
    for (const QRect& area : availableAreas) {
        if (area.contains(window))
            return window.topLeft();
    }
    // Both screenFor and areas.first() need at least one area.
    if (availableAreas.isEmpty())
        return window.topLeft();
    const QRect area = screenFor(window, availableAreas);
    return {within(window.left(), window.width(), area.left(), area.width()),
            within(window.top(), window.height(), area.top(), area.height())};
}

} // namespace shell
