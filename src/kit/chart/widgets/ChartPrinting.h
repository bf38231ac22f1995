#pragma once

#include "kit/chart/BarChartData.h"
#include "kit/chart/BarChartSettings.h"

#include <QString>
#include <functional>

class QPrinter;

namespace kit {

// Prints one chart on one landscape page of the current printer, at once and with no print box.
// A missing printer and a printer's failure are told, never passed over.
class ChartPrinting
{
public:
    enum class Outcome { Printed, NoPrinter, Failed };
    struct Result
    {
        Outcome outcome = Outcome::Failed;
        QString detail; // the printer that failed
    };

    // Stands in for the printer choice in tests: sets the printer up (an output file, say).
    using PrinterSetup = std::function<void(QPrinter& printer)>;

    static Result print(const BarChartSettings& settings, const BarChartData& data);
    static Result printOn(QPrinter& printer, const BarChartSettings& settings, const BarChartData& data);

    static void setPrinterSetup(PrinterSetup setup);
    static void clearPrinterSetup();

    // The chart is laid out on a canvas this wide, whatever the printer's resolution, so it reads
    // as it does on the screen.
    static constexpr double CanvasWidth = 1120;
    static constexpr int FontPixels = 14;
};

} // namespace kit
