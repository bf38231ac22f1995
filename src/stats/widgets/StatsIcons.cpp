/*
 * Draws the pages' icons in code. Each drawing function paints on a 16-unit square, and drawn
 * renders it into transparent 16- and 32-pixel pixmaps of one QIcon, so the icon stays sharp at
 * double scale.
 */
#include "stats/widgets/StatsIcons.h"

#include <QPainter>
#include <QPixmap>
#include <functional>

namespace stats {
namespace {

// Drawn on a 16-unit square at 16 and 32 pixels.
QIcon drawn(const std::function<void(QPainter&)>& draw)
{
    QIcon icon;
    for (int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // At 32 pixels the scale is 2, so a 13-unit rectangle covers 26 pixels.
        painter.scale(size / 16.0, size / 16.0);
        draw(painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

QIcon StatsIcons::print()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
        p.setBrush(Qt::white);
        // Half-unit coordinates put one-pixel lines on pixel centres at 16 pixels, so they stay
        // crisp.
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(0x8a, 0x93, 0xa0));
        p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 10.5, 7, 4));
        p.setPen(QPen(QColor(0x3b, 0x7d, 0xdd), 1));
        p.drawLine(QPointF(6, 12.5), QPointF(10, 12.5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x3a, 0x9d, 0x5d));
        p.drawEllipse(QPointF(12.3, 8.5), 0.8, 0.8);
    });
}

QIcon StatsIcons::calendar()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1.5, 2.5, 13, 12));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xc2, 0x3b, 0x3b));
        p.drawRect(QRectF(2, 3, 12, 3));
        p.setBrush(QColor(0x8a, 0x93, 0xa0));
        // Twelve day cells in three rows of four, spaced 2.8 units across and 2.3 units down.
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 4; ++column)
                p.drawRect(QRectF(3 + column * 2.8, 7.3 + row * 2.3, 1.6, 1.4));
    });
}

} // namespace stats
