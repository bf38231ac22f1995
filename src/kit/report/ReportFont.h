#pragma once

#include <QFont>
#include <QString>

namespace kit {

// A font of a report, as the layout names it; the system picks the face that stands in for
// the family (Liberation Sans for Arial).
struct ReportFont
{
    QString family;
    int tenthsOfPoint = 80;
    bool bold = false;

    QFont toQFont() const;
    bool operator==(const ReportFont&) const = default;
};

} // namespace kit
