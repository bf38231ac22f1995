#pragma once

#include "kit/chart/AxisScale.h"
#include "kit/chart/BarChartData.h"
#include "kit/chart/BarChartSettings.h"

#include <QColor>
#include <QFont>
#include <QLocale>
#include <QRectF>
#include <QString>
#include <vector>

namespace kit {

// Where everything of one bar chart goes in a given area: title, axes and their labels, the
// bars, the legend. Fonts are in pixels, so the same layout serves the screen and a page.
//
// Bars stand side by side in date order, one slot each, the dates written under them as far as
// they fit. When the bars outnumber the pixels, each column of pixels shows the tallest and the
// deepest of its bars, so a year of movements still reads as its shape. The legend lists the bars
// by value, largest first, as many as it has room for, and counts the rest.
class BarChartLayout
{
public:
    struct Tick
    {
        double y;
        QString text;
    };
    struct DateLabel
    {
        double x;
        QString text;
    };
    struct Bar
    {
        QRectF front; // normalised: top above bottom
        QColor colour;
    };
    struct LegendEntry
    {
        QRectF swatch;
        QRectF textRect;
        QColor colour;
        QColor textColour;
        QString text;
    };

    BarChartLayout(const BarChartSettings& settings, const BarChartData& data, const QRectF& area,
                   const QFont& font, const QLocale& locale = QLocale());

    QFont titleFont() const;
    QFont labelFont() const;
    QFont axisTitleFont() const;

    QRectF area;
    QRectF titleRect;
    QRectF plotRect;
    QRectF legendRect;
    QRectF verticalTitleRect; // drawn turned a quarter to the left
    QRectF horizontalTitleRect;
    double depth = 0;    // of the walls
    double barDepth = 0; // of each bar, 0 when bars are too thin for a side
    bool cut = false;    // a bar rises above or sinks below the plot
    AxisScale scale;
    std::vector<Tick> ticks;
    std::vector<DateLabel> dateLabels;
    std::vector<Bar> bars;
    std::vector<LegendEntry> legend;
    QString legendRest; // "… +N" when some bars have no entry
    QRectF legendRestRect;

    double yOf(double value) const;
    double baseline() const; // the height of zero, kept inside the plot

private:
    void placeTitles(const BarChartSettings& settings);
    void chooseScale(const BarChartSettings& settings, const BarChartData& data, double plotHeight);
    void placeLegend(const BarChartSettings& settings, const BarChartData& data, double top, double bottom);
    void placeBars(const BarChartData& data);
    void placeColumns(const BarChartData& data);
    void placeTicks();
    void placeDateLabels(const BarChartSettings& settings, const BarChartData& data);
    QString dateText(const BarChartSettings& settings, const QDateTime& when) const;

    QFont m_font;
    QLocale m_locale;
    double m_margin = 6;
    double m_slot = 0;
};

} // namespace kit
