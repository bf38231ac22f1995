/*
 * Prints a chart by scaling a fixed-width canvas onto a landscape page: print picks the printer
 * through an optional hook or the default printer, and printOn paints and reports a failure with
 * the printer's name.
 */
#include "kit/chart/widgets/ChartPrinting.h"

#include "kit/chart/BarChartPainter.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace kit {
namespace {

ChartPrinting::PrinterSetup& printerSetup()
{
    // One hook for the whole process, replaced by setPrinterSetup and emptied by
    // clearPrinterSetup.
    static ChartPrinting::PrinterSetup instance;
    return instance;
}

QString nameOf(const QPrinter& printer)
{
    // A printer writing to a file has no printer name, so the file name is reported instead.
    return printer.printerName().isEmpty() ? printer.outputFileName() : printer.printerName();
}

} // namespace

ChartPrinting::Result ChartPrinting::print(const BarChartSettings& settings, const BarChartData& data)
{
    // With a hook installed, the installed printers are not consulted.
    if (!printerSetup() && QPrinterInfo::availablePrinterNames().isEmpty())
        return {Outcome::NoPrinter, {}};
    QPrinter printer(QPrinter::HighResolution);
    if (printerSetup())
        printerSetup()(printer);
    return printOn(printer, settings, data);
}

ChartPrinting::Result ChartPrinting::printOn(QPrinter& printer, const BarChartSettings& settings,
                                             const BarChartData& data)
{
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&printer))
        return {Outcome::Failed, nameOf(printer)};
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    // Keeps the page's proportions: a 3300 by 2550 pixel page gives a canvas 1120 wide and about
    // 865 high; a zero width counts as 1.
    const double height = CanvasWidth * page.height() / std::max(1, page.width());
    painter.setViewport(page.translated(-page.topLeft()));
    painter.setWindow(0, 0, static_cast<int>(CanvasWidth), static_cast<int>(height));
    QFont font = painter.font();
    font.setPixelSize(FontPixels);
    BarChartPainter::paint(painter, QRectF(0, 0, CanvasWidth, height), settings, data, font);
    // Either a failed end or an error state left on the printer counts as Failed.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return {Outcome::Failed, nameOf(printer)};
    return {Outcome::Printed, {}};
}

void ChartPrinting::setPrinterSetup(PrinterSetup setup)
{
    printerSetup() = std::move(setup);
}

void ChartPrinting::clearPrinterSetup()
{
    printerSetup() = nullptr;
}

} // namespace kit
