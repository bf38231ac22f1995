#pragma once

#include "kit/report/ReportLayout.h"
#include "kit/report/ReportPacing.h"
#include "kit/report/TextMetrics.h"

#include <QLocale>
#include <optional>
#include <vector>

namespace kit {

class ReportDocument;
class ReportSource;
class PageBuilder;

// Lays the rows of a source out in the bands of a layout. The preparation pass only measures,
// so that the page count is known before the pages that print it are made; the generation
// hands each finished page to the document while the rest are still being made.
class ReportEngine
{
public:
    ReportEngine(const ReportLayout& layout, const ReportSource& source);
    ~ReportEngine();

    ReportLayout& layout() { return m_layout; }
    const ReportLayout& layout() const { return m_layout; }
    // Dates and amounts print in this locale's formats (the system's by default).
    void setLocale(const QLocale& locale) { m_locale = locale; }

    // The number of pages; nothing when stopped.
    std::optional<int> prepare(const ReportPacing& pacing = {});
    // Fills `document` (its format from the layout) with the pages. False when stopped: the
    // document then holds the pages finished so far.
    bool generate(ReportDocument& document, const ReportPacing& pacing = {});

private:
    friend class PageBuilder;
    struct Placed
    {
        const LayoutElement* element;
        int field; // the source's column of a field, else -1
    };

    // Walks every row through the pages; `builder` is null for the preparation pass.
    bool walk(PageBuilder* builder, int& pages, const ReportPacing& pacing);
    void resolveFields();
    qint32 bandHeight(const LayoutBand* band) const { return band ? band->height : 0; }
    qint32 detailHeight(int row);
    QString fieldText(const LayoutElement& element, const QVariant& value, QVariant* typed) const;

    ReportLayout m_layout;
    const ReportSource& m_source;
    QLocale m_locale;
    QString m_dateFormat;
    TextMetrics m_metrics;
    std::vector<Placed> m_detail;
};

} // namespace kit
