#include "kit/report/ReportRenderer.h"

#include "kit/report/ReportDocument.h"

#include <QPainter>

namespace kit {
namespace {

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

QRectF ReportRenderer::toDevice(const QRect& rect, qreal dpi) const
{
    return QRectF(TextMetrics::toDevice(rect.x(), dpi), TextMetrics::toDevice(rect.y(), dpi),
                  TextMetrics::toDevice(rect.width(), dpi), TextMetrics::toDevice(rect.height(), dpi));
}

QSize ReportRenderer::pixelSize(qreal dpi) const
{
    const QSize paper = m_document.format().paper;
    return QSize(qCeil(TextMetrics::toDevice(paper.width(), dpi)),
                 qCeil(TextMetrics::toDevice(paper.height(), dpi)));
}

void ReportRenderer::draw(QPainter& painter, const ReportPage& page, qreal dpi)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const ReportBand& band : page.bands) {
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

void ReportRenderer::drawText(QPainter& painter, const ReportItem& item, qreal dpi)
{
    const auto& fonts = m_document.format().fonts;
    if (item.text.isEmpty() || item.font >= fonts.size())
        return;
    const ReportFont& font = fonts[item.font];
    painter.setFont(QFont(font.toQFont(), painter.device()));
    painter.setPen(Qt::black);
    const QRectF box = toDevice(item.rect, dpi);
    const qreal pitch = TextMetrics::toDevice(m_metrics.lineHeight(font), dpi);
    const int flags = int(alignment(item.align)) | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine;
    const QStringList lines = item.text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRectF line(box.left(), box.top() + i * pitch, box.width(), pitch);
        const QString text =
            item.elide ? painter.fontMetrics().elidedText(lines[i], Qt::ElideRight, qFloor(line.width()))
                       : lines[i];
        painter.drawText(line, flags, text);
    }
}

QImage ReportRenderer::image(const ReportPage& page, qreal dpi)
{
    QImage out(pixelSize(dpi), QImage::Format_ARGB32_Premultiplied);
    const int dotsPerMeter = qRound(dpi / 0.0254);
    out.setDotsPerMeterX(dotsPerMeter);
    out.setDotsPerMeterY(dotsPerMeter);
    out.fill(Qt::white);
    QPainter painter(&out);
    draw(painter, page, dpi);
    return out;
}

} // namespace kit
