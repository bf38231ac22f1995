#pragma once

#include "kit/report/ReportPage.h"

#include <QStringList>
#include <vector>

namespace kit {

class ReportDocument;

// The report as a table, for the exports that want one: the column titles of the first page's
// column header, and one row per detail band, each cell the item of that column.
class ReportTable
{
public:
    struct Cell
    {
        QString text;   // as printed, a wrapped text whole again
        QVariant value; // typed when the report knows the type
    };

    static QStringList titles(const ReportDocument& document);
    // The cells of a detail band, by column; empty where the band prints nothing.
    static std::vector<Cell> cells(const ReportBand& band, int columns);
};

} // namespace kit
