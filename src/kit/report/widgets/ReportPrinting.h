#pragma once

#include "kit/report/ReportPacing.h"

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace kit {

class ReportDocument;

// Prints a report through the print box: a range of pages, from 1 to the last page by default,
// in the number of copies chosen. Every failure is told, none is silent.
class ReportPrinting
{
public:
    enum class Outcome { Printed, Cancelled, Stopped, NoPrinter, Failed };
    struct Result
    {
        Outcome outcome = Outcome::Cancelled;
        QString detail; // the printer's reason for a failure
    };

    // Stands in for the print box in tests: sets up the printer (range, copies, output) as the
    // user would and answers whether to print.
    using Responder = std::function<bool(QPrinter& printer)>;

    static Result print(QWidget* parent, const ReportDocument& document, const ReportPacing& pacing = {});
    // Prints pages `from` to `to` (from 1) `copies` times on a printer already set up.
    static Result printPages(QPrinter& printer, const ReportDocument& document, int from, int to, int copies,
                             const ReportPacing& pacing = {});

    static void setResponder(Responder responder);
    static void clearResponder();
};

} // namespace kit
