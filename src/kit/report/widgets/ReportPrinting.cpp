/*
 * Prints a report page by page to a QPrinter. print sets the printer's paper from the document and
 * lets the print dialog, or a responder installed for tests, choose the printer, range and copies.
 * It then narrows the range to the document's pages and hands off to printPages. printPages
 * renders each page at the printer's resolution, reports progress and checks for a stop after
 * every page, and turns painter or printer failures into a Failed result carrying the printer name
 * or output file.
 */
#include "kit/report/widgets/ReportPrinting.h"

#include "kit/report/ReportDocument.h"
#include "kit/report/ReportRenderer.h"
#include "kit/walk/EventPacer.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace kit {
namespace {

ReportPrinting::Responder& responder()
{
    // One responder per process, shared by every print call; when one is set it replaces both the
    // dialog and the check for installed printers.
    static ReportPrinting::Responder instance;
    return instance;
}

void setUpPaper(QPrinter& printer, const ReportDocument& document)
{
    const QSize paper = document.format().paper;
    const bool wide = paper.width() > paper.height();
    // QPageSize gets the upright size and the layout carries the orientation, so a paper wider
    // than tall becomes its portrait size turned to landscape; dividing by 100 turns hundredths of
    // a millimetre into millimetres.
    const QSizeF upright = wide ? QSizeF(paper.height(), paper.width()) : QSizeF(paper);
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(upright / 100.0, QPageSize::Millimeter),
                                      wide ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
}

bool choose(QWidget* parent, QPrinter& printer, int pages)
{
    // Preset so that a responder that leaves the range alone still prints all pages.
    printer.setFromTo(1, pages);
    if (responder())
        return responder()(printer);
    QPrintDialog box(&printer, parent);
    box.setOption(QAbstractPrintDialog::PrintPageRange, true);
    box.setMinMax(1, pages);
    box.setFromTo(1, pages);
    return box.exec() == QDialog::Accepted;
}

QString reasonOf(const QPrinter& printer)
{
    return printer.printerName().isEmpty() ? printer.outputFileName() : printer.printerName();
}

} // namespace

ReportPrinting::Result ReportPrinting::print(QWidget* parent, const ReportDocument& document,
                                             const ReportPacing& pacing)
{
    const int pages = document.pageCount();
    // An empty document is reported as Cancelled, not as a failure.
    if (pages == 0)
        return {Outcome::Cancelled, {}};
    if (!responder() && QPrinterInfo::availablePrinterNames().isEmpty())
        return {Outcome::NoPrinter, {}};
    QPrinter printer(QPrinter::HighResolution);
    setUpPaper(printer, document);
    if (!choose(parent, printer, pages))
        return {Outcome::Cancelled, {}};
    int from = 1;
    int to = pages;
    // Out-of-range choices are clamped: with 10 pages, a range of 12 to 0 becomes 10 to 10, and an
    // unset end means the last page.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::clamp(printer.fromPage(), 1, pages);
        to = std::clamp(printer.toPage() > 0 ? printer.toPage() : pages, from, pages);
    }
    // A printer that makes its own copies gets each page once and the count; else we repeat.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    return printPages(printer, document, from, to, copies, pacing);
}

ReportPrinting::Result ReportPrinting::printPages(QPrinter& printer, const ReportDocument& document, int from,
                                                  int to, int copies, const ReportPacing& pacing)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return {Outcome::Failed, reasonOf(printer)};
    ReportRenderer renderer(document);
    EventPacer pacer(pacing.serviceEvents, pacing.intervalMs);
    const qreal dpi = printer.resolution();
    const int total = (to - from + 1) * copies;
    int done = 0;
    for (int copy = 0; copy < copies; ++copy) {
        for (int number = from; number <= to; ++number) {
            // Every page but the first starts a new sheet; a refused new sheet ends the job as
            // Failed.
            if (done > 0 && !printer.newPage()) {
                painter.end();
                return {Outcome::Failed, reasonOf(printer)};
            }
            renderer.draw(painter, *document.page(number - 1), dpi);
            ++done;
            if (pacing.progress)
                pacing.progress(done * 100 / total);
            pacer.tick();
            // Checked after each page is drawn; a stop aborts the job and returns Stopped with no
            // detail.
            if (pacing.stopRequested && pacing.stopRequested()) {
                printer.abort();
                painter.end();
                return {Outcome::Stopped, {}};
            }
        }
    }
    // Ending the painter finishes the job, and a failure there or a printer left in an error state
    // still counts as Failed.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return {Outcome::Failed, reasonOf(printer)};
    return {Outcome::Printed, {}};
}

void ReportPrinting::setResponder(Responder r)
{
    responder() = std::move(r);
}

void ReportPrinting::clearResponder()
{
    responder() = nullptr;
}

} // namespace kit
