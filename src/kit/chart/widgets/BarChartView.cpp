#include "kit/chart/widgets/BarChartView.h"

#include "kit/chart/BarChartPainter.h"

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
    update();
}

void BarChartView::setData(BarChartData data)
{
    m_data = std::move(data);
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
    QPainter painter(this);
    QFont chartFont = font();
    chartFont.setPixelSize(QFontInfo(font()).pixelSize());
    BarChartPainter::paint(painter, QRectF(rect()), m_settings, m_data, chartFont, locale());
}

} // namespace kit
