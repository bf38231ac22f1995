#pragma once

#include <QString>

namespace kit {

// The report engine's own words, the same in every language: the preview's caption for a
// report with a title, and the open box for a report file.
struct EngineTexts
{
    static QString previewCaption(const QString& title)
    {
        return QStringLiteral("Report Preview : ") + title;
    }
    static QString loadReport() { return QStringLiteral("Load report"); }
    // Both letter cases: files saved elsewhere often carry the upper-case extension.
    static QString reportFileFilter() { return QStringLiteral("QuickReport file (*.QRP *.qrp)"); }
};

} // namespace kit
