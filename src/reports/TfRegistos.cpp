/*
 * Builds the movements report's design in code and joins it to its query and engine. layout()
 * turns the Columns table and the Texts into four bands (page header, column header, detail, page
 * footer) on an A4 portrait page. The constructor hands that design, and a data source over the
 * query qryRegistos, to a ReportEngine. A caller replaces the statement, may set the title, then
 * calls prepare() before generate(): prepare() lays out every page once and writes the resulting
 * count into the footer label QRLabel11.
 */
#include "reports/TfRegistos.h"

#include "kit/data/DataSet.h"
#include "kit/report/ReportDocument.h"
#include "reports/ReportIcon.h"
#include "store/TDtMod.h"

namespace reports {
namespace {

using Element = kit::LayoutElement;

// Lengths in hundredths of a millimetre: the design's millimetres times 100.
constexpr int mm(double millimetres)
{
    // Rounds half away from zero, so floating error does not lose a unit: 3.6 * 100 comes out
    // slightly under 360, and adding 0.5 then truncating gives 360, while -0.2 gives -20.
    return int(millimetres * 100 + (millimetres < 0 ? -0.5 : 0.5));
}

// Indexes into design.format.fonts in layout(), where Body is the first entry and Heading the
// fourth, the bold one; the two lists must keep the same order.
enum Font : quint8 { Body, Product, Title, Heading };

// Every label and field sits 1.5 mm down its band and is 3.6 mm tall, which is 150 and 360 in
// layout units.
constexpr int LineTop = mm(1.5);
constexpr int LineHeight = mm(3.6);

// One row per report column. The same row places both the heading in the column header and the
// field in the detail band, so the two line up.
struct Column
{
    const char* field;
    Element::Format format;
    kit::TextAlign align;
    int edge;  // the left edge, or the right edge of a right-aligned column
    int width; // room before the next column
};

// Date, category, rubric, description (wrapped), income, expense, balance.
const Column Columns[] = {
    {"data", Element::Format::Date, kit::TextAlign::Left, mm(2.1), mm(17.0)},
    {"categoria", Element::Format::Text, kit::TextAlign::Left, mm(19.6), mm(31.1)},
    {"rubrica", Element::Format::Text, kit::TextAlign::Left, mm(51.3), mm(30.4)},
    {"descricao", Element::Format::Text, kit::TextAlign::Left, mm(82.3), mm(47.1)},
    {"receita", Element::Format::Currency, kit::TextAlign::Right, mm(142.9), mm(13.5)},
    {"despesa", Element::Format::Currency, kit::TextAlign::Right, mm(167.8), mm(24.4)},
    {"saldo", Element::Format::Currency, kit::TextAlign::Right, mm(187.6), mm(19.3)},
};
// Index of "descricao" in Columns, and the only column whose field wraps.
constexpr int DescriptionColumn = 3;

// Fills the members that labels and fields share; kind decides how the engine treats the element,
// and the caption stays empty for fields.
Element text(Element::Kind kind, const char* name, QRect rect, quint8 font, kit::TextAlign align,
             const QString& caption = {})
{
    Element e;
    e.kind = kind;
    e.name = QLatin1String(name);
    e.rect = rect;
    e.font = font;
    e.align = align;
    e.caption = caption;
    return e;
}

QRect columnRect(const Column& column)
{
    // A right-aligned column grows leftwards from its edge: "receita" has edge 14290 and width
    // 1350, so its box spans 12940 to 14290.
    const int left = column.align == kit::TextAlign::Right ? column.edge - column.width : column.edge;
    return QRect(left, LineTop, column.width, LineHeight);
}

kit::LayoutBand pageHeader(const TfRegistos::Texts& texts)
{
    // The 14.8 mm band holds the 8.5 mm icon and the title, which starts 9.4 mm down and is 4.6 mm
    // tall, so it ends at 14.0 mm.
    kit::LayoutBand band{kit::BandKind::PageHeader, mm(14.8), {}};
    Element icon;
    icon.kind = Element::Kind::Image;
    icon.name = QStringLiteral("QRImage1");
    icon.rect = QRect(mm(83.9), mm(0.5), mm(8.5), mm(8.5));
    band.elements.push_back(icon);
    band.elements.push_back(text(Element::Kind::Label, "QRLabel8", QRect(mm(94.7), mm(2.2), mm(60), mm(5)),
                                 Product, kit::TextAlign::Left, texts.product));
    // setTitle() finds this label by the name QRLabel1, so renaming it here breaks setTitle().
    band.elements.push_back(text(Element::Kind::Label, "QRLabel1",
                                 QRect(mm(74.6), mm(9.4), mm(115.4), mm(4.6)), Title, kit::TextAlign::Left,
                                 texts.title));
    return band;
}

kit::LayoutBand columnHeader(const TfRegistos::Texts& texts)
{
    // texts.columns must hold a title for each entry of Columns, since titles[i] is read for every
    // one of them.
    const QStringList& titles = texts.columns;
    kit::LayoutBand band{kit::BandKind::ColumnHeader, mm(6.6), {}};
    for (int i = 0; i < int(std::size(Columns)); ++i) {
        Element title =
            text(Element::Kind::Label, "", columnRect(Columns[i]), Heading, Columns[i].align, titles[i]);
        // Heading labels are named QRLabelTitle2 to QRLabelTitle8; the first column is number 2.
        title.name = QStringLiteral("QRLabelTitle%1").arg(i + 2);
        // The heading and the field of one Columns entry carry the same column index.
        title.column = qint8(i);
        band.elements.push_back(title);
    }
    Element rule;
    rule.kind = Element::Kind::Line;
    // The underline sits 6.2 mm down, just inside the 6.6 mm band, and spans the 190 mm left
    // between the 10 mm side margins.
    rule.rect = QRect(0, mm(6.2), mm(190), mm(0.2));
    band.elements.push_back(rule);
    return band;
}

kit::LayoutBand detail()
{
    kit::LayoutBand band{kit::BandKind::Detail, mm(6.6), {}};
    for (int i = 0; i < int(std::size(Columns)); ++i) {
        Element field =
            text(Element::Kind::Field, Columns[i].field, columnRect(Columns[i]), Body, Columns[i].align);
        field.field = QLatin1String(Columns[i].field);
        field.format = Columns[i].format;
        field.column = qint8(i);
        // Only the description wraps. The other left-aligned columns (date, category, rubric)
        // elide instead, and the right-aligned currency columns take the fit flag.
        field.wraps = i == DescriptionColumn;
        field.elide = !field.wraps && Columns[i].align == kit::TextAlign::Left;
        field.fit = Columns[i].align == kit::TextAlign::Right;
        band.elements.push_back(field);
    }
    return band;
}

// "Página", the page number, "de" and the page count, at the right.
kit::LayoutBand pageFooter(const TfRegistos::Texts& texts)
{
    kit::LayoutBand band{kit::BandKind::PageFooter, mm(6.6), {}};
    Element rule;
    rule.kind = Element::Kind::Line;
    // The rule at the top of the footer separates it from the last detail line.
    rule.rect = QRect(0, 0, mm(190), mm(0.2));
    band.elements.push_back(rule);
    band.elements.push_back(text(Element::Kind::Label, "QRLabel9",
                                 QRect(mm(131), LineTop, mm(30), LineHeight), Body, kit::TextAlign::Right,
                                 texts.page));
    band.elements.push_back(text(Element::Kind::PageNumber, "QRSysData1",
                                 QRect(mm(161.5), LineTop, mm(12), LineHeight), Body,
                                 kit::TextAlign::Center));
    band.elements.push_back(text(Element::Kind::Label, "QRLabel10",
                                 QRect(mm(173.5), LineTop, mm(4.5), LineHeight), Body, kit::TextAlign::Center,
                                 texts.of));
    // prepare() finds this label by its name and replaces the caption with the page count, so the
    // name here and the one used there must match.
    band.elements.push_back(text(Element::Kind::Label, "QRLabel11",
                                 QRect(mm(178), LineTop, mm(12), LineHeight), Body, kit::TextAlign::Center,
                                 QStringLiteral("QRLabel11")));
    return band;
}

} // namespace

// tr() runs on each call, so the texts follow the language active at that moment. The seven column
// titles go in the order of Columns.
TfRegistos::Texts TfRegistos::texts()
{
    Texts t;
    t.product = tr("Corvanta");
    t.title = tr("Movimentos da conta-corrente");
    t.columns = {tr("Data"),     tr("Categoria"),    tr("Rubrica"), tr("Descrição"),
                 tr("Depósito"), tr("Levantamento"), tr("Saldo")};
    t.page = tr("Página");
    t.of = tr("de");
    return t;
}

kit::ReportLayout TfRegistos::layout()
{
    const Texts words = texts();
    kit::ReportLayout design;
    // A4 in layout units: 21000 by 29700.
    design.format.paper = QSize(mm(210), mm(297));
    design.format.orientation = kit::PageOrientation::Portrait;
    // The font order matches the Font enum: Body, Product, Title, Heading.
    design.format.fonts = {{QStringLiteral("Arial"), 80, false},
                           {QStringLiteral("Tahoma"), 110, false},
                           {QStringLiteral("Tahoma"), 100, false},
                           {QStringLiteral("Arial"), 80, true}};
    design.format.images = {ReportIcon::png()};
    design.format.preview = {true, true, kit::InitialZoom::FitPage, 100};
    design.margins = QMargins(mm(10), mm(10), mm(10), mm(10));
    // The bands go in this order: page header, column header, detail, page footer.
    design.bands = {pageHeader(words), columnHeader(words), detail(), pageFooter(words)};
    return design;
}

// Members are initialised in declaration order: first qryRegistos, then m_source over it, then the
// engine over m_source with the design from layout(). Reordering the declarations would hand an
// unbuilt query or source along.
TfRegistos::TfRegistos(TDtMod& module, QObject* parent)
    : QObject(parent), qryRegistos(new kit::DataSet(module.ADOConConta, this)), m_source(*qryRegistos),
      m_engine(std::make_unique<kit::ReportEngine>(layout(), m_source))
{
    setObjectName(QStringLiteral("fRegistos"));
    qryRegistos->setObjectName(QStringLiteral("qryRegistos"));
    // The initial statement; replaceStatement() replaces it before each report.
    qryRegistos->setSql({QStringLiteral("select * from conta"), QStringLiteral("where iCategoria = 1"),
                         QStringLiteral("and iRubrica = 1")});
    module.addNameLookups(qryRegistos);
}

TfRegistos::~TfRegistos() = default;

void TfRegistos::replaceStatement(const QStringList& lines, const QVariantMap& parameters)
{
    // The query is closed before its statement and parameters change and is reopened last.
    // Clearing the parameters keeps those of an earlier statement from carrying over; an empty map
    // sets none.
    qryRegistos->close();
    qryRegistos->clearParameters();
    qryRegistos->setSql(lines);
    for (auto it = parameters.begin(); it != parameters.end(); ++it)
        qryRegistos->setParameter(it.key(), it.value());
    qryRegistos->open();
}

void TfRegistos::setTitle(const QString& text)
{
    // Changes the caption in the engine's layout, found by the label name used in pageHeader().
    m_engine->layout().setCaption(QStringLiteral("QRLabel1"), text);
}

std::optional<int> TfRegistos::prepare(const kit::ReportPacing& pacing)
{
    const std::optional<int> pages = m_engine->prepare(pacing);
    // Only a completed layout writes the count. When stopped, the label keeps what it had and
    // nullopt goes back to the caller.
    if (pages)
        m_engine->layout().setCaption(QStringLiteral("QRLabel11"), QString::number(*pages));
    return pages;
}

bool TfRegistos::generate(kit::ReportDocument& document, const kit::ReportPacing& pacing)
{
    return m_engine->generate(document, pacing);
}

QString TfRegistos::caption(const QString& label) const
{
    // A label not found in the layout gives an empty string.
    return m_engine->layout().caption(label).value_or(QString());
}

} // namespace reports
