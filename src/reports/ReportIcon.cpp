/*
 * Renders the program's SVG picture onto a transparent 256-pixel square and returns it as PNG
 * bytes; an unreadable picture still gives a blank transparent PNG.
 */
#include "reports/ReportIcon.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace reports {

QByteArray ReportIcon::png()
{
    constexpr int Size = 256;
    QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/icons/program.svg"));
    if (renderer.isValid()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace reports
