/*
 * Computes once, in the constructor, every rectangle, position and text a bar chart needs; a
 * painter then only reads the public fields. The constructor works from the outside in: titles,
 * then the plot's top and bottom, the scale and its tick texts, the legend at the right, the
 * plot's left and right from the widest tick text and the legend, and last the bars and date
 * labels inside the plot. Each step uses results of the steps before it, so that order of calls
 * has to be kept.
 */
#include "kit/chart/BarChartLayout.h"

#include "kit/chart/ChartPalette.h"
#include "kit/data/DisplayFormat.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace kit {
namespace {

// Dividing a Currency's units() by Currency::Scale gives the amount as a double in the axis's
// unit, used only for placing.
constexpr double Euro = static_cast<double>(Currency::Scale);

// Used to find, in a pixel column, the bar reaching furthest from zero on either side.
Currency magnitude(Currency value)
{
    return value < Currency() ? -value : value;
}

double euros(Currency value)
{
    return static_cast<double>(value.units()) / Euro;
}

// A tick's value with the locale's separators, grouped as amounts are.
QString grouped(double value, int decimals, const QLocale& locale)
{
    // Only the integer digits go to GroupDigits; the decimals follow the locale's decimal point
    // unchanged.
    const QString plain = QString::number(std::abs(value), 'f', decimals);
    const qsizetype point = plain.indexOf(u'.');
    QString text = GroupDigits(point < 0 ? plain : plain.left(point), locale);
    if (point >= 0)
        text += locale.decimalPoint() + plain.mid(point + 1);
    // A text of only zeros and the point, such as "0.00" for -0.001, gets no minus sign: three
    // zeros plus the point equal its four characters.
    const bool zero = plain.count(u'0') + (point >= 0 ? 1 : 0) == plain.size();
    return value < 0 && !zero ? locale.negativeSign() + text : text;
}

} // namespace

BarChartLayout::BarChartLayout(const BarChartSettings& settings, const BarChartData& data, const QRectF& area,
                               const QFont& font, const QLocale& locale)
    : area(area), m_font(font), m_locale(locale)
{
    // A font sized in points reports no pixel size; it is given 12 pixels so every size below can
    // be derived in pixels.
    if (m_font.pixelSize() <= 0)
        m_font.setPixelSize(12);
    // Example: a 12-pixel font gives a margin of 7.2; never below 4.
    m_margin = std::max(4.0, m_font.pixelSize() * 0.6);
    placeTitles(settings);

    const QFontMetricsF labels(labelFont());
    // The plot's bottom leaves room for one row of date labels plus 6 pixels above the horizontal
    // title or the margin.
    const double top = (titleRect.isNull() ? area.top() + m_margin : titleRect.bottom() + m_margin * 0.6);
    const double bottom =
        (horizontalTitleRect.isNull() ? area.bottom() - m_margin : horizontalTitleRect.top()) -
        labels.height() - 6;
    // Example: 300 free pixels at 20 percent give 18, clamped to 14; the depth stays between 3 and
    // 14 pixels.
    if (settings.depthPercent > 0)
        depth = std::clamp((bottom - top) * settings.depthPercent / 100.0 * 0.3, 3.0, 14.0);
    // The walls are drawn depth pixels up and to the right of the plot, so the plot starts that
    // much lower to keep them inside the area.
    const double plotTop = top + depth;
    chooseScale(settings, data, bottom - plotTop);

    // The widest tick text is needed before the plot's left edge can be set.
    double tickWidth = 0;
    for (const Tick& tick : ticks)
        tickWidth = std::max(tickWidth, labels.horizontalAdvance(tick.text));
    // The legend spans the whole height from the top of the walls down to the plot's bottom.
    placeLegend(settings, data, plotTop - depth, bottom);

    const double verticalTitle =
        settings.verticalTitle.isEmpty() ? 0 : QFontMetricsF(axisTitleFont()).height() + 4;
    // The left edge leaves the margin, the turned vertical title, the widest tick text and the
    // 6-pixel gap at which the painter sets tick labels.
    const double left = area.left() + m_margin + verticalTitle + tickWidth + 6;
    const double right =
        (legendRect.isNull() ? area.right() - m_margin : legendRect.left() - m_margin) - depth;
    // At least one pixel wide and high, so a tiny area never turns the plot inside out.
    plotRect =
        QRectF(QPointF(left, plotTop), QPointF(std::max(left + 1, right), std::max(plotTop + 1, bottom)));
    if (verticalTitle > 0)
        verticalTitleRect = QRectF(area.left() + m_margin, plotRect.top(), verticalTitle, plotRect.height());
    // The horizontal title is centred under the plot, not under the whole area.
    if (!horizontalTitleRect.isNull())
        horizontalTitleRect.setLeft(plotRect.left()), horizontalTitleRect.setRight(plotRect.right());

    placeTicks();
    // Example: 600 pixels and 40 bars give a slot of 15; below 1.5 pixels per bar (401 bars or
    // more here) the bars merge into one-pixel columns.
    m_slot = data.isEmpty() ? 0 : plotRect.width() / data.count();
    if (m_slot >= 1.5)
        placeBars(data);
    else
        placeColumns(data);
    placeDateLabels(settings, data);
    // Only a fixed axis can leave a bar outside the plot; half a pixel of slack absorbs rounding,
    // and the painter clips only when this is set.
    for (const Bar& bar : bars)
        cut = cut || bar.front.top() < plotRect.top() - 0.5 || bar.front.bottom() > plotRect.bottom() + 0.5;
}

QFont BarChartLayout::titleFont() const
{
    QFont font = m_font;
    // Example: a 12-pixel font gives a 14-pixel title (14.4 rounded) and, below, an 11-pixel label
    // font (10.8 rounded).
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(m_font.pixelSize() * 1.2))));
    font.setBold(true);
    return font;
}

QFont BarChartLayout::labelFont() const
{
    QFont font = m_font;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(m_font.pixelSize() * 0.9))));
    return font;
}

QFont BarChartLayout::axisTitleFont() const
{
    QFont font = m_font;
    font.setBold(true);
    return font;
}

void BarChartLayout::placeTitles(const BarChartSettings& settings)
{
    const double width = area.width() - 2 * m_margin;
    if (!settings.title.isEmpty())
        titleRect = QRectF(area.left() + m_margin, area.top() + m_margin * 0.6, width,
                           QFontMetricsF(titleFont()).height());
    if (!settings.horizontalTitle.isEmpty()) {
        const double height = QFontMetricsF(axisTitleFont()).height();
        horizontalTitleRect =
            QRectF(area.left() + m_margin, area.bottom() - m_margin * 0.6 - height, width, height);
    }
}

void BarChartLayout::chooseScale(const BarChartSettings& settings, const BarChartData& data,
                                 double plotHeight)
{
    const double rowHeight = QFontMetricsF(labelFont()).height();
    // One tick per 2.8 label rows of plot height, at least 2; example: 300 pixels with 14-pixel
    // rows give 7.
    const int maxTicks = std::max(2, static_cast<int>(plotHeight / (rowHeight * 2.8)));
    const double low = euros(data.lowest());
    const double high = euros(data.highest());
    scale = settings.fixedAxis ? AxisScale::fixed(euros(settings.fixedMinimum), euros(settings.fixedMaximum),
                                                  low, high, settings.growToFit, maxTicks)
                               : AxisScale::automatic(low, high, maxTicks);
    const int decimals = scale.decimals();
    for (double value : scale.ticks())
        ticks.push_back({0, grouped(value, decimals, m_locale)});
}

void BarChartLayout::placeLegend(const BarChartSettings& settings, const BarChartData& data, double top,
                                 double bottom)
{
    if (data.isEmpty())
        return;
    const QFontMetricsF metrics(labelFont());
    const double row = metrics.height() + 2;
    const double padding = 5;
    // Example: room for 10 rows and 25 bars shows 9 entries and "… +16"; with room for one row
    // only the count is shown.
    const int capacity = std::max(1, static_cast<int>((bottom - top - 2 * padding) / row));
    const int shown = data.count() <= capacity ? data.count() : capacity - 1;
    if (shown < data.count())
        legendRest = QStringLiteral("… +%1").arg(data.count() - shown);

    // The largest bars first: with more bars than rows, the ones a reader looks for are listed.
    std::vector<int> order(static_cast<std::size_t>(data.count()));
    for (int i = 0; i < data.count(); ++i)
        order[static_cast<std::size_t>(i)] = i;
    // Equal values keep bar order, so the ordering is strict and the same on every run.
    const auto larger = [&](int a, int b) {
        const Currency va = data.bars()[static_cast<std::size_t>(a)].value;
        const Currency vb = data.bars()[static_cast<std::size_t>(b)].value;
        return va != vb ? va > vb : a < b;
    };
    // Only the shown entries are sorted; the rest are left as they fall.
    std::partial_sort(order.begin(), order.begin() + shown, order.end(), larger);
    std::vector<QString> texts;
    double textWidth = metrics.horizontalAdvance(legendRest);
    for (int i = 0; i < shown; ++i) {
        texts.push_back(
            data.bars()[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])].value.format(m_locale));
        textWidth = std::max(textWidth, metrics.horizontalAdvance(texts.back()));
    }
    const double swatch = std::round(row * 0.6);
    // The legend is at most 30 percent of the area wide; longer texts are cut short when painted.
    const double width = std::min(2 * padding + swatch + 5 + textWidth + 2, area.width() * 0.3);
    const int rows = shown + (legendRest.isEmpty() ? 0 : 1);
    legendRect = QRectF(area.right() - m_margin - width, top, width, rows * row + 2 * padding);

    for (int i = 0; i < shown; ++i) {
        const double y = legendRect.top() + padding + i * row;
        // The colour comes from the bar's index, so a swatch matches the colour placeBars and
        // placeColumns give that bar.
        const QColor colour = ChartPalette::colour(order[static_cast<std::size_t>(i)]);
        QColor text = BarChartSettings::TextColour;
        if (settings.legendColours == BarChartSettings::LegendColours::EachBar)
            text = colour;
        else if (settings.legendColours == BarChartSettings::LegendColours::Fixed)
            text = settings.legendColour;
        const QRectF swatchRect(legendRect.left() + padding, y + (row - swatch) / 2, swatch, swatch);
        const QRectF textRect(swatchRect.right() + 5, y,
                              legendRect.right() - padding - swatchRect.right() - 5, row);
        legend.push_back({swatchRect, textRect, colour, text, texts[static_cast<std::size_t>(i)]});
    }
    if (!legendRest.isEmpty())
        legendRestRect = QRectF(legendRect.left() + padding, legendRect.top() + padding + shown * row,
                                legendRect.width() - 2 * padding, row);
}

double BarChartLayout::yOf(double value) const
{
    const double span = scale.maximum - scale.minimum;
    // Linear: scale.minimum sits at the plot's bottom and scale.maximum at its top; values outside
    // give positions outside the plot.
    return plotRect.bottom() - (value - scale.minimum) / span * plotRect.height();
}

double BarChartLayout::baseline() const
{
    // A fixed range wholly above zero puts the bars' foot at the plot's bottom; wholly below, at
    // its top.
    return yOf(std::clamp(0.0, scale.minimum, scale.maximum));
}

void BarChartLayout::placeTicks()
{
    const std::vector<double> values = scale.ticks();
    // Both lists come from the same scale, so their indices match.
    for (std::size_t i = 0; i < ticks.size() && i < values.size(); ++i)
        ticks[i].y = yOf(values[i]);
}

void BarChartLayout::placeBars(const BarChartData& data)
{
    // Example: a slot of 15 gives bars 10.5 wide; slots under 4 pixels give 80 percent, never
    // under one pixel.
    const double width = m_slot >= 4 ? m_slot * 0.7 : std::max(1.0, m_slot * 0.8);
    // Only bars at least 3 pixels wide get a side, no deeper than 80 percent of their width.
    barDepth = depth > 0 && width >= 3 ? std::min(depth, width * 0.8) : 0;
    const double zero = baseline();
    bars.reserve(data.bars().size());
    for (std::size_t i = 0; i < data.bars().size(); ++i) {
        const double left = plotRect.left() + static_cast<double>(i) * m_slot + (m_slot - width) / 2;
        const double y = yOf(euros(data.bars()[i].value));
        // The rectangle runs from the bar's value to zero in whichever order, so negative bars
        // hang below the baseline.
        bars.push_back({QRectF(QPointF(left, std::min(y, zero)), QPointF(left + width, std::max(y, zero))),
                        ChartPalette::colour(static_cast<int>(i))});
    }
}

// More bars than pixels: one column per pixel from its deepest to its tallest bar, in the colour
// of the bar that reaches furthest from zero.
void BarChartLayout::placeColumns(const BarChartData& data)
{
    const int columns = std::max(1, static_cast<int>(plotRect.width()));
    // High and low start at Currency() and are only widened, so a column spans from that start to
    // its furthest bars on each side.
    std::vector<Currency> high(static_cast<std::size_t>(columns));
    std::vector<Currency> low(static_cast<std::size_t>(columns));
    std::vector<int> widest(static_cast<std::size_t>(columns), -1);
    for (std::size_t i = 0; i < data.bars().size(); ++i) {
        // Bar i falls in pixel column i × slot, rounded down; the min keeps rounding from passing
        // the last column.
        const auto c = static_cast<std::size_t>(
            std::min(columns - 1, static_cast<int>(static_cast<double>(i) * m_slot)));
        const Currency value = data.bars()[i].value;
        high[c] = std::max(high[c], value);
        low[c] = std::min(low[c], value);
        // With equal magnitudes the earlier bar keeps the column's colour.
        if (widest[c] < 0 ||
            magnitude(value) > magnitude(data.bars()[static_cast<std::size_t>(widest[c])].value))
            widest[c] = static_cast<int>(i);
    }
    for (int c = 0; c < columns; ++c) {
        const auto at = static_cast<std::size_t>(c);
        // A column with no bars, or only zero amounts, draws nothing.
        if (widest[at] < 0 || (high[at].isZero() && low[at].isZero()))
            continue;
        const double left = plotRect.left() + c;
        bars.push_back({QRectF(QPointF(left, yOf(euros(high[at]))), QPointF(left + 1, yOf(euros(low[at])))),
                        ChartPalette::colour(widest[at])});
    }
}

QString BarChartLayout::dateText(const BarChartSettings& settings, const QDateTime& when) const
{
    if (!when.isValid())
        return {};
    const QString format =
        settings.dateFormat.isEmpty() ? DisplayFormat::shortDateFormat(m_locale) : settings.dateFormat;
    return m_locale.toString(when.date(), format);
}

// A date goes under the first bar of its day when it does not touch the one before.
void BarChartLayout::placeDateLabels(const BarChartSettings& settings, const BarChartData& data)
{
    if (data.isEmpty())
        return;
    const QFontMetricsF metrics(labelFont());
    // One width, measured on a sample date plus 8 pixels, serves every label.
    const double room = metrics.horizontalAdvance(dateText(settings, QDate(2028, 12, 28).startOfDay())) + 8;
    // Starting a full label width left of the plot means no earlier label ever holds back the
    // first.
    double free = plotRect.left() - room;
    QDate last;
    for (std::size_t i = 0; i < data.bars().size(); ++i) {
        const QDateTime& when = data.bars()[i].when;
        const double x = plotRect.left() + (static_cast<double>(i) + 0.5) * m_slot;
        // Skipped: no date, the same day as the last label, touching the last label, or reaching
        // past the walls and margin at the right; example: slots of 15 and labels 60 wide allow at
        // most one label per four bars.
        if (!when.isValid() || when.date() == last || x - room / 2 < free ||
            x + room / 2 > plotRect.right() + depth + m_margin)
            continue;
        dateLabels.push_back({x, dateText(settings, when)});
        last = when.date();
        free = x + room / 2;
    }
}

} // namespace kit
