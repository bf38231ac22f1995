#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace info {

// The program's own drawings, made into pixmaps at the size they are shown, sharp on screens
// that scale.
class SvgPicture
{
public:
    // Fitted into `size`, keeping its proportions.
    static QPixmap fitted(const QString& resource, const QSize& size, qreal devicePixelRatio = 1.0);
    // Filling `size` whole, cut where its proportions differ.
    static QPixmap filling(const QString& resource, const QSize& size, qreal devicePixelRatio = 1.0);
};

} // namespace info
