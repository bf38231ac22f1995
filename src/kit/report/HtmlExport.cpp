/*
 * Builds one HTML file from the report's pages: a head with the title and a style sheet, then each
 * page as a paper-sized block with absolutely placed items. Coordinates are hundredths of a
 * millimetre, which mm turns into CSS millimetres. Fonts become classes .f0, .f1 and so on,
 * numbered by their index in the report format, and TextMetrics supplies line heights and the
 * shrink of fitted texts. Pages are written one by one as PageWalk delivers them, and the file is
 * committed only when the walk completes.
 */
#include "kit/report/HtmlExport.h"

#include "kit/report/PageWalk.h"
#include "kit/report/ReportDocument.h"
#include "kit/report/SafeFileWriter.h"
#include "kit/report/TextMetrics.h"

namespace kit {
namespace {

QString mm(qint32 hundredths)
{
    // 1234 hundredths give "12.34mm".
    return QString::number(hundredths / 100.0, 'f', 2) + QStringLiteral("mm");
}

QString box(const QRect& rect)
{
    return QStringLiteral("left:%1;top:%2;width:%3;height:%4")
        .arg(mm(rect.x()), mm(rect.y()), mm(rect.width()), mm(rect.height()));
}

QString title(const ReportDocument& document)
{
    if (!document.format().title.isEmpty())
        return document.format().title;
    // A report without a title is named by its page header, as a reader sees it.
    QStringList texts;
    // Only the first page's header texts are used, joined by " - "; with no pages or no header
    // texts the title is empty.
    if (document.pageCount() > 0)
        for (const ReportBand& band : document.page(0)->bands)
            if (band.kind == BandKind::PageHeader)
                for (const ReportItem& item : band.items)
                    if (item.kind == ReportItem::Kind::Text && !item.text.isEmpty())
                        texts << item.text;
    return texts.join(QStringLiteral(" - "));
}

// A family name from a report file must not end the style sheet early.
QString cssName(const QString& family)
{
    QString name;
    // Keeps only letters, digits, blanks and hyphens, so quotes, braces and semicolons in a family
    // name cannot close the quoted name or the rule.
    for (QChar c : family)
        if (c.isLetterOrNumber() || c == u' ' || c == u'-')
            name += c;
    return name;
}

QString styles(const ReportDocument& document)
{
    const QSize paper = document.format().paper;
    QString css = QStringLiteral("body{margin:0;background:#e6e6e6}\n"
                                 ".page{position:relative;overflow:hidden;width:%1;height:%2;margin:8mm auto;"
                                 "background:#fff;box-shadow:0 0 2mm #999;page-break-after:always}\n"
                                 ".t{position:absolute;white-space:pre;overflow:visible}\n"
                                 ".e{overflow:hidden;text-overflow:ellipsis}\n"
                                 ".r{text-align:right}\n.c{text-align:center}\n"
                                 ".l{position:absolute;background:#000}\n.i{position:absolute}\n"
                                 "@media print{body{background:none}.page{margin:0;box-shadow:none}}\n")
                      .arg(mm(paper.width()), mm(paper.height()));
    // Each font's line height in millimetres sets its line-height, so the lines of a text
    // separated by <br> keep their spacing.
    TextMetrics metrics;
    const auto& fonts = document.format().fonts;
    for (size_t i = 0; i < fonts.size(); ++i)
        css +=
            QStringLiteral(".f%1{font-family:'%2',sans-serif;font-size:%3pt;font-weight:%4;line-height:%5}\n")
                .arg(i)
                .arg(cssName(fonts[i].family))
                .arg(fonts[i].tenthsOfPoint / 10.0)
                .arg(fonts[i].bold ? 700 : 400)
                .arg(mm(metrics.lineHeight(fonts[i])));
    return css;
}

// The font size of a text drawn smaller to fit its place, as the printed page draws it.
QString fitting(const ReportDocument& document, const ReportItem& item, TextMetrics& metrics)
{
    // Nothing changes unless the item asks to fit and names a font that exists.
    if (!item.fit || item.font >= document.format().fonts.size())
        return {};
    const ReportFont& font = document.format().fonts[item.font];
    qint32 widest = 0;
    for (const QString& line : item.text.split(u'\n'))
        widest = std::max(widest, metrics.advance(font, line));
    // A text that already fits, or whose lines have no width, keeps its font size.
    if (widest <= item.rect.width() || widest == 0)
        return {};
    // The shrink never goes below 60 percent: a 10 pt text 10000 wide in a place 5000 wide would
    // need 0.5, so it is drawn at 6.00 pt.
    const double scale = std::max(0.6, double(item.rect.width()) / widest);
    return QStringLiteral(";font-size:%1pt").arg(font.tenthsOfPoint / 10.0 * scale, 0, 'f', 2);
}

QString textItem(const ReportItem& item, const QString& extraStyle)
{
    QString classes = QStringLiteral("t f%1").arg(item.font);
    if (item.align == TextAlign::Right)
        classes += QStringLiteral(" r");
    else if (item.align == TextAlign::Center)
        classes += QStringLiteral(" c");
    if (item.elide)
        classes += QStringLiteral(" e");
    QStringList lines = item.text.split(u'\n');
    // Each line is escaped before the lines are joined, so the <br> tags stay markup.
    for (QString& each : lines)
        each = HtmlExport::escape(each);
    return QStringLiteral("<div class=\"%1\" style=\"%2\">%3</div>\n")
        .arg(classes, box(item.rect) + extraStyle, lines.join(QStringLiteral("<br>")));
}

QString imageItem(const ReportDocument& document, const ReportItem& item)
{
    const auto& images = document.format().images;
    // An image index beyond the format's images draws nothing.
    if (item.image >= images.size())
        return {};
    // The stored bytes go inline as a base64 data URL, so the file needs nothing beside it.
    return QStringLiteral("<img class=\"i\" alt=\"\" style=\"%1\" src=\"data:image/png;base64,%2\">\n")
        .arg(box(item.rect), QString::fromLatin1(images[item.image].toBase64()));
}

QString page(const ReportDocument& document, const ReportPage& page, TextMetrics& metrics)
{
    QString html = QStringLiteral("<div class=\"page\">\n");
    for (const ReportBand& band : page.bands) {
        for (const ReportItem& item : band.items) {
            switch (item.kind) {
            case ReportItem::Kind::Text:
                // An empty text draws nothing, so it gets no element.
                if (!item.text.isEmpty())
                    html += textItem(item, fitting(document, item, metrics));
                break;
            case ReportItem::Kind::Image:
                html += imageItem(document, item);
                break;
            case ReportItem::Kind::Line:
                html += QStringLiteral("<div class=\"l\" style=\"%1\"></div>\n").arg(box(item.rect));
                break;
            }
        }
    }
    return html + QStringLiteral("</div>\n");
}

} // namespace

QString HtmlExport::escape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    // The four characters that can break markup or a double-quoted attribute are replaced one at a
    // time; everything else, the apostrophe included, is copied.
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QStringLiteral("&amp;");
            break;
        case '<':
            out += QStringLiteral("&lt;");
            break;
        case '>':
            out += QStringLiteral("&gt;");
            break;
        case '"':
            out += QStringLiteral("&quot;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

bool HtmlExport::write(const ReportDocument& document, const QString& path, const ReportPacing& pacing)
{
    SafeFileWriter out(path);
    out.write(QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
                             "<style>\n%2</style>\n</head>\n<body>\n")
                  .arg(escape(title(document)), styles(document))
                  .toUtf8());
    TextMetrics metrics;
    const bool done = PageWalk::run(document, pacing, [&](const ReportPage& each, int) {
        out.write(page(document, each, metrics).toUtf8());
    });
    // A stopped walk returns before the closing tags are written and without commit.
    if (!done)
        return false;
    out.write(QByteArray("</body>\n</html>\n"));
    out.commit();
    return true;
}

} // namespace kit
