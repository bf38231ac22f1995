/*
 * Gives the report tests an in-memory row source, one fixed four-band layout, and a helper that
 * runs the engine in two passes: prepare counts the pages, the count goes into the footer's Count
 * label, then generate fills the document. PrintTo sits in Qt's namespace so gtest finds it for
 * QString by argument-dependent lookup.
 */
#pragma once

#include "kit/money/Currency.h"
#include "kit/report/ReportDocument.h"
#include "kit/report/ReportEngine.h"
#include "kit/report/ReportLayout.h"
#include "kit/report/ReportSource.h"

#include <QDate>
#include <QLocale>
#include <ostream>
#include <vector>

// Readable failures: a QString prints as its text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

// A report over rows kept in memory: date, description, amount; an A4 page whose detail band
// wraps the description within 40 mm and prints the amount at the right, with "Page N of M" in
// the footer. Dates and amounts print the Portuguese way.
class MemorySource : public kit::ReportSource
{
public:
    struct Row
    {
        QDate date;
        QString description;
        QVariant amount; // Currency, or null
    };
    std::vector<Row> rows;

    // A null amount gives a null QVariant; any other text is parsed and the result dereferenced,
    // so it must be a valid amount.
    void add(QDate date, const QString& description, const char* amount)
    {
        rows.push_back(
            {date, description,
             amount ? QVariant::fromValue(*kit::ParseAmount(QString::fromLatin1(amount))) : QVariant()});
    }

    int rowCount() const override { return int(rows.size()); }
    // Unknown names give -1, from QStringList::indexOf.
    int fieldIndex(const QString& field) const override
    {
        return QStringList{"date", "description", "amount"}.indexOf(field);
    }
    QVariant value(int row, int field) const override
    {
        const Row& r = rows[size_t(row)];
        // Field 0 is the date, 1 the description, any other index the amount; row must lie in 0 to
        // rowCount() - 1.
        return field == 0 ? QVariant(r.date) : field == 1 ? QVariant(r.description) : r.amount;
    }
};

namespace report_fixture {

using Element = kit::LayoutElement;

inline Element element(Element::Kind kind, const char* name, QRect rect,
                       kit::TextAlign align = kit::TextAlign::Left, const QString& caption = {})
{
    Element e;
    e.kind = kind;
    e.name = QLatin1String(name);
    e.rect = rect;
    e.align = align;
    e.caption = caption;
    return e;
}

// The name doubles as the data field the element reads.
inline Element field(const char* name, QRect rect, Element::Format format, int column,
                     kit::TextAlign align = kit::TextAlign::Left)
{
    Element e = element(Element::Kind::Field, name, rect, align);
    e.field = QLatin1String(name);
    e.format = format;
    e.column = qint8(column);
    return e;
}

inline kit::ReportLayout layout()
{
    kit::ReportLayout design;
    // Font 0 is plain at 80, font 1 bold at 100; the title uses font 1. Lengths are in hundredths
    // of a millimetre: the description's 4000-wide rect is the 40 mm wrap width.
    design.format.fonts = {{QStringLiteral("Arial"), 80, false}, {QStringLiteral("Arial"), 100, true}};
    design.margins = QMargins(1000, 1000, 1000, 1000);
    kit::LayoutBand header{kit::BandKind::PageHeader, 1200, {}};
    Element title = element(Element::Kind::Label, "Title", QRect(0, 200, 19000, 600), kit::TextAlign::Center,
                            QStringLiteral("Movements & <friends>"));
    title.font = 1;
    header.elements.push_back(title);
    kit::LayoutBand columns{kit::BandKind::ColumnHeader, 600, {}};
    const char* titles[] = {"Date", "Description, long", "Amount"};
    // The column titles and the detail fields share these rects, so each title sits over its
    // field; index 2 is right-aligned in both.
    const QRect rects[] = {QRect(0, 100, 2000, 400), QRect(2500, 100, 4000, 400),
                           QRect(8000, 100, 3000, 400)};
    for (int i = 0; i < 3; ++i) {
        Element t = element(Element::Kind::Label, "", rects[i],
                            i == 2 ? kit::TextAlign::Right : kit::TextAlign::Left, QLatin1String(titles[i]));
        t.column = qint8(i);
        columns.elements.push_back(t);
    }
    kit::LayoutBand detail{kit::BandKind::Detail, 600, {}};
    detail.elements.push_back(field("date", rects[0], Element::Format::Date, 0));
    Element description = field("description", rects[1], Element::Format::Text, 1);
    description.wraps = true;
    detail.elements.push_back(description);
    detail.elements.push_back(field("amount", rects[2], Element::Format::Currency, 2, kit::TextAlign::Right));
    kit::LayoutBand footer{kit::BandKind::PageFooter, 600, {}};
    // The footer reads "Page", the page number, "of" and a Count label whose "?" generate replaces
    // with the page total.
    footer.elements.push_back(element(Element::Kind::Label, "PageWord", QRect(14000, 100, 1500, 400),
                                      kit::TextAlign::Right, QStringLiteral("Page")));
    footer.elements.push_back(
        element(Element::Kind::PageNumber, "Number", QRect(15600, 100, 1000, 400), kit::TextAlign::Center));
    footer.elements.push_back(element(Element::Kind::Label, "OfWord", QRect(16600, 100, 600, 400),
                                      kit::TextAlign::Center, QStringLiteral("of")));
    footer.elements.push_back(element(Element::Kind::Label, "Count", QRect(17200, 100, 1000, 400),
                                      kit::TextAlign::Center, QStringLiteral("?")));
    design.bands = {header, columns, detail, footer};
    return design;
}

inline QLocale portuguese()
{
    return QLocale(QLocale::Portuguese, QLocale::Portugal);
}

// Prepares and generates `source` into `document` (page count in the footer), the Portuguese way.
inline int generate(const MemorySource& source, kit::ReportDocument& document,
                    kit::ReportLayout design = layout())
{
    kit::ReportEngine engine(design, source);
    engine.setLocale(portuguese());
    // A failed prepare yields -1, and that -1 is what the footer then shows.
    const int pages = engine.prepare().value_or(-1);
    // Set between prepare and generate: the total is known only after prepare and must be in the
    // layout before pages are drawn.
    engine.layout().setCaption(QStringLiteral("Count"), QString::number(pages));
    engine.generate(document);
    return pages;
}

// The small fixture of the export files: a quote, a comma, a line break, HTML's own signs, a
// wrapped text, a row without an amount.
inline MemorySource smallSource()
{
    MemorySource source;
    // Rows cover a plain income, a negative amount with a comma and quotes, HTML signs with no
    // amount, a line break with an amount below a cent, and a text longer than its 40 mm column.
    source.add(QDate(2024, 1, 5), QStringLiteral("Salário"), "1234.56");
    source.add(QDate(2024, 1, 6), QStringLiteral("Luz, água e \"gás\""), "-45.2");
    source.add(QDate(2024, 2, 1), QStringLiteral("A & B <C> > D"), nullptr);
    source.add(QDate(2024, 2, 2), QStringLiteral("Linha um\nlinha dois"), "0.0049");
    source.add(QDate(2024, 3, 3),
               QStringLiteral("Uma descrição muito longa que não cabe na sua coluna e passa a mais linhas"),
               "1000000");
    return source;
}

} // namespace report_fixture
