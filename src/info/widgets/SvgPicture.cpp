/*
 * Renders an SVG resource into a transparent pixmap of the requested logical size, with pixels
 * multiplied by the device pixel ratio. fitted and filling differ only in the aspect mode they
 * pass to render, which centres the drawing in the pixmap.
 */
#include "info/widgets/SvgPicture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace info {
namespace {

QPixmap render(QSvgRenderer& svg, const QSize& size, qreal ratio, Qt::AspectRatioMode mode)
{
    // An invalid resource or an empty size gives a null pixmap.
    if (!svg.isValid() || size.isEmpty())
        return {};
    // A 100x50 drawing in 190x190 becomes 190x95 when kept inside, centred at y 47.5. When
    // expanded it becomes 380x190, placed at x -95, and the pixmap's edges cut the overflow.
    const QSize drawn = svg.defaultSize().scaled(size, mode);
    // Pixel size times the ratio; the ratio set on the pixmap keeps its logical size at `size`.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF origin((size.width() - drawn.width()) / 2.0, (size.height() - drawn.height()) / 2.0);
    svg.render(&painter, QRectF(origin, QSizeF(drawn)));
    return pixmap;
}

} // namespace

QPixmap SvgPicture::fitted(const QString& resource, const QSize& size, qreal devicePixelRatio)
{
    QSvgRenderer svg(resource);
    return render(svg, size, devicePixelRatio, Qt::KeepAspectRatio);
}

QPixmap SvgPicture::filling(const QString& resource, const QSize& size, qreal devicePixelRatio)
{
    QSvgRenderer svg(resource);
    return render(svg, size, devicePixelRatio, Qt::KeepAspectRatioByExpanding);
}

} // namespace info
