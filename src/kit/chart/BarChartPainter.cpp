/*
 * Draws a bar chart from a BarChartLayout, which holds every position; the painter itself chooses
 * only colours and drawing order. paint() saves the painter's state, fills the card, then draws
 * the walls, the grid and tick labels, the bars, the axes and date labels, the titles and last the
 * legend, each layer over the ones before, and restores the state at the end. One paint() builds
 * the layout from settings and data; the other takes a layout already built.
 */
#include "kit/chart/BarChartPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

namespace kit {
namespace {

// Fixed colours of the card, walls, grid, axes and labels; title and axis-title colours come from
// the settings, legend text colours from the layout.
const QColor Card(0xff, 0xff, 0xff);
const QColor BackWall(0xf4, 0xf6, 0xf9);
const QColor SideWall(0xea, 0xed, 0xf2);
const QColor Floor(0xe2, 0xe6, 0xec);
const QColor GridLine(0xd9, 0xde, 0xe6);
const QColor Axis(0x5f, 0x6b, 0x7a);
const QColor LabelText(0x3a, 0x42, 0x50);
const QColor LegendFrame(0xc9, 0xcf, 0xd8);

QPolygonF quad(QPointF a, QPointF b, QPointF c, QPointF d)
{
    return QPolygonF({a, b, c, d});
}

} // namespace

void BarChartPainter::paint(QPainter& painter, const QRectF& area, const BarChartSettings& settings,
                            const BarChartData& data, const QFont& font, const QLocale& locale)
{
    paint(painter, BarChartLayout(settings, data, area, font, locale), settings);
}

void BarChartPainter::paint(QPainter& painter, const BarChartLayout& layout, const BarChartSettings& settings)
{
    // Saving and restoring keeps the pens, brushes, fonts and clip set below from reaching the
    // caller's painter.
    painter.save();
    painter.fillRect(layout.area, Card);
    paintWalls(painter, layout);
    paintTicks(painter, layout);
    paintBars(painter, layout);
    paintAxes(painter, layout);
    paintTitles(painter, layout, settings);
    paintLegend(painter, layout);
    painter.restore();
}

void BarChartPainter::paintTitles(QPainter& painter, const BarChartLayout& layout,
                                  const BarChartSettings& settings)
{
    if (!layout.titleRect.isNull()) {
        painter.setFont(layout.titleFont());
        painter.setPen(settings.titleColour);
        // The main title is cut short to its one line; axis titles are drawn as given.
        const QString title = QFontMetricsF(layout.titleFont())
                                  .elidedText(settings.title, Qt::ElideRight, layout.titleRect.width());
        painter.drawText(layout.titleRect, Qt::AlignCenter, title);
    }
    painter.setFont(layout.axisTitleFont());
    painter.setPen(settings.axisTitleColour);
    if (!layout.horizontalTitleRect.isNull())
        painter.drawText(layout.horizontalTitleRect, Qt::AlignCenter, settings.horizontalTitle);
    if (!layout.verticalTitleRect.isNull()) {
        const QRectF r = layout.verticalTitleRect;
        painter.save();
        // Turned a quarter to the left about the rectangle's centre, the box swaps width and
        // height, so the text runs bottom to top along the plot's height.
        painter.translate(r.center());
        painter.rotate(-90);
        painter.drawText(QRectF(-r.height() / 2, -r.width() / 2, r.height(), r.width()), Qt::AlignCenter,
                         settings.verticalTitle);
        painter.restore();
    }
}

void BarChartPainter::paintWalls(QPainter& painter, const BarChartLayout& layout)
{
    const QRectF plot = layout.plotRect;
    const double d = layout.depth;
    painter.setPen(Qt::NoPen);
    // A flat chart gets only the back wall's fill behind the plot.
    if (d <= 0) {
        painter.fillRect(plot, BackWall);
        return;
    }
    // Each wall is the plot's edge joined to its copy shifted right and up by the depth: the back
    // wall is the whole plot shifted, the side wall joins the left edges, the floor the bottom
    // edges.
    const QPointF back(d, -d);
    painter.fillRect(plot.translated(back), BackWall);
    painter.setBrush(SideWall);
    painter.drawPolygon(
        quad(plot.topLeft(), plot.topLeft() + back, plot.bottomLeft() + back, plot.bottomLeft()));
    painter.setBrush(Floor);
    painter.drawPolygon(
        quad(plot.bottomLeft(), plot.bottomLeft() + back, plot.bottomRight() + back, plot.bottomRight()));
}

void BarChartPainter::paintTicks(QPainter& painter, const BarChartLayout& layout)
{
    const QRectF plot = layout.plotRect;
    const double d = layout.depth;
    const QFontMetricsF metrics(layout.labelFont());
    painter.setFont(layout.labelFont());
    for (const BarChartLayout::Tick& tick : layout.ticks) {
        // A pen width of 0 draws one-pixel lines whatever the transform; the grid line lies on the
        // back wall and, with depth, a diagonal on the side wall leads to it from the tick's front
        // height.
        painter.setPen(QPen(GridLine, 0));
        painter.drawLine(QPointF(plot.left() + d, tick.y - d), QPointF(plot.right() + d, tick.y - d));
        if (d > 0)
            painter.drawLine(QPointF(plot.left(), tick.y), QPointF(plot.left() + d, tick.y - d));
        painter.setPen(LabelText);
        // The label ends 6 pixels left of the plot, centred on the tick's front height, which is
        // why the layout reserves that gap.
        const QRectF label(plot.left() - 6 - metrics.horizontalAdvance(tick.text),
                           tick.y - metrics.height() / 2, metrics.horizontalAdvance(tick.text),
                           metrics.height());
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, tick.text);
    }
}

// Bars are drawn left to right, each bar's front over the side of the one before, as a row of
// blocks is seen from the front and a little to the left. A fixed axis cuts what rises above it.
void BarChartPainter::paintBars(QPainter& painter, const BarChartLayout& layout)
{
    const QRectF plot = layout.plotRect;
    const double d = layout.barDepth;
    painter.save();
    // Clipping slows every rectangle down: only a fixed axis that cuts a bar needs it.
    if (layout.cut)
        painter.setClipRect(QRectF(plot.left(), plot.top() - layout.depth, plot.width() + layout.depth,
                                   plot.height() + layout.depth));
    painter.setPen(Qt::NoPen);
    const QPointF back(d, -d);
    for (const BarChartLayout::Bar& bar : layout.bars) {
        const QRectF f = bar.front;
        // A bar of height zero is no bar: it leaves no trace, not even its top.
        if (f.height() < 0.5)
            continue;
        // The darker right side and lighter top are drawn before the front, so the front covers
        // their inner edges.
        if (d > 0) {
            painter.setBrush(bar.colour.darker(140));
            painter.drawPolygon(
                quad(f.topRight(), f.topRight() + back, f.bottomRight() + back, f.bottomRight()));
            painter.setBrush(bar.colour.lighter(130));
            painter.drawPolygon(quad(f.topLeft(), f.topLeft() + back, f.topRight() + back, f.topRight()));
        }
        painter.fillRect(f, bar.colour);
        // Only bars at least 4 pixels wide get an outline; one-pixel columns and thin bars stay
        // plain.
        if (f.width() >= 4 && f.height() >= 1) {
            painter.setPen(QPen(bar.colour.darker(125), 0));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(f);
            painter.setPen(Qt::NoPen);
        }
    }
    painter.restore();
}

void BarChartPainter::paintAxes(QPainter& painter, const BarChartLayout& layout)
{
    const QRectF plot = layout.plotRect;
    painter.setPen(QPen(Axis, 0));
    painter.drawLine(plot.topLeft(), plot.bottomLeft());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    // A separate zero line only when the range crosses zero; otherwise zero, when in range, is the
    // bottom or top edge.
    if (layout.scale.minimum < 0 && layout.scale.maximum > 0)
        painter.drawLine(QPointF(plot.left(), layout.baseline()), QPointF(plot.right(), layout.baseline()));
    const QFontMetricsF metrics(layout.labelFont());
    painter.setFont(layout.labelFont());
    painter.setPen(LabelText);
    for (const BarChartLayout::DateLabel& label : layout.dateLabels) {
        // A 3-pixel mark under the plot, then the date centred on it one pixel lower.
        painter.drawLine(QPointF(label.x, plot.bottom()), QPointF(label.x, plot.bottom() + 3));
        const double width = metrics.horizontalAdvance(label.text);
        painter.drawText(QRectF(label.x - width / 2, plot.bottom() + 4, width, metrics.height()),
                         Qt::AlignCenter, label.text);
    }
}

void BarChartPainter::paintLegend(QPainter& painter, const BarChartLayout& layout)
{
    // The layout leaves the legend empty when there are no bars.
    if (layout.legendRect.isNull())
        return;
    painter.setPen(QPen(LegendFrame, 0));
    painter.setBrush(Card);
    painter.drawRect(layout.legendRect);
    const QFontMetricsF metrics(layout.labelFont());
    painter.setFont(layout.labelFont());
    for (const BarChartLayout::LegendEntry& entry : layout.legend) {
        painter.fillRect(entry.swatch, entry.colour);
        painter.setPen(entry.textColour);
        // Entries are cut short to their text box, since the layout caps the legend's width.
        painter.drawText(entry.textRect, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(entry.text, Qt::ElideRight, entry.textRect.width()));
    }
    if (!layout.legendRest.isEmpty()) {
        painter.setPen(LabelText);
        painter.drawText(layout.legendRestRect, Qt::AlignLeft | Qt::AlignVCenter, layout.legendRest);
    }
}

} // namespace kit
