#pragma once

#include "kit/report/ReportPacing.h"

#include <QString>

namespace kit {

class ReportDocument;

// The report's table as comma-separated text (UTF-8, lines ending CR LF): the column titles,
// then one line per printed row with the texts as printed. A field holding a comma, a double
// quote or a line break is quoted, its quotes doubled.
class CsvExport
{
public:
    // False when stopped (the old file is kept). Throws ReportError.
    static bool write(const ReportDocument& document, const QString& path, const ReportPacing& pacing = {});
    static QString field(const QString& text);
};

} // namespace kit
