/*
 * Writes a report's rows as CSV through SafeFileWriter, page by page as PageWalk delivers them.
 * Only detail bands become rows, with their cells laid out in as many columns as there are titles.
 * The file is committed only when the walk finishes.
 */
#include "kit/report/CsvExport.h"

#include "kit/report/PageWalk.h"
#include "kit/report/ReportDocument.h"
#include "kit/report/ReportTable.h"
#include "kit/report/SafeFileWriter.h"

namespace kit {
namespace {

QByteArray line(const QStringList& fields)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString& each : fields)
        quoted << CsvExport::field(each);
    return quoted.join(u',').toUtf8() + "\r\n";
}

} // namespace

QString CsvExport::field(const QString& text)
{
    static const QString special = QStringLiteral(",\"\r\n");
    bool quote = false;
    // Any comma, quote, CR or LF forces quoting, so a"b becomes "a""b"; plain text is returned
    // unchanged.
    for (QChar c : text)
        quote = quote || special.contains(c);
    if (!quote)
        return text;
    QString doubled = text;
    doubled.replace(u'"', QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

bool CsvExport::write(const ReportDocument& document, const QString& path, const ReportPacing& pacing)
{
    SafeFileWriter out(path);
    // The byte order mark tells spreadsheet programs the text is UTF-8.
    out.write(QByteArray("\xEF\xBB\xBF"));
    const QStringList titles = ReportTable::titles(document);
    out.write(line(titles));
    const int columns = int(titles.size());
    const bool done = PageWalk::run(document, pacing, [&](const ReportPage& page, int) {
        QByteArray chunk;
        for (const ReportBand& band : page.bands) {
            if (band.kind != BandKind::Detail)
                continue;
            QStringList fields;
            for (const ReportTable::Cell& cell : ReportTable::cells(band, columns))
                fields << cell.text;
            chunk += line(fields);
        }
        // One write per page, however many rows the page holds.
        out.write(chunk);
    });
    if (done)
        out.commit();
    return done;
}

} // namespace kit
