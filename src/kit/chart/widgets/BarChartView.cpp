/*
 * Keeps the page's settings and data and builds the chart layout lazily on the next paint; each
 * change that alters the layout drops it, so it is rebuilt once.
 */
#include "kit/chart/widgets/BarChartView.h"

#include "kit/chart/BarChartPainter.h"

#include <QEvent>
#include <QFontInfo>
#include <QPainter>

namespace kit {

BarChartView::BarChartView(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void BarChartView::setSettings(const BarChartSettings& settings)
{
    m_settings = settings;
    // Dropping the layout makes the next paintEvent lay the chart out again; update only schedules
    // that paint.
    m_layout.reset();
    update();
}

void BarChartView::setData(BarChartData data)
{
    m_data = std::move(data);
    m_layout.reset();
    update();
}

void BarChartView::clear()
{
    setData({});
}

QSize BarChartView::sizeHint() const
{
    return {420, 260};
}

QSize BarChartView::minimumSizeHint() const
{
    return {200, 140};
}

void BarChartView::paintEvent(QPaintEvent*)
{
    if (!m_layout) {
        QFont chartFont = font();
        // Fixes the font in pixels at the size this widget resolves, whether it was set in points
        // or pixels.
        chartFont.setPixelSize(QFontInfo(font()).pixelSize());
        m_layout.emplace(m_settings, m_data, QRectF(rect()), chartFont, locale());
    }
    QPainter painter(this);
    BarChartPainter::paint(painter, *m_layout, m_settings);
}

void BarChartView::resizeEvent(QResizeEvent* event)
{
    m_layout.reset();
    QWidget::resizeEvent(event);
}

void BarChartView::changeEvent(QEvent* event)
{
    // The layout measures text with the font and formats numbers and dates with the locale, so
    // either change needs a new layout.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LocaleChange)
        m_layout.reset();
    QWidget::changeEvent(event);
}

} // namespace kit
