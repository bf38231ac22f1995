#include "kit/report/ReportFont.h"

namespace kit {

QFont ReportFont::toQFont() const
{
    QFont font(family);
    font.setPointSizeF(tenthsOfPoint / 10.0);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    // Metrics must not depend on the screen's hinting: a page measures the same everywhere.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

} // namespace kit
