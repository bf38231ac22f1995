/*
 * Looks up a layout's bands and named elements, reads and sets label captions, and derives the
 * area the bands print in.
 */
#include "kit/report/ReportLayout.h"

namespace kit {

LayoutBand* ReportLayout::band(BandKind kind)
{
    // The first band of that kind, in the bands' top-to-bottom order.
    for (LayoutBand& each : bands)
        if (each.kind == kind)
            return &each;
    return nullptr;
}

const LayoutBand* ReportLayout::band(BandKind kind) const
{
    // The const lookups reuse the non-const ones, which only search and change nothing.
    return const_cast<ReportLayout*>(this)->band(kind);
}

LayoutElement* ReportLayout::element(const QString& name)
{
    // Names are searched band by band and element by element; the first match wins.
    for (LayoutBand& each : bands)
        for (LayoutElement& element : each.elements)
            if (element.name == name)
                return &element;
    return nullptr;
}

const LayoutElement* ReportLayout::element(const QString& name) const
{
    return const_cast<ReportLayout*>(this)->element(name);
}

std::optional<QString> ReportLayout::caption(const QString& name) const
{
    if (const LayoutElement* found = element(name))
        return found->caption;
    return std::nullopt;
}

bool ReportLayout::setCaption(const QString& name, const QString& text)
{
    LayoutElement* found = element(name);
    if (!found)
        return false;
    found->caption = text;
    return true;
}

QRect ReportLayout::printableArea() const
{
    // The paper less the margins: A4 with the default 1000 on each side gives a rectangle at
    // 1000,1000 that is 19000 by 27700.
    return QRect(QPoint(0, 0), format.paper).marginsRemoved(margins);
}

} // namespace kit
