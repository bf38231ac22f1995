/*
 * Places a page picture in the thumbnail column by the page's proportions. For example, grid width
 * 200, A4 paper and letter height 10 give column 196, picture 176 wide and 239 high (248.9 less
 * 10), and left offset 10.
 */
#include "kit/report/ThumbnailGeometry.h"

#include <algorithm>
#include <cmath>

namespace kit {
namespace {

int roundHalfEven(double value)
{
    return int(std::nearbyint(value));
}

} // namespace

ThumbnailGeometry ThumbnailGeometry::compute(int gridWidth, QSize paper, int letterHeight)
{
    ThumbnailGeometry g;
    g.columnWidth = std::max(1, gridWidth - 4);
    g.imageWidth = std::max(1, g.columnWidth - 20);
    const double ratio = paper.width() > 0 ? double(paper.height()) / paper.width() : 1.0;
    g.imageHeight = std::max(1, roundHalfEven(g.imageWidth * ratio - letterHeight));
    g.rowHeight = g.imageHeight;
    g.leftOffset = roundHalfEven((g.columnWidth - g.imageWidth) / 2.0);
    g.topOffset = roundHalfEven((g.rowHeight - g.imageHeight) / 2.0);
    return g;
}

} // namespace kit
