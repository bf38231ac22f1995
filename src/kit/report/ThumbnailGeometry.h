#pragma once

#include <QSize>

namespace kit {

// Where a page's picture goes in the thumbnail grid's single column, in pixels: the column
// fills the grid but for a 4-pixel edge, the picture keeps 20 pixels of the column free and the
// page's proportions, less the height of the page number written over its corner.
struct ThumbnailGeometry
{
    int columnWidth = 0;
    int imageWidth = 0;
    int imageHeight = 0;
    int rowHeight = 0;
    int leftOffset = 0;
    int topOffset = 0;

    // `paper` as printed (a landscape page is wider than high); `letterHeight` is the height of
    // "P" in the grid's font. Halves round to the even neighbour.
    static ThumbnailGeometry compute(int gridWidth, QSize paper, int letterHeight);
};

} // namespace kit
