#pragma once

#include <QIcon>

namespace reports {

// The preview toolbar's pictures, drawn here so that they need no image files or icon theme.
class PreviewIcons
{
public:
    enum Kind {
        Print,
        Open,
        Save,
        Pdf,
        Spreadsheet,
        Html,
        Text,
        First,
        Prior,
        Next,
        Last,
        ThumbnailsShown,
        ThumbnailsHidden,
        GotoPage,
        ZoomHeight,
        ZoomWidth,
        Zoom100,
        ZoomOut,
        ZoomIn,
        Exit,
        Search,
    };

    static QIcon icon(Kind kind);
};

} // namespace reports
