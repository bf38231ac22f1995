/*
 * Draws a line of text that looks raised. The shadow copies are stepped down and to the right, the
 * light copies up and to the left, and the face is drawn last on top. Every setter stores its
 * values and repaints. The text, depth and font changes also call updateGeometry, so the layout
 * asks sizeHint again.
 */
#include "info/widgets/ExtrudedTitle.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

namespace info {

ExtrudedTitle::ExtrudedTitle(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ExtrudedTitle::setText(const QString& text)
{
    m_text = text;
    updateGeometry();
    update();
}

void ExtrudedTitle::setColours(const QColor& face, const QColor& light, const QColor& shadow)
{
    m_face = face;
    m_light = light;
    m_shadow = shadow;
    update();
}

void ExtrudedTitle::setDepths(int light, int shadow)
{
    m_lightDepth = light;
    m_shadowDepth = shadow;
    updateGeometry();
    update();
}

QSize ExtrudedTitle::sizeHint() const
{
    const QFontMetrics metrics(font());
    // The text's advance plus both depths, with 4 spare pixels of width. Text 300 wide with depths
    // 6 and 8 asks for 318.
    return {metrics.horizontalAdvance(m_text) + m_lightDepth + m_shadowDepth + 4,
            metrics.height() + m_lightDepth + m_shadowDepth};
}

void ExtrudedTitle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font());
    const QFontMetrics metrics(font());
    // Centred in the widget, with room for the edge above and the shadow below.
    const int width = metrics.horizontalAdvance(m_text);
    // Centres the whole drawing, edge and shadow included. A widget 400 wide, text 300 wide,
    // depths 6 and 8 give (400 - 300 - 8 + 6) / 2 = 49, so the light edge starts at 43 and the
    // shadow ends at 357.
    const int left = (this->width() - width - m_shadowDepth + m_lightDepth) / 2;
    const int baseline =
        m_lightDepth + metrics.ascent() + (height() - metrics.height() - m_lightDepth - m_shadowDepth) / 2;
    // The shadow darkens with its depth, so the letters read as solid rather than doubled.
    for (int step = m_shadowDepth; step > 0; --step) {
        // Farthest steps are drawn first, so nearer ones overlap them. With depth 8 the factor
        // runs from 140 at step 8 down to 105 at step 1, using integer division.
        painter.setPen(m_shadow.darker(100 + 40 * step / std::max(1, m_shadowDepth)));
        painter.drawText(left + step, baseline + step, m_text);
    }
    painter.setPen(m_light);
    for (int step = m_lightDepth; step > 0; --step)
        painter.drawText(left - step, baseline - step, m_text);
    painter.setPen(m_face);
    painter.drawText(left, baseline, m_text);
}

void ExtrudedTitle::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    // The geometry is marked stale before the base class handles the event.
    QWidget::changeEvent(event);
}

} // namespace info
