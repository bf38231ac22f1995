#pragma once

#include "kit/report/ReportFormat.h"
#include "kit/report/ReportItem.h"
#include "kit/report/ReportPage.h"

#include <QMargins>
#include <QString>
#include <optional>
#include <vector>

namespace kit {

// One thing a band prints, placed in hundredths of a millimetre from the band's top-left corner
// at the left edge of the printable area.
struct LayoutElement
{
    enum class Kind { Label, Image, Field, PageNumber, Line };
    enum class Format { Text, Date, Currency };

    Kind kind = Kind::Label;
    QString name; // the element's name ("QRLabel11"), for whoever sets its caption
    QRect rect;
    TextAlign align = TextAlign::Left;
    bool elide = false;
    bool fit = false;
    bool wraps = false; // a field whose text wraps within the width; the band grows to hold it
    quint8 font = 0;
    quint8 image = 0;
    QString caption; // a label's text
    QString field;   // a field's source column
    Format format = Format::Text;
    qint8 column = -1; // the exports' column
};

struct LayoutBand
{
    BandKind kind = BandKind::Detail;
    qint32 height = 0; // the least height; a detail band grows with a wrapped field
    std::vector<LayoutElement> elements;
};

// A banded report's design: the paper and its margins, the fonts and images, and the bands
// from top to bottom of a page (page header, column header, one detail band per row, page
// footer at the bottom of the printable area).
class ReportLayout
{
public:
    ReportFormat format;
    QMargins margins = QMargins(1000, 1000, 1000, 1000); // hundredths of a millimetre
    std::vector<LayoutBand> bands;

    LayoutBand* band(BandKind kind);
    const LayoutBand* band(BandKind kind) const;
    LayoutElement* element(const QString& name);
    const LayoutElement* element(const QString& name) const;
    // A label's text; nothing when the layout has no element of that name.
    std::optional<QString> caption(const QString& name) const;
    bool setCaption(const QString& name, const QString& text);

    // The area the bands are printed in.
    QRect printableArea() const;
};

} // namespace kit
