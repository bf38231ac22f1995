#pragma once

#include "kit/money/Currency.h"

#include <QColor>
#include <QString>

namespace kit {

// What a page sets on one of its bar charts. Every bar takes its own colour of the palette.
struct BarChartSettings
{
    // Text: the chart's own text colour, whatever the title's; EachBar: each entry in its bar's
    // colour; Fixed: legendColour.
    enum class LegendColours { Text, EachBar, Fixed };
    static inline const QColor TextColour = QColor(0x1f, 0x23, 0x28);

    QString title;
    QColor titleColour = TextColour;
    QString verticalTitle;
    QString horizontalTitle;
    QColor axisTitleColour = QColor(0x80, 0x00, 0x00);

    // The series the bars belong to; its colour marks it where a single colour is wanted.
    QString seriesTitle;
    QColor seriesColour = QColor(0x3b, 0x7d, 0xdd);

    // Depth of the 3D view in percent; 0 draws flat bars.
    int depthPercent = 0;

    // Empty: the user's short date format.
    QString dateFormat;

    // A fixed vertical axis from fixedMinimum to fixedMaximum; with growToFit it is kept while the
    // bars fit and scaled to the data when they do not. Otherwise the axis follows the data.
    bool fixedAxis = false;
    Currency fixedMinimum;
    Currency fixedMaximum;
    bool growToFit = true;

    LegendColours legendColours = LegendColours::Text;
    QColor legendColour; // for LegendColours::Fixed
};

} // namespace kit
