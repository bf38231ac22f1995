#pragma once

#include <QColor>

namespace kit {

// The colours bars take in turn: distinct neighbours, dark enough for a white page and for
// legend text drawn in them.
class ChartPalette
{
public:
    static int size();
    static QColor colour(int index);
};

} // namespace kit
