/*
 * Measures report text at a fixed 1200 dpi on a 1 by 1 bitmap that serves only as the fonts'
 * device, and returns whole hundredths of a millimetre. Each font and its metrics are built once
 * per family, size and weight and then kept in m_faces. wrap first turns every line break into
 * '\n'. Each paragraph is then measured once and is laid out with QTextLayout only when it is too
 * wide.
 */
#include "kit/report/TextMetrics.h"

#include <QTextLayout>
#include <QtMath>

namespace kit {

TextMetrics::TextMetrics() : m_device(1, 1, QImage::Format_Mono)
{
    // 1200 dpi makes 47244 dots per metre.
    const int dotsPerMeter = qRound(ReferenceDpi / 0.0254);
    m_device.setDotsPerMeterX(dotsPerMeter);
    m_device.setDotsPerMeterY(dotsPerMeter);
}

TextMetrics::~TextMetrics() = default;

TextMetrics::Face& TextMetrics::face(const ReportFont& font)
{
    const auto key = std::make_tuple(font.family, font.tenthsOfPoint, font.bold);
    auto found = m_faces.find(key);
    if (found == m_faces.end()) {
        Face made;
        // Bound to the reference device, so sizes are taken at 1200 dpi whatever the screen.
        made.font = QFont(font.toQFont(), &m_device);
        made.metrics = std::make_unique<QFontMetricsF>(made.font, &m_device);
        found = m_faces.emplace(key, std::move(made)).first;
    }
    return found->second;
}

qint32 TextMetrics::advance(const ReportFont& font, const QString& text)
{
    // Rounded up to whole hundredths: 100 pixels at 1200 dpi are 211.7 hundredths, hence 212.
    return fromDevice(face(font).metrics->horizontalAdvance(text), ReferenceDpi);
}

qint32 TextMetrics::lineHeight(const ReportFont& font)
{
    return fromDevice(face(font).metrics->height(), ReferenceDpi);
}

QStringList TextMetrics::wrap(const ReportFont& font, const QString& text, qint32 width)
{
    Face& f = face(font);
    QString normal = text;
    // A CR LF pair and a lone CR both become '\n' before the text is split into paragraphs.
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normal.replace(u'\r', u'\n');
    QStringList lines;
    for (const QString& paragraph : normal.split(u'\n'))
        lines += wrapParagraph(f, paragraph, width);
    return lines;
}

QStringList TextMetrics::wrapParagraph(Face& f, const QString& paragraph, qint32 width)
{
    const qreal limit = toDevice(width, ReferenceDpi);
    // Most descriptions fit on one line: measuring once is far cheaper than a text layout.
    if (f.metrics->horizontalAdvance(paragraph) <= limit)
        return {paragraph};
    QTextLayout layout(paragraph, f.font, &m_device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(false);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(limit);
        // Trimmed so that the blank where a line broke neither starts nor ends it.
        lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    // A layout that yields no line still gives one empty line.
    if (lines.isEmpty())
        lines << QString();
    return lines;
}

} // namespace kit
