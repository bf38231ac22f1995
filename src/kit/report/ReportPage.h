#pragma once

#include "kit/report/ReportItem.h"

#include <vector>

namespace kit {

enum class BandKind : quint8 { PageHeader, ColumnHeader, Detail, PageFooter };

// A band as printed on one page: where it stands and what it holds.
struct ReportBand
{
    BandKind kind = BandKind::Detail;
    qint32 top = 0; // hundredths of a millimetre from the paper's top edge
    qint32 height = 0;
    std::vector<ReportItem> items;
};

// One finished page of a report.
struct ReportPage
{
    std::vector<ReportBand> bands;
};

} // namespace kit
