#pragma once

#include "kit/report/ReportPacing.h"

#include <QString>

namespace kit {

class ReportDocument;

// Every page in one PDF, on paper of the report's size with no margins of its own; the texts
// stay texts, so the PDF can be searched and copied from.
class PdfExport
{
public:
    // False when stopped (the old file is kept). Throws ReportError.
    static bool write(const ReportDocument& document, const QString& path, const ReportPacing& pacing = {});
};

} // namespace kit
