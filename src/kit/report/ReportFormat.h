#pragma once

#include "kit/report/ReportFont.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <vector>

namespace kit {

enum class PageOrientation : quint8 { Portrait, Landscape };
enum class InitialZoom : quint8 { FitPage, FitWidth, Fixed };

// What a report asks of the preview that shows it.
struct PreviewSettings
{
    bool showThumbnails = true;
    bool showSearch = true;
    InitialZoom initialZoom = InitialZoom::FitPage;
    int zoom = 100;
};

// Everything about a report's pages besides the pages themselves: the paper, the fonts and
// images the pages refer to by index, the title.
struct ReportFormat
{
    QSize paper = QSize(21000, 29700); // hundredths of a millimetre, as printed (width, height)
    PageOrientation orientation = PageOrientation::Portrait;
    QString title;
    std::vector<ReportFont> fonts;
    std::vector<QByteArray> images; // PNG
    PreviewSettings preview;
};

} // namespace kit
