/*
 * Draws a document's pages with QPainter, turning each item's whole hundredths of a millimetre
 * into device pixels for the given dpi. Texts are measured with TextMetrics, the measure the
 * layout uses, to decide whether a fit text must shrink. They are then drawn line by line at the
 * layout's line pitch, while images and lines go straight to the painter. image renders one page
 * onto a white bitmap of pixelSize.
 */
#include "kit/report/ReportRenderer.h"

#include "kit/report/ReportDocument.h"

#include <QPainter>

namespace kit {
namespace {

// Left, and any value not listed, maps to Qt::AlignLeft.
Qt::Alignment alignment(TextAlign align)
{
    switch (align) {
    case TextAlign::Right:
        return Qt::AlignRight;
    case TextAlign::Center:
        return Qt::AlignHCenter;
    case TextAlign::Left:
        break;
    }
    return Qt::AlignLeft;
}

} // namespace

// Each edge is scaled on its own: at 96 dpi, 2540 hundredths (one inch) become 96 pixels.
QRectF ReportRenderer::toDevice(const QRect& rect, qreal dpi) const
{
    return QRectF(TextMetrics::toDevice(rect.x(), dpi), TextMetrics::toDevice(rect.y(), dpi),
                  TextMetrics::toDevice(rect.width(), dpi), TextMetrics::toDevice(rect.height(), dpi));
}

QSize ReportRenderer::pixelSize(qreal dpi) const
{
    // Rounded up so no part of the paper is cut: A4's 21000 by 29700 at 96 dpi give 793.7 by
    // 1122.5, hence 794 by 1123 pixels.
    const QSize paper = m_document.format().paper;
    return QSize(qCeil(TextMetrics::toDevice(paper.width(), dpi)),
                 qCeil(TextMetrics::toDevice(paper.height(), dpi)));
}

void ReportRenderer::draw(QPainter& painter, const ReportPage& page, qreal dpi)
{
    // The painter's state is saved and restored, so the caller's hints, font and pen survive the
    // drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const ReportBand& band : page.bands) {
        // Items are drawn in band and item order, so a later item covers an earlier one where they
        // overlap.
        for (const ReportItem& item : band.items) {
            switch (item.kind) {
            case ReportItem::Kind::Text:
                drawText(painter, item, dpi);
                break;
            case ReportItem::Kind::Image:
                painter.drawImage(toDevice(item.rect, dpi), m_document.image(item.image));
                break;
            case ReportItem::Kind::Line:
                painter.fillRect(toDevice(item.rect, dpi), Qt::black);
                break;
            }
        }
    }
    painter.restore();
}

// A text that may not be cut (an amount) and is wider than its place is drawn smaller, never
// over its neighbour. Measured as the layout measures, so a page shrinks the same texts on
// the screen and on paper.
QFont ReportRenderer::fittedFont(const ReportFont& font, const ReportItem& item, QPaintDevice* device)
{
    QFont drawn(font.toQFont(), device);
    // A text not marked fit, or with no width to fit into, keeps its size.
    if (!item.fit || item.rect.width() <= 0)
        return drawn;
    qint32 widest = 0;
    for (const QString& line : item.text.split(u'\n'))
        widest = std::max(widest, m_metrics.advance(font, line));
    // The size shrinks by width over widest, but never below MinimumFit: a 3000-wide place for a
    // 4000-wide text gives 0.75, and a 10000-wide text still gets 0.6 and runs past its place.
    if (widest > item.rect.width())
        drawn.setPointSizeF(drawn.pointSizeF() * std::max(MinimumFit, qreal(item.rect.width()) / widest));
    return drawn;
}

void ReportRenderer::drawText(QPainter& painter, const ReportItem& item, qreal dpi)
{
    const auto& fonts = m_document.format().fonts;
    // An empty text, or a font index beyond the document's fonts, draws nothing.
    if (item.text.isEmpty() || item.font >= fonts.size())
        return;
    const ReportFont& font = fonts[item.font];
    const QRectF box = toDevice(item.rect, dpi);
    painter.setFont(fittedFont(font, item, painter.device()));
    painter.setPen(Qt::black);
    // The line pitch comes from the unshrunk font, so a shrunk text keeps the layout's line
    // positions.
    const qreal pitch = TextMetrics::toDevice(m_metrics.lineHeight(font), dpi);
    // A text drawn smaller keeps to the line's foot, so that it stands on the same base line.
    const bool smaller = painter.font().pointSizeF() < font.tenthsOfPoint / 10.0 - 0.01;
    // TextDontClip lets a text run past its box rather than being cut, and each line is drawn on
    // its own in its own slot.
    const int flags = int(alignment(item.align)) | (smaller ? Qt::AlignBottom : Qt::AlignTop) |
                      Qt::TextDontClip | Qt::TextSingleLine;
    const QStringList lines = item.text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRectF line(box.left(), box.top() + i * pitch, box.width(), pitch);
        // Eliding uses the device font's metrics, so the ellipsis falls where this device would
        // run out of width.
        const QString text =
            item.elide ? painter.fontMetrics().elidedText(lines[i], Qt::ElideRight, qFloor(line.width()))
                       : lines[i];
        painter.drawText(line, flags, text);
    }
}

QImage ReportRenderer::image(const ReportPage& page, qreal dpi)
{
    QImage out(pixelSize(dpi), QImage::Format_ARGB32_Premultiplied);
    // The image records its resolution, so a printer or viewer knows its real size: 96 dpi gives
    // 3780 dots per metre.
    const int dotsPerMeter = qRound(dpi / 0.0254);
    out.setDotsPerMeterX(dotsPerMeter);
    out.setDotsPerMeterY(dotsPerMeter);
    // A new image's pixels are undefined; the white fill is the paper.
    out.fill(Qt::white);
    QPainter painter(&out);
    draw(painter, page, dpi);
    return out;
}

} // namespace kit
