/*
 * Paints every preview toolbar icon with QPainter onto a transparent 32 by 32 pixmap. icon() sets
 * up the painter, and draw() picks by Kind one or two shape helpers that draw in that 32-unit
 * grid: a sheet with a cut corner, a coloured badge, triangles and bars, a magnifier, arrows and a
 * few others. Several helpers build on sheet(), so a change to it shows in many icons. Qt scales
 * the pixmap down to the toolbar's 24 by 24.
 */
#include "reports/widgets/PreviewIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace reports {
namespace {

// The side of the square that every helper's coordinates assume.
constexpr int Size = 32;
const QColor Ink(0x2f, 0x3a, 0x48);
const QColor Paper(0xff, 0xff, 0xff);
const QColor Accent(0x3b, 0x7d, 0xdd);

// A page outline with its top-right corner cut 5 units each way. The default box is the tall page
// most icons use.
void sheet(QPainter& p, const QRectF& r = QRectF(7, 3, 18, 25))
{
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - 5, r.top());
    path.lineTo(r.right(), r.top() + 5);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setPen(QPen(Ink, 1.6));
    p.setBrush(Paper);
    p.drawPath(path);
}

// File-format icons: the page with a rounded band across its lower half and the format name in
// white on it. Names longer than three letters get a 7-pixel font so "XLSX" and "HTML" fit the
// 28-unit band; "PDF" and "TXT" use 8.
void badge(QPainter& p, const QString& text, const QColor& colour)
{
    sheet(p);
    const QRectF box(2, 15, 28, 11);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(box, 2, 2);
    QFont font = p.font();
    font.setPixelSize(text.size() > 3 ? 7 : 8);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, text);
}

// Four text lines across the default sheet, from y 10 to 22.
void lines(QPainter& p)
{
    p.setPen(QPen(Ink, 1.4));
    for (int y : {10, 14, 18, 22})
        p.drawLine(QPointF(11, y), QPointF(21, y));
}

// A solid triangle 9 units wide, between x and x+9 and from y 7 to 25, with its point at y 16;
// left puts the point at x.
void triangle(QPainter& p, bool left, qreal x)
{
    QPolygonF shape;
    if (left)
        shape << QPointF(x + 9, 7) << QPointF(x, 16) << QPointF(x + 9, 25);
    else
        shape << QPointF(x, 7) << QPointF(x + 9, 16) << QPointF(x, 25);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawPolygon(shape);
}

// A 3-unit bar as tall as the triangles, drawn beside them for the first and last page.
void bar(QPainter& p, qreal x)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawRect(QRectF(x, 7, 3, 18));
}

// A lens with a handle. A sign containing '-' or '+' draws the horizontal stroke, and '+' adds the
// vertical one, so an empty sign leaves a bare lens.
void magnifier(QPainter& p, const QString& sign)
{
    p.setPen(QPen(Ink, 2.4));
    p.setBrush(Paper);
    p.drawEllipse(QRectF(4, 4, 17, 17));
    p.setPen(QPen(Ink, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19, 19), QPointF(27, 27));
    p.setPen(QPen(Accent, 2.2));
    if (sign.contains(u'-') || sign.contains(u'+'))
        p.drawLine(QPointF(8, 12.5), QPointF(17, 12.5));
    if (sign.contains(u'+'))
        p.drawLine(QPointF(12.5, 8), QPointF(12.5, 17));
}

// A double-headed arrow, vertical for fit-to-height and horizontal for fit-to-width.
void arrows(QPainter& p, bool vertical)
{
    p.setPen(QPen(Accent, 2.2, Qt::SolidLine, Qt::RoundCap));
    if (vertical) {
        p.drawLine(QPointF(16, 7), QPointF(16, 25));
        p.drawLine(QPointF(12, 11), QPointF(16, 7));
        p.drawLine(QPointF(20, 11), QPointF(16, 7));
        p.drawLine(QPointF(12, 21), QPointF(16, 25));
        p.drawLine(QPointF(20, 21), QPointF(16, 25));
    } else {
        p.drawLine(QPointF(4, 16), QPointF(28, 16));
        p.drawLine(QPointF(8, 12), QPointF(4, 16));
        p.drawLine(QPointF(8, 20), QPointF(4, 16));
        p.drawLine(QPointF(24, 12), QPointF(28, 16));
        p.drawLine(QPointF(24, 20), QPointF(28, 16));
    }
}

void printer(QPainter& p)
{
    p.setPen(QPen(Ink, 1.6));
    p.setBrush(Paper);
    p.drawRect(QRectF(9, 3, 14, 9));
    p.setBrush(QColor(0xc9, 0xcf, 0xd8));
    p.drawRoundedRect(QRectF(3, 11, 26, 12), 2, 2);
    p.setBrush(Paper);
    p.drawRect(QRectF(9, 18, 14, 10));
    p.setPen(QPen(Accent, 2));
    p.drawPoint(QPointF(25, 15));
}

void folder(QPainter& p)
{
    p.setPen(QPen(Ink, 1.6));
    p.setBrush(QColor(0xf2, 0xc9, 0x4c));
    QPainterPath path;
    path.moveTo(3, 8);
    path.lineTo(12, 8);
    path.lineTo(14, 11);
    path.lineTo(29, 11);
    path.lineTo(29, 26);
    path.lineTo(3, 26);
    path.closeSubpath();
    p.drawPath(path);
}

void disk(QPainter& p)
{
    p.setPen(QPen(Ink, 1.6));
    p.setBrush(Accent);
    p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
    p.setBrush(Paper);
    p.drawRect(QRectF(9, 4, 14, 8));
    p.drawRect(QRectF(8, 17, 16, 11));
}

// A column of three small thumbnails with a large page on their right; when shown is true, the
// thumbnails are tinted.
void grid(QPainter& p, bool shown)
{
    p.setPen(QPen(Ink, 1.4));
    p.setBrush(shown ? QColor(0xd5, 0xe5, 0xfb) : Paper);
    for (int y : {3, 12, 21})
        p.drawRect(QRectF(4, y, 8, 7));
    p.setBrush(Paper);
    p.drawRect(QRectF(15, 3, 13, 25));
}

void exitDoor(QPainter& p)
{
    p.setPen(QPen(Ink, 1.6));
    p.setBrush(QColor(0xc9, 0xcf, 0xd8));
    p.drawRect(QRectF(6, 3, 14, 26));
    p.setPen(QPen(QColor(0xc0, 0x39, 0x2b), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 16), QPointF(28, 16));
    p.drawLine(QPointF(24, 12), QPointF(28, 16));
    p.drawLine(QPointF(24, 20), QPointF(28, 16));
}

// Each case returns the void result of its last drawing call. First draws a bar at 7–10 and then a
// triangle from 12; Last draws a triangle from 11 and then a bar at 22.
void draw(QPainter& p, PreviewIcons::Kind kind)
{
    switch (kind) {
    case PreviewIcons::Print:
        return printer(p);
    case PreviewIcons::Open:
        return folder(p);
    case PreviewIcons::Save:
        return disk(p);
    case PreviewIcons::Pdf:
        return badge(p, QStringLiteral("PDF"), QColor(0xc0, 0x39, 0x2b));
    case PreviewIcons::Spreadsheet:
        return badge(p, QStringLiteral("XLSX"), QColor(0x1e, 0x7b, 0x45));
    case PreviewIcons::Html:
        return badge(p, QStringLiteral("HTML"), QColor(0xd3, 0x6b, 0x1c));
    case PreviewIcons::Text:
        return badge(p, QStringLiteral("TXT"), QColor(0x5a, 0x67, 0x78));
    case PreviewIcons::First:
        bar(p, 7);
        return triangle(p, true, 12);
    case PreviewIcons::Prior:
        return triangle(p, true, 11);
    case PreviewIcons::Next:
        return triangle(p, false, 12);
    case PreviewIcons::Last:
        triangle(p, false, 11);
        return bar(p, 22);
    case PreviewIcons::ThumbnailsShown:
        return grid(p, true);
    case PreviewIcons::ThumbnailsHidden:
        return grid(p, false);
    case PreviewIcons::GotoPage:
        sheet(p);
        lines(p);
        p.setPen(QPen(Accent, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(2, 16), QPointF(14, 16));
        p.drawLine(QPointF(10, 12), QPointF(14, 16));
        return p.drawLine(QPointF(10, 20), QPointF(14, 16));
    case PreviewIcons::ZoomHeight:
        sheet(p);
        return arrows(p, true);
    case PreviewIcons::ZoomWidth:
        // A square sheet, so the horizontal arrows have room across it.
        sheet(p, QRectF(5, 5, 22, 22));
        return arrows(p, false);
    // The bare lens with "100" in 7-pixel bold inside its 17-unit circle.
    case PreviewIcons::Zoom100: {
        magnifier(p, {});
        QFont font = p.font();
        font.setPixelSize(7);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Accent);
        return p.drawText(QRectF(4, 4, 17, 17), Qt::AlignCenter, QStringLiteral("100"));
    }
    case PreviewIcons::ZoomOut:
        return magnifier(p, QStringLiteral("-"));
    case PreviewIcons::ZoomIn:
        return magnifier(p, QStringLiteral("+"));
    case PreviewIcons::Exit:
        return exitDoor(p);
    case PreviewIcons::Search:
        return magnifier(p, {});
    }
}

} // namespace

QIcon PreviewIcons::icon(Kind kind)
{
    QPixmap pixmap(Size, Size);
    // Filled with transparency first, so only the drawn shapes show on the toolbar.
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        // Antialiasing smooths the diagonal and round edges at this small size.
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter, kind);
    }
    QIcon icon(pixmap);
    return icon;
}

} // namespace reports
