#pragma once

#include "kit/report/ReportPacing.h"

#include <QLocale>
#include <QString>

namespace kit {

class ReportDocument;

// The report's table as an .xlsx workbook: the column titles in bold, then one row per printed
// row, dates as dates and amounts as numbers with a euro format, so that a spreadsheet sorts
// and sums them. Rows beyond what one sheet holds continue on the next sheet.
class XlsxExport
{
public:
    // False when stopped (the old file is kept). Throws ReportError.
    static bool write(const ReportDocument& document, const QString& path, const ReportPacing& pacing = {},
                      const QLocale& locale = QLocale());
    // The spreadsheet's number format for a locale's short dates ("dd/mm/yyyy").
    static QString dateFormat(const QLocale& locale);
};

} // namespace kit
