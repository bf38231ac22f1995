/*
 * Draws every page of a document into a PDF written through SafeFileWriter. The paper size comes
 * from the document's format in hundredths of a millimetre. The file is committed only when the
 * walk ran to the end, every new page opened and the painter ended without error.
 */
#include "kit/report/PdfExport.h"

#include "kit/report/PageWalk.h"
#include "kit/report/ReportDocument.h"
#include "kit/report/ReportError.h"
#include "kit/report/ReportRenderer.h"
#include "kit/report/SafeFileWriter.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace kit {

bool PdfExport::write(const ReportDocument& document, const QString& path, const ReportPacing& pacing)
{
    SafeFileWriter out(path);
    QPdfWriter pdf(&out.device());
    const QSize paper = document.format().paper;
    // Paper sizes are named upright; a wide page is that paper turned.
    const bool wide = paper.width() > paper.height();
    // A paper of 29700 by 21000 is wide, so it becomes 21000 by 29700, which is 210 by 297 mm laid
    // landscape.
    const QSizeF upright = wide ? QSizeF(paper.height(), paper.width()) : QSizeF(paper);
    const QPageSize size(upright / 100.0, QPageSize::Millimeter);
    pdf.setPageLayout(
        QPageLayout(size, wide ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    pdf.setTitle(document.format().title);
    pdf.setCreator(QCoreApplication::applicationName());

    QPainter painter;
    if (!painter.begin(&pdf))
        throw ReportError(out.device().errorString());
    ReportRenderer renderer(document);
    const qreal dpi = pdf.resolution();
    bool pageFailed = false;
    const bool done = PageWalk::run(document, pacing, [&](const ReportPage& page, int index) {
        if (index > 0 && !pdf.newPage())
            pageFailed = true;
        renderer.draw(painter, page, dpi);
    });
    // The painter is ended before any return, so the PDF writer is closed even when stopped; a
    // stop then returns false without committing.
    const bool ended = painter.end();
    if (!done)
        return false;
    if (pageFailed || !ended)
        throw ReportError(out.device().errorString());
    out.commit();
    return true;
}

} // namespace kit
