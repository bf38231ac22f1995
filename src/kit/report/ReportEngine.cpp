/*
 * Measures and builds report pages in one walk over the source rows. Each page gets the page
 * header and column header at the top, then detail rows until the next one would pass the footer's
 * top, then the page footer. With no builder the walk only counts pages; with a PageBuilder each
 * band becomes items and each finished page goes to the document. The detail field columns are
 * resolved once per walk and indexed by element position.
 */
#include "kit/report/ReportEngine.h"

#include "kit/data/DisplayFormat.h"
#include "kit/money/Currency.h"
#include "kit/report/ReportDocument.h"
#include "kit/report/ReportSource.h"
#include "kit/walk/EventPacer.h"

#include <QDateTime>

namespace kit {

// Makes the items of one page band by band for the generation pass.
class PageBuilder
{
public:
    PageBuilder(ReportEngine& engine, ReportDocument& document) : m_engine(engine), m_document(document) {}

    void start(int number)
    {
        m_page = ReportPage();
        m_number = number;
    }
    void addBand(const LayoutBand& band, qint32 top, qint32 height, int row);
    void finish() { m_document.addPage(m_page); }

private:
    ReportItem item(const LayoutElement& element, qint32 left, qint32 top, int row, int field);
    void fillField(ReportItem& out, const LayoutElement& element, int row, int field);

    ReportEngine& m_engine;
    ReportDocument& m_document;
    ReportPage m_page;
    int m_number = 0;
};

void PageBuilder::addBand(const LayoutBand& band, qint32 top, qint32 height, int row)
{
    ReportBand placed;
    placed.kind = band.kind;
    placed.top = top;
    placed.height = height;
    // Layout element rects are relative to their band, so items are shifted by the printable
    // area's left edge and the band's top.
    const qint32 left = m_engine.m_layout.printableArea().left();
    placed.items.reserve(band.elements.size());
    for (size_t i = 0; i < band.elements.size(); ++i) {
        const bool detail = band.kind == BandKind::Detail;
        // m_detail was built from this same detail band's elements in the same order, so index i
        // names the column of element i; other bands get -1.
        const int field = detail ? m_engine.m_detail[i].field : -1;
        placed.items.push_back(item(band.elements[i], left, top, row, field));
    }
    m_page.bands.push_back(std::move(placed));
}

ReportItem PageBuilder::item(const LayoutElement& element, qint32 left, qint32 top, int row, int field)
{
    ReportItem out;
    out.rect = element.rect.translated(left, top);
    out.align = element.align;
    out.elide = element.elide;
    out.fit = element.fit;
    out.font = element.font;
    out.column = element.column;
    switch (element.kind) {
    case LayoutElement::Kind::Label:
        out.text = element.caption;
        break;
    case LayoutElement::Kind::PageNumber:
        // m_number is the page number given to start, counting from 1.
        out.text = QString::number(m_number);
        break;
    case LayoutElement::Kind::Image:
        out.kind = ReportItem::Kind::Image;
        out.image = element.image;
        break;
    case LayoutElement::Kind::Line:
        out.kind = ReportItem::Kind::Line;
        break;
    case LayoutElement::Kind::Field:
        fillField(out, element, row, field);
        break;
    }
    return out;
}

void PageBuilder::fillField(ReportItem& out, const LayoutElement& element, int row, int field)
{
    // Fields outside the detail band, and elements that have no source column, stay empty.
    if (row < 0 || field < 0)
        return;
    // fieldText stores the typed value in the item as well as returning its text.
    const QString text = m_engine.fieldText(element, m_engine.m_source.value(row, field), &out.value);
    if (!element.wraps) {
        out.text = text;
        return;
    }
    const ReportFont& font = m_engine.m_layout.format.fonts[element.font];
    const QStringList lines = m_engine.m_metrics.wrap(font, text, element.rect.width());
    out.text = lines.join(u'\n');
    // A wrapped field grows to fit its lines: 3 lines at a line height of 12 give a height of 36.
    out.rect.setHeight(qint32(lines.size()) * m_engine.m_metrics.lineHeight(font));
}

ReportEngine::ReportEngine(const ReportLayout& layout, const ReportSource& source)
    : m_layout(layout), m_source(source)
{
}

ReportEngine::~ReportEngine() = default;

void ReportEngine::resolveFields()
{
    m_detail.clear();
    // Non-field elements get -1, so that detailHeight and fillField skip them.
    if (const LayoutBand* detail = m_layout.band(BandKind::Detail))
        for (const LayoutElement& element : detail->elements)
            m_detail.push_back({&element, element.kind == LayoutElement::Kind::Field
                                              ? m_source.fieldIndex(element.field)
                                              : -1});
}

QString ReportEngine::fieldText(const LayoutElement& element, const QVariant& value, QVariant* typed) const
{
    switch (element.format) {
    case LayoutElement::Format::Date: {
        // A null date prints nothing and leaves typed untouched.
        if (value.isNull())
            return {};
        const QDate date =
            value.typeId() == QMetaType::QDateTime ? value.toDateTime().date() : value.toDate();
        *typed = date;
        return m_locale.toString(date, m_dateFormat);
    }
    case LayoutElement::Format::Currency: {
        // An empty amount counts as zero, and a zero amount prints.
        const Currency amount = value.isNull() ? Currency() : value.value<Currency>();
        *typed = QVariant::fromValue(amount);
        return amount.format(m_locale);
    }
    case LayoutElement::Format::Text:
        break;
    }
    const QString text = value.toString();
    *typed = text;
    return text;
}

qint32 ReportEngine::detailHeight(int row)
{
    const LayoutBand* detail = m_layout.band(BandKind::Detail);
    qint32 height = bandHeight(detail);
    for (const Placed& placed : m_detail) {
        const LayoutElement& element = *placed.element;
        if (!element.wraps || placed.field < 0)
            continue;
        QVariant ignored;
        const QString text = fieldText(element, m_source.value(row, placed.field), &ignored);
        const ReportFont& font = m_layout.format.fonts[element.font];
        const qsizetype lines = m_metrics.wrap(font, text, element.rect.width()).size();
        // The band grows by one line height for each extra wrapped line, and the tallest field
        // wins: a band 40 high with a field of 3 lines at 12 gives 40 + 2 × 12 = 64.
        height = std::max(height, detail->height + qint32(lines - 1) * m_metrics.lineHeight(font));
    }
    return height;
}

std::optional<int> ReportEngine::prepare(const ReportPacing& pacing)
{
    int pages = 0;
    if (!walk(nullptr, pages, pacing))
        return std::nullopt;
    return pages;
}

bool ReportEngine::generate(ReportDocument& document, const ReportPacing& pacing)
{
    // The document is emptied and given the layout's fonts and images before any page is added.
    document.setFormat(m_layout.format);
    PageBuilder builder(*this, document);
    int pages = 0;
    return walk(&builder, pages, pacing);
}

bool ReportEngine::walk(PageBuilder* builder, int& pages, const ReportPacing& pacing)
{
    // This is recalculated on each walk, so a locale set between the passes applies.
    m_dateFormat = DisplayFormat::shortDateFormat(m_locale);
    resolveFields();
    const QRect area = m_layout.printableArea();
    const LayoutBand* header = m_layout.band(BandKind::PageHeader);
    const LayoutBand* columns = m_layout.band(BandKind::ColumnHeader);
    const LayoutBand* detail = m_layout.band(BandKind::Detail);
    const LayoutBand* footer = m_layout.band(BandKind::PageFooter);
    // The footer always sits at the bottom of the printable area: a top of 100, a height of 2000
    // and a footer of 50 give 2050.
    const qint32 footerTop = area.top() + area.height() - bandHeight(footer);

    EventPacer pacer(pacing.serviceEvents, pacing.intervalMs);
    qint32 y = 0;
    int onPage = 0;
    auto place = [&](const LayoutBand* band, qint32 top, qint32 height, int row) {
        if (band && builder)
            builder->addBand(*band, top, height, row);
    };
    auto startPage = [&] {
        ++pages;
        if (builder)
            builder->start(pages);
        y = area.top();
        place(header, y, bandHeight(header), -1);
        y += bandHeight(header);
        place(columns, y, bandHeight(columns), -1);
        y += bandHeight(columns);
        onPage = 0;
    };
    auto finishPage = [&] {
        place(footer, footerTop, bandHeight(footer), -1);
        if (builder)
            builder->finish();
    };

    startPage();
    // Without a detail band there are no rows, and the report is one page of header, column header
    // and footer.
    const int rows = detail ? m_source.rowCount() : 0;
    int shownPercent = -1;
    for (int row = 0; row < rows; ++row) {
        const qint32 height = detailHeight(row);
        // A row moves to a new page only when the current page already holds one, so a row taller
        // than the space goes alone on a page instead of moving on without end.
        if (onPage > 0 && y + height > footerTop) {
            finishPage();
            if (pages == 1)
                pacer.force(); // the first page shows at once
            startPage();
        }
        place(detail, y, height, row);
        y += height;
        ++onPage;
        const int percent = int(qint64(row + 1) * 100 / rows);
        if (percent != shownPercent && pacing.progress) {
            shownPercent = percent;
            pacing.progress(percent);
        }
        pacer.tick();
        // A stop returns without finishing the current page, so generate leaves in the document
        // only the pages finished so far.
        if (pacing.stopRequested && pacing.stopRequested())
            return false;
    }
    finishPage();
    // With no rows no percent was reported, so 100 is sent once here.
    if (pacing.progress && shownPercent != 100)
        pacing.progress(100);
    return true;
}

} // namespace kit
