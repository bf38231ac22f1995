#pragma once

#include "kit/chart/BarChartData.h"
#include "kit/chart/BarChartLayout.h"
#include "kit/chart/BarChartSettings.h"

#include <QFont>
#include <QLocale>
#include <QRectF>

class QPainter;

namespace kit {

// Draws a bar chart with QPainter, on the screen or on a page: a white card with the title, a
// plot whose walls and bars take the 3D depth asked for, the axes and their titles, the legend.
class BarChartPainter
{
public:
    static void paint(QPainter& painter, const QRectF& area, const BarChartSettings& settings,
                      const BarChartData& data, const QFont& font, const QLocale& locale = QLocale());
    static void paint(QPainter& painter, const BarChartLayout& layout, const BarChartSettings& settings);

private:
    static void paintTitles(QPainter& painter, const BarChartLayout& layout,
                            const BarChartSettings& settings);
    static void paintWalls(QPainter& painter, const BarChartLayout& layout);
    static void paintTicks(QPainter& painter, const BarChartLayout& layout);
    static void paintBars(QPainter& painter, const BarChartLayout& layout);
    static void paintAxes(QPainter& painter, const BarChartLayout& layout);
    static void paintLegend(QPainter& painter, const BarChartLayout& layout);
};

} // namespace kit
