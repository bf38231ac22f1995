#pragma once

#include "kit/report/ReportPage.h"
#include "kit/report/TextMetrics.h"

#include <QImage>

class QPainter;

namespace kit {

class ReportDocument;

// Draws the pages of a document on any device: the preview at its zoom, a thumbnail, a printer,
// a PDF. Texts stay texts (a PDF keeps them searchable) and take the device's resolution.
class ReportRenderer
{
public:
    explicit ReportRenderer(const ReportDocument& document) : m_document(document) {}

    // Draws `page` with the paper's top-left corner at the painter's origin, `dpi` device
    // pixels to the inch.
    void draw(QPainter& painter, const ReportPage& page, qreal dpi);
    // The page on white, `dpi` pixels to the inch.
    QImage image(const ReportPage& page, qreal dpi);
    QSize pixelSize(qreal dpi) const;

private:
    static constexpr qreal MinimumFit = 0.6;

    void drawText(QPainter& painter, const ReportItem& item, qreal dpi);
    QFont fittedFont(const ReportFont& font, const ReportItem& item, QPaintDevice* device);
    QRectF toDevice(const QRect& rect, qreal dpi) const;

    const ReportDocument& m_document;
    TextMetrics m_metrics;
};

} // namespace kit
