#pragma once

#include "kit/report/ReportPacing.h"

#include <QString>

namespace kit {

class ReportDocument;

// Every page in one HTML document, each item where the page prints it (in millimetres), so
// the document prints as the report does.
class HtmlExport
{
public:
    // False when stopped (the old file is kept). Throws ReportError.
    static bool write(const ReportDocument& document, const QString& path, const ReportPacing& pacing = {});
    static QString escape(const QString& text);
};

} // namespace kit
