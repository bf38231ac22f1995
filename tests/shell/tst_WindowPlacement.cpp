/*
 * Checks that WindowPlacement::onScreen moves a window reaching off every available screen area
 * back onto one while keeping its size. It leaves the window where it is when it is fully shown or
 * when no screen is known. Each case gives a starting corner and the available areas, and the
 * expected corner follows from the fixed window size.
 */
#include "shell/WindowPlacement.h"

#include <gtest/gtest.h>

namespace {

// Every expected corner is traced from this size: "far right and below" on a 1920 x 1040 area
// lands at 1920 - 991 = 929 and 1040 - 700 = 340.
const QSize Window(991, 700); // the main window's fixed size

struct Case
{
    const char* name;
    QPoint place;
    // When the window overlaps none of these areas, the first one listed is where it goes.
    QList<QRect> screens; // available areas
    QPoint expected;
};

} // namespace

TEST(WindowPlacement, MovesAWindowPartlyOffScreenOntoTheScreenKeepingItsSize)
{
    const QRect fullHd(0, 0, 1920, 1040);
    // On the laptop, a top of 200 puts the bottom at 900, past the area's bottom at 32 + 736 =
    // 768, so the top moves up to 768 - 700 = 68.
    const Case cases[] = {
        {"inside: stays", {300, 200}, {fullHd}, {300, 200}},
        {"designed place on a 1366 x 768 laptop with a top bar", {300, 200}, {{0, 32, 1366, 736}}, {300, 68}},
        {"designed place on a 1280 wide screen with a bottom panel",
         {300, 200},
         {{0, 0, 1280, 984}},
         {289, 200}},
        {"a monitor that is gone", {-99999, -99999}, {fullHd}, {0, 0}},
        {"far right and below", {5000, 4000}, {fullHd}, {929, 340}},
        {"on a second monitor to the left: stays",
         {-1500, 100},
         {fullHd, {-1920, 0, 1920, 1080}},
         {-1500, 100}},
        {"above the top of the left monitor", {-1200, -5}, {fullHd, {-1920, 0, 1920, 1080}}, {-1200, 0}},
        {"across two monitors: onto the one showing most",
         {1500, 100},
         {fullHd, {1920, 0, 1920, 1040}},
         {1920, 100}},
        {"gone monitor with two left: the first screen",
         {-99999, 0},
         {{1920, 0, 1920, 1040}, fullHd},
         {1920, 0}},
        {"screen smaller than the window: corner on it", {100, 100}, {{0, 0, 800, 600}}, {0, 0}},
        {"no screen known: stays", {-99999, 5}, {}, {-99999, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // onScreen gets the whole rectangle, so the size decides how far the corner moves.
        EXPECT_EQ(shell::WindowPlacement::onScreen(QRect(c.place, Window), c.screens), c.expected);
    }
}
