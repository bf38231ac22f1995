/*
 * A framed panel that stores its text, marked state, owner-drawn flag and alignment, and repaints
 * on each change. paintEvent draws either plain aligned text or centred text over a
 * button-coloured fill, in red when marked.
 */
#include "ledger/widgets/StatusPanel.h"

#include <QPainter>

namespace ledger {

StatusPanel::StatusPanel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setMinimumHeight(fontMetrics().height() + 6);
}

void StatusPanel::setText(const QString& text)
{
    // An unchanged text returns early, so no repaint is scheduled.
    if (text == m_text)
        return;
    m_text = text;
    update();
}

void StatusPanel::setMarked(bool marked)
{
    if (marked == m_marked)
        return;
    m_marked = marked;
    update();
}

void StatusPanel::setOwnerDrawn(bool ownerDrawn)
{
    m_ownerDrawn = ownerDrawn;
    update();
}

QSize StatusPanel::sizeHint() const
{
    return {fontMetrics().horizontalAdvance(m_text) + 16, fontMetrics().height() + 6};
}

void StatusPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    // The text is inset 3 pixels on each side within the frame's contents.
    const QRect inner = contentsRect().adjusted(3, 0, -3, 0);
    if (!m_ownerDrawn) {
        painter.drawText(inner, int(m_alignment), m_text);
        return;
    }
    painter.fillRect(contentsRect(), palette().color(QPalette::Button));
    painter.setPen(m_marked ? QColor(255, 0, 0) : palette().color(QPalette::ButtonText));
    painter.drawText(inner, Qt::AlignCenter, m_text);
}

} // namespace ledger
