/*
 * Writes the report's table as a workbook in a temporary folder, then copies it over the chosen
 * file through SafeFileWriter. PageWalk hands over each page, and each detail band becomes one row
 * of cells from ReportTable. Workbook owns the libxlsxwriter handle and its bold, date and money
 * formats, and counts the rows of the current sheet. When a sheet is full, a new sheet opens with
 * the titles repeated. header must come before any row, and close must come before the file is
 * copied.
 */
#include "kit/report/XlsxExport.h"

#include "kit/data/DisplayFormat.h"
#include "kit/money/Currency.h"
#include "kit/report/PageWalk.h"
#include "kit/report/ReportDocument.h"
#include "kit/report/ReportError.h"
#include "kit/report/ReportTable.h"
#include "kit/report/SafeFileWriter.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <xlsxwriter.h>

namespace kit {
namespace {

// Checks a libxlsxwriter result: any failure ends the export with its reason.
void check(lxw_error error)
{
    if (error != LXW_NO_ERROR)
        throw ReportError(QString::fromUtf8(lxw_strerror(error)));
}

// One workbook being written, closed (and its memory freed) on every way out.
class Workbook
{
public:
    Workbook(const QString& path, const QString& tmpdir, const QLocale& locale);
    ~Workbook();

    void header(const QStringList& titles);
    void row(const std::vector<ReportTable::Cell>& cells);
    void close();

private:
    void newSheet();
    void cell(lxw_col_t column, const ReportTable::Cell& cell);

    QByteArray m_tmpdir;
    lxw_workbook* m_book = nullptr;
    lxw_worksheet* m_sheet = nullptr;
    lxw_format* m_bold = nullptr;
    lxw_format* m_date = nullptr;
    lxw_format* m_money = nullptr;
    QStringList m_titles;
    lxw_row_t m_row = 0;
};

Workbook::Workbook(const QString& path, const QString& tmpdir, const QLocale& locale)
    : m_tmpdir(QFile::encodeName(tmpdir))
{
    // Rows go out as they are written, so a million of them take little memory.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    // m_tmpdir keeps the encoded folder name alive for as long as the workbook uses it.
    options.tmpdir = m_tmpdir.data();
    m_book = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    if (!m_book)
        throw ReportError(QStringLiteral("cannot create the workbook"));
    m_bold = workbook_add_format(m_book);
    format_set_bold(m_bold);
    m_date = workbook_add_format(m_book);
    // The locale's short date, with its months written the spreadsheet's way (see dateFormat).
    format_set_num_format(m_date, XlsxExport::dateFormat(locale).toUtf8().constData());
    format_set_align(m_date, LXW_ALIGN_LEFT);
    m_money = workbook_add_format(m_book);
    format_set_num_format(m_money, "#,##0.00 \"\xE2\x82\xAC\";-#,##0.00 \"\xE2\x82\xAC\"");
}

Workbook::~Workbook()
{
    // A workbook is still open here only when the export stopped or threw; the result of this
    // close is ignored.
    if (m_book)
        workbook_close(m_book);
}

void Workbook::close()
{
    // The handle is cleared first, so the destructor does not close it again, even when this close
    // fails and throws.
    lxw_workbook* book = std::exchange(m_book, nullptr);
    check(workbook_close(book));
}

void Workbook::newSheet()
{
    m_sheet = workbook_add_worksheet(m_book, nullptr);
    if (!m_sheet)
        throw ReportError(QStringLiteral("cannot add a worksheet"));
    m_row = 0;
    // Each sheet starts with the titles in bold in row 0, in columns 16 characters wide; data rows
    // follow from row 1.
    for (int column = 0; column < m_titles.size(); ++column) {
        check(worksheet_set_column(m_sheet, lxw_col_t(column), lxw_col_t(column), 16, nullptr));
        check(worksheet_write_string(m_sheet, 0, lxw_col_t(column), m_titles[column].toUtf8().constData(),
                                     m_bold));
    }
    m_row = 1;
}

void Workbook::header(const QStringList& titles)
{
    m_titles = titles;
    newSheet();
}

void Workbook::row(const std::vector<ReportTable::Cell>& cells)
{
    // Once a sheet holds LXW_ROW_MAX rows, the next row opens a new sheet and goes under its
    // repeated titles.
    if (m_row >= LXW_ROW_MAX)
        newSheet();
    for (size_t column = 0; column < cells.size(); ++column)
        cell(lxw_col_t(column), cells[column]);
    ++m_row;
}

void Workbook::cell(lxw_col_t column, const ReportTable::Cell& cell)
{
    if (cell.value.typeId() == qMetaTypeId<Currency>()) {
        // An amount goes in as a number, its whole units divided by Currency::Scale, shown in the
        // money format.
        const double amount = double(cell.value.value<Currency>().units()) / Currency::Scale;
        check(worksheet_write_number(m_sheet, m_row, column, amount, m_money));
        return;
    }
    if (cell.value.typeId() == QMetaType::QDate) {
        const QDate date = cell.value.toDate();
        // The spreadsheet's calendar starts in 1900; an earlier date stays text.
        if (date.year() >= 1900 && date.year() <= 9999) {
            // The date alone, at midnight.
            lxw_datetime when{date.year(), date.month(), date.day(), 0, 0, 0.0};
            check(worksheet_write_datetime(m_sheet, m_row, column, &when, m_date));
            return;
        }
    }
    // Anything else goes in as text; an empty text leaves the cell unwritten.
    if (!cell.text.isEmpty())
        check(worksheet_write_string(m_sheet, m_row, column, cell.text.toUtf8().constData(), nullptr));
}

void copyInto(const QString& from, SafeFileWriter& out)
{
    QFile made(from);
    if (!made.open(QIODevice::ReadOnly))
        throw ReportError(made.errorString());
    QByteArray chunk;
    // Copied in 1 MiB chunks so a large workbook is never held whole in memory. A read error also
    // ends the loop with an empty chunk, so the error is checked afterwards.
    while (!(chunk = made.read(1 << 20)).isEmpty())
        out.write(chunk);
    if (made.error() != QFileDevice::NoError)
        throw ReportError(made.errorString());
}

} // namespace

QString XlsxExport::dateFormat(const QLocale& locale)
{
    // Months are capitals in the locale's pattern and small letters in the spreadsheet's, so
    // "dd/MM/yyyy" becomes "dd/mm/yyyy".
    QString format = DisplayFormat::shortDateFormat(locale);
    format.replace(u'M', u'm');
    return format;
}

bool XlsxExport::write(const ReportDocument& document, const QString& path, const ReportPacing& pacing,
                       const QLocale& locale)
{
    // libxlsxwriter writes under a name of its own choosing: it works in a private folder and
    // the finished workbook is then copied over the user's file in one safe step.
    QTemporaryDir work;
    if (!work.isValid())
        throw ReportError(work.errorString());
    const QString made = work.filePath(QStringLiteral("report.xlsx"));
    {
        Workbook book(made, work.path(), locale);
        const QStringList titles = ReportTable::titles(document);
        book.header(titles);
        // Each detail band of each page becomes one row, with as many cells as there are titles.
        const bool done = PageWalk::run(document, pacing, [&](const ReportPage& page, int) {
            for (const ReportBand& band : page.bands)
                if (band.kind == BandKind::Detail)
                    book.row(ReportTable::cells(band, int(titles.size())));
        });
        // A stop leaves the user's file untouched: nothing has been opened at path yet, and the
        // temporary folder is removed with its contents.
        if (!done)
            return false;
        book.close();
    }
    // Only now is the user's file opened; the copy replaces it only at commit.
    SafeFileWriter out(path);
    copyInto(made, out);
    out.commit();
    return true;
}

} // namespace kit
