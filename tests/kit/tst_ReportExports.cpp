/*
 * Tests every export of a generated ReportDocument: comma-separated text, HTML, PDF, XLSX and the
 * report's own file through ReportFile::save. Text outputs are compared with golden files, and
 * binary ones are read back through the external unzip, pdfinfo and pdftotext programs. The
 * Writers table puts all five behind one signature so that the full-disk and stopped-export tests
 * can loop over them. FullDisk caps file size with RLIMIT_FSIZE, and each writer must then throw a
 * kit::ReportError with a detail and leave the earlier file unchanged.
 */
#include "ReportFixture.h"
#include "kit/report/CsvExport.h"
#include "kit/report/HtmlExport.h"
#include "kit/report/PdfExport.h"
#include "kit/report/ReportError.h"
#include "kit/report/ReportFile.h"
#include "kit/report/XlsxExport.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace report_fixture;

namespace {

using Writer = bool (*)(const kit::ReportDocument&, const QString&, const kit::ReportPacing&);

// Adapts XlsxExport::write, which also takes portuguese(), to the Writer signature used by the
// table.
bool writeXlsx(const kit::ReportDocument& document, const QString& path, const kit::ReportPacing& pacing)
{
    return kit::XlsxExport::write(document, path, pacing, portuguese());
}

// Each name also serves as the target file's extension in the loops below.
const struct
{
    const char* name;
    Writer write;
} Writers[] = {
    {"csv", &kit::CsvExport::write}, {"html", &kit::HtmlExport::write},
    {"pdf", &kit::PdfExport::write}, {"xlsx", &writeXlsx},
    {"qrp", &kit::ReportFile::save},
};

// A file that cannot be opened reads as empty, so a missing golden file shows up as a mismatch
// rather than a crash.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An ASSERT inside a helper returns only from the helper, so a failed open still lets the calling
// test go on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Compares with tests/kit/golden/<name>; CORVANTA_UPDATE_GOLDEN=1 writes it instead.
void expectGolden(const QString& name, const QByteArray& actual)
{
    // CORVANTA_SOURCE_DIR is a string literal joined at compile time, so the golden files are read
    // from the source tree, not the build folder.
    const QString path = QStringLiteral(CORVANTA_SOURCE_DIR "/tests/kit/golden/") + name;
    // When the variable is set, the file is rewritten first, so the comparison that follows always
    // passes.
    if (qEnvironmentVariableIsSet("CORVANTA_UPDATE_GOLDEN"))
        writeFile(path, actual);
    // Comparing as std::string makes a failure print both contents in full.
    EXPECT_EQ(actual.toStdString(), readFile(path).toStdString()) << "golden file " << name.toStdString();
}

// Waits up to 60 seconds and returns standard output only. A missing program or an error leaves
// the text empty, which the callers then see as a failed match.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The constructor fills the document from smallSource(), and file() names paths inside a folder
// that lives as long as the report.
struct SmallReport
{
    TempFolder folder;
    kit::ReportDocument document;
    SmallReport() { generate(smallSource(), document); }
    QString file(const char* name) const { return folder.file(QLatin1String(name)); }
};

// The cells of the first sheet of a workbook: reference ("B2") to type, style and text.
struct XlsxCell
{
    QString type;
    int style = 0;
    QString text;
};

// Streams the first sheet's XML out of the workbook with unzip. Each c element records its
// reference r, type t and style s, and the next v or t element gives the text of the cell last
// seen.
QMap<QString, XlsxCell> sheetCells(const QString& path)
{
    QMap<QString, XlsxCell> cells;
    QXmlStreamReader xml(run(QStringLiteral("unzip"), {"-p", path, "xl/worksheets/sheet1.xml"}));
    QString at;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("c")) {
            at = xml.attributes().value("r").toString();
            cells[at].type = xml.attributes().value("t").toString();
            // A cell without an s attribute reads as style 0, since toInt() of an empty value is
            // 0.
            cells[at].style = xml.attributes().value("s").toInt();
        } else if (xml.name() == QLatin1String("v") || xml.name() == QLatin1String("t")) {
            cells[at].text = xml.readElementText();
        }
    }
    return cells;
}

// The number format of each cell style of a workbook.
QStringList styleFormats(const QString& path)
{
    // Gathers the custom number formats by id, then lists one format per xf under cellXfs in
    // order, so a cell's style index s picks its format. This relies on numFmts coming before
    // cellXfs, as the spreadsheet schema orders them, and built-in ids absent from the custom map
    // give an empty string.
    const QString styles = run(QStringLiteral("unzip"), {"-p", path, "xl/styles.xml"});
    QMap<int, QString> custom;
    QStringList formats;
    QXmlStreamReader xml(styles);
    bool inCellXfs = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("numFmt"))
            custom[xml.attributes().value("numFmtId").toInt()] =
                xml.attributes().value("formatCode").toString();
        // The flag is set on the cellXfs start and cleared on its end, so xf elements of other
        // lists such as cellStyleXfs are skipped.
        if (xml.name() == QLatin1String("cellXfs"))
            inCellXfs = xml.isStartElement();
        if (inCellXfs && xml.isStartElement() && xml.name() == QLatin1String("xf"))
            formats << custom.value(xml.attributes().value("numFmtId").toInt());
    }
    return formats;
}

// Lets no file of this process grow beyond `bytes`, as a full disk would, while it lives.
class FullDisk
{
public:
    // Keeps the old limit and handler. SIGXFSZ is ignored so that a write past the cap fails with
    // an error instead of ending the process, and only the soft limit is lowered.
    explicit FullDisk(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores both on scope exit, so nothing written after the guarded block is capped.
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_old{};
    void (*m_handler)(int) = nullptr;
};

} // namespace

TEST(ReportExports, CommaSeparatedTextMatchesItsGoldenFile)
{
    SmallReport report;
    ASSERT_TRUE(kit::CsvExport::write(report.document, report.file("r.txt")));
    expectGolden(QStringLiteral("small.csv"), readFile(report.file("r.txt")));
}

TEST(ReportExports, CommaSeparatedFieldsAreQuotedWhereTheyMustBe)
{
    // A field is quoted when it holds a comma, a quote, a line feed or a carriage return, and
    // quotes inside are doubled. The empty field stays empty, and the formatted amount needs
    // quotes because of its decimal comma.
    const struct
    {
        const char* in;
        const char* out;
    } cases[] = {
        {"plain", "plain"},           {"a, b", "\"a, b\""},         {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"one\ntwo", "\"one\ntwo\""}, {"cr\rhere", "\"cr\rhere\""}, {"", ""},
        {"12,50 €", "\"12,50 €\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kit::CsvExport::field(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(ReportExports, HtmlHoldsEveryPageInOneDocumentAndEscapesItsSigns)
{
    MemorySource source = smallSource();
    // Sixty more rows push the small report onto a second page.
    for (int i = 0; i < 60; ++i)
        source.add(QDate(2024, 4, 1), QStringLiteral("Mais"), "1");
    TempFolder folder;
    kit::ReportDocument document;
    ASSERT_EQ(generate(source, document), 2);
    ASSERT_TRUE(kit::HtmlExport::write(document, folder.file(QStringLiteral("r.html"))));
    const QString html = QString::fromUtf8(readFile(folder.file(QStringLiteral("r.html"))));
    EXPECT_EQ(html.count(QStringLiteral("<div class=\"page\">")), 2);
    // The small source holds a description and a title with ampersands and angle brackets, and
    // both must come out escaped.
    EXPECT_TRUE(html.contains(QStringLiteral("A &amp; B &lt;C&gt; &gt; D")));
    EXPECT_TRUE(html.contains(QStringLiteral("<title>Movements &amp; &lt;friends&gt;</title>")));
    EXPECT_FALSE(html.contains(QStringLiteral("<C>")));
}

TEST(ReportExports, HtmlMatchesItsGoldenFile)
{
    SmallReport report;
    ASSERT_TRUE(kit::HtmlExport::write(report.document, report.file("r.html")));
    expectGolden(QStringLiteral("small.html"), readFile(report.file("r.html")));
}

// The workbook read back: the titles in the first row, then dates as date-formatted numbers,
// texts as texts and amounts as numbers with the euro format, an empty amount as zero.
TEST(ReportExports, TheWorkbookHoldsDatesAndAmountsAsNumbers)
{
    SmallReport report;
    ASSERT_TRUE(writeXlsx(report.document, report.file("r.xlsx"), {}));
    const QMap<QString, XlsxCell> cells = sheetCells(report.file("r.xlsx"));
    const QStringList formats = styleFormats(report.file("r.xlsx"));
    ASSERT_FALSE(cells.isEmpty());
    EXPECT_EQ(cells["A1"].text, QStringLiteral("Date"));
    EXPECT_EQ(cells["B1"].text, QStringLiteral("Description, long"));
    EXPECT_EQ(cells["C1"].text, QStringLiteral("Amount"));
    // 5 January 2024 is day 45296 of the spreadsheet's calendar.
    EXPECT_EQ(cells["A2"].type, QString());
    EXPECT_EQ(cells["A2"].text, QStringLiteral("45296"));
    EXPECT_EQ(formats.value(cells["A2"].style), QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(cells["B2"].text, QStringLiteral("Salário"));
    EXPECT_NE(cells["B2"].type, QString()) << "a text cell";
    EXPECT_EQ(cells["C2"].type, QString());
    // The stored text must parse to exactly 1234.56, not to a rounded or formatted figure.
    EXPECT_EQ(cells["C2"].text.toDouble(), 1234.56);
    EXPECT_TRUE(formats.value(cells["C2"].style).contains(QStringLiteral("#,##0.00")));
    EXPECT_TRUE(formats.value(cells["C2"].style).contains(QStringLiteral("€")));
    EXPECT_EQ(cells["C3"].text.toDouble(), -45.2);
    EXPECT_EQ(cells["C4"].text.toDouble(), 0.0);
    EXPECT_EQ(cells["B3"].text, QStringLiteral("Luz, água e \"gás\""));
    EXPECT_EQ(cells["B6"].text,
              QStringLiteral("Uma descrição muito longa que não cabe na sua coluna e passa a mais linhas"));
    EXPECT_EQ(cells["C6"].text.toDouble(), 1000000.0);
    // The title row and five data rows fill rows 1 to 6, so nothing may reach row 7.
    EXPECT_FALSE(cells.contains(QStringLiteral("A7")));
}

// The PDF has every page on A4 and keeps its texts as texts.
TEST(ReportExports, ThePdfKeepsItsTextsOnA4Pages)
{
    MemorySource source = smallSource();
    for (int i = 0; i < 60; ++i)
        source.add(QDate(2024, 4, 1), QStringLiteral("Mais"), "1");
    TempFolder folder;
    kit::ReportDocument document;
    ASSERT_EQ(generate(source, document), 2);
    const QString pdf = folder.file(QStringLiteral("r.pdf"));
    ASSERT_TRUE(kit::PdfExport::write(document, pdf));
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info.toStdString();
    // A4 is about 595 by 842 points, and the pattern allows 841 and fractional sizes.
    EXPECT_TRUE(info.contains(
        QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))))
        << info.toStdString();
    const QString text =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // pdftotext separates pages with form feeds.
    const QStringList pages = text.split(u'\f');
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QRegularExpression(QStringLiteral("Page\\s+1\\s+of\\s+2"))));
    EXPECT_TRUE(pages[1].contains(QRegularExpression(QStringLiteral("Page\\s+2\\s+of\\s+2"))));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Salário")));
    // Only the tail of 1234,56 is checked, so any thousands separator passes.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("234,56")));
    // Extracted text shows the signs unescaped, so the PDF must hold them as text.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("A & B <C> > D")));
}

// Every output leaves the old file as it was when the disk fills, and says why.
TEST(ReportExports, AFullDiskKeepsTheOldFileAndSaysSo)
{
    MemorySource source;
    // Four hundred rows make every output far larger than the 64-byte cap below.
    for (int i = 0; i < 400; ++i)
        source.add(QDate(2024, 1, 1).addDays(i), QStringLiteral("Movimento número %1 com texto").arg(i),
                   "12.34");
    kit::ReportDocument document;
    generate(source, document);
    for (const auto& writer : Writers) {
        TempFolder folder;
        const QString path = folder.file(QStringLiteral("old.") + QLatin1String(writer.name));
        // The old file is written before the cap takes effect.
        writeFile(path, "the user's old file");
        bool thrown = false;
        {
            // While this object lives, no file of the process may grow past 64 bytes.
            FullDisk full(64);
            try {
                // The return value is ignored, and only a thrown ReportError counts. Any other
                // exception escapes and fails the test.
                writer.write(document, path, {});
            } catch (const kit::ReportError& error) {
                thrown = !error.detail().isEmpty();
            }
        }
        // The message adds the file's size to show what was written over it.
        EXPECT_TRUE(thrown) << writer.name << " " << QFileInfo(path).size();
        EXPECT_EQ(readFile(path), QByteArray("the user's old file")) << writer.name;
    }
}

// An export stopped half way writes nothing over the old file.
TEST(ReportExports, AStoppedExportKeepsTheOldFile)
{
    MemorySource source;
    for (int i = 0; i < 400; ++i)
        source.add(QDate(2024, 1, 1).addDays(i), QStringLiteral("Movimento"), "1");
    kit::ReportDocument document;
    generate(source, document);
    kit::ReportPacing pacing;
    int pages = 0;
    // Each writer stops at its third question, and the counter is reset for every writer in the
    // loop.
    pacing.stopRequested = [&] { return ++pages == 3; };
    for (const auto& writer : Writers) {
        TempFolder folder;
        const QString path = folder.file(QStringLiteral("old.") + QLatin1String(writer.name));
        writeFile(path, "old");
        pages = 0;
        // A stopped export reports false, and the old contents must still be there.
        EXPECT_FALSE(writer.write(document, path, pacing)) << writer.name;
        EXPECT_EQ(readFile(path), QByteArray("old")) << writer.name;
    }
}
