#pragma once

#include "kit/report/ReportFont.h"

#include <QFontMetricsF>
#include <QImage>
#include <QStringList>
#include <QtMath>
#include <map>
#include <memory>
#include <tuple>

namespace kit {

// Measures the texts of a report in hundredths of a millimetre on one fine reference device,
// so that a page is laid out the same whether it is then shown, printed or exported.
class TextMetrics
{
public:
    static constexpr int ReferenceDpi = 1200;

    TextMetrics();
    ~TextMetrics();

    qint32 advance(const ReportFont& font, const QString& text);
    qint32 lineHeight(const ReportFont& font);
    // The lines of `text` within `width`: broken at blanks, and inside a word only when the
    // word alone is wider than the column; a line break in the text always breaks.
    QStringList wrap(const ReportFont& font, const QString& text, qint32 width);

    static qreal toDevice(qint32 hundredths, qreal dpi) { return hundredths / 2540.0 * dpi; }
    static qint32 fromDevice(qreal pixels, qreal dpi) { return qint32(qCeil(pixels * 2540.0 / dpi)); }

private:
    struct Face
    {
        QFont font;
        std::unique_ptr<QFontMetricsF> metrics;
    };
    Face& face(const ReportFont& font);
    QStringList wrapParagraph(Face& face, const QString& paragraph, qint32 width);

    QImage m_device;
    std::map<std::tuple<QString, int, bool>, Face> m_faces;
};

} // namespace kit
