/*
 * Sizes and paints the status panel that shows the Address text: a one-pixel frame, then the text
 * in blue, starting TextLeft pixels in and centred vertically.
 */
#include "reports/widgets/WebAddressPanel.h"

#include <QPainter>

namespace reports {

WebAddressPanel::WebAddressPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("StatusPanel3"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

QSize WebAddressPanel::sizeHint() const
{
    // The width is the text's start plus its advance plus 12 pixels of slack; the height is one
    // text line plus 6.
    return QSize(TextLeft + fontMetrics().horizontalAdvance(QLatin1String(Address)) + 12,
                 fontMetrics().height() + 6);
}

void WebAddressPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QColor(0xc9, 0xcf, 0xd8));
    // Shrunk by one so that the frame's right and bottom edges fall inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(Qt::blue);
    painter.drawText(rect().adjusted(TextLeft, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     QLatin1String(Address));
}

} // namespace reports
