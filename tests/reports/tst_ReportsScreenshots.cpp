/*
 * Renders the report preview in Portuguese and then in German and saves what it shows as images
 * for a person to judge; nothing checks their content. Each run of renderPreview sets the default
 * locale and the active language. It fills a fixture account, renaming the catalogue first for
 * German, prepares the report and waits for every page. It then grabs three views of the window
 * and exports the PDF. The style sheet is applied once around both runs, and each run restores the
 * language and locale it changed, so the German run starts from the same state as the Portuguese
 * one.
 */
#include "ReportsFixture.h"
#include "kit/data/DataSet.h"
#include "kit/data/Database.h"
#include "kit/data/Statement.h"
#include "kit/language/LanguageDispatcher.h"
#include "kit/report/PdfExport.h"
#include "kit/report/ReportDocument.h"
#include "reports/TfRegistos.h"
#include "reports/widgets/TViewRel.h"
#include "store/LedgerGenerator.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

// Renders the report preview (first page with thumbnails, a page at 100%, search results) with
// the program's style sheet, and the PDF's pages through pdftoppm, in Portuguese and German, to
// build/screenshots/ for a person to look at.
namespace {

QString shotPath(const QString& name, const char* suffix = ".png")
{
    // CORVANTA_BINARY_DIR is a string-literal macro pasted onto the literal. mkpath also succeeds
    // when the folder already exists, so calling it for every path does no harm.
    const QString folder = QStringLiteral(CORVANTA_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    // The suffix is appended as given. An empty suffix yields a bare prefix, which renderPreview
    // hands to pdftoppm so it can add its own page number and extension, as in
    // report_pdf_de-1.png.
    return folder + u'/' + name + QLatin1String(suffix);
}

void applyProgramStyle()
{
    QFile sheet(QStringLiteral(":/styles/TabletLight.qss"));
    // A fatal assertion in a void helper returns only from the helper: the test is marked failed
    // but goes on unstyled.
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    // Fusion is set before the sheet, so the sheet's rules draw over the same base style whatever
    // the platform default is.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
}

// The catalogue as the German language change leaves it: its names from the main window's
// German table.
void germanCatalogue(ReportsFixture& f)
{
    QFile ts(QStringLiteral(CORVANTA_SOURCE_DIR "/resources/translations/ui_de.ts"));
    ASSERT_TRUE(ts.open(QIODevice::ReadOnly));
    QHash<QString, QString> german;
    QXmlStreamReader xml(&ts);
    QString source;
    // Each source text is held until the translation that follows it arrives, so the hash maps a
    // Portuguese text to its German one. A repeated source replaces the earlier entry.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.isStartElement() && xml.name() == QLatin1String("translation"))
            german.insert(source, xml.readElementText());
    }
    for (const auto& [table, column] :
         {std::pair{"Categorias", "Categoria"}, std::pair{"Rubricas", "Rubrica"}}) {
        kit::Statement names(
            *f.module().ADOConClasses,
            QStringLiteral("select PK, %1 from %2").arg(QLatin1String(column), QLatin1String(table)));
        // The rows are collected before any rename, so no update runs while the select is still
        // stepping over the same table.
        QList<std::pair<qint64, QString>> rows;
        while (names.step())
            rows.append({names.int64(0), names.text(1)});
        // Names with no German entry keep their Portuguese text.
        for (const auto& [key, name] : rows)
            if (german.contains(name))
                f.rename(table, int(key), german.value(name));
    }
}

void addAccount(ReportsFixture& f)
{
    store::LedgerGenerator::Options options;
    options.movements = 300;
    options.years = 1;
    options.firstDay = QDate(2024, 1, 1);
    store::LedgerGenerator::fill(f.module().ADOConConta->handle(), options);
    // Two late entries are added after the generated year, one with a long description and one
    // with a large amount. Because the report orders by date descending, they come first on page
    // 1, so the first shot shows how long text and wide numbers fit.
    f.add("2024-12-30", 6, 27,
          "Obras na cozinha: canalizador, azulejos, bancada nova e pintura de todas as paredes", "",
          "12345.67", "-1234.5");
    f.add("2024-12-31", 10, 41, "Transferência" + QString(40, u'X'), "150000", "", "148765.5");
}

void waitForPages(const kit::ReportDocument& document)
{
    // Polls at most 2000 times with 5 ms waits, about ten seconds, and processes events while
    // waiting so the generation can advance. On timeout it returns without complaint, and the
    // shots show whatever pages exist.
    for (int i = 0; i < 2000 && document.status() != kit::ReportDocument::Status::Finished; ++i)
        QTest::qWait(5);
}

void renderPreview(const QString& language, kit::Language languageIndex, const QString& searchText)
{
    // The regional settings of a user of that language.
    const QLocale system;
    QLocale::setDefault(
        QLocale(languageIndex == kit::Language::German ? QStringLiteral("de_DE") : QStringLiteral("pt_PT")));
    kit::LanguageDispatcher languages;
    languages.setActiveLanguage(languageIndex);
    ReportsFixture f;
    // The Portuguese run keeps the fixture's catalogue names as they are.
    if (languageIndex == kit::Language::German)
        germanCatalogue(f);
    addAccount(f);
    reports::TfRegistos report(f.module());
    // Newest first, so the two entries added last open the report.
    report.replaceStatement(
        {QStringLiteral("select * from conta"), QStringLiteral("order by data DESC, ID DESC")});
    report.prepare();
    kit::ReportDocument document;
    document.setFormat(report.QuickRep().layout().format);
    reports::TViewRel window(nullptr, document);
    // The lambda captures report and document by reference. Both are declared before window, so
    // they are destroyed after it.
    window.setGenerator([&](const kit::ReportPacing& pacing) { return report.generate(document, pacing); });
    window.resize(1280, 900);
    window.show();
    waitForPages(document);
    // Pending paints are flushed so the grab shows the last page drawn.
    QCoreApplication::processEvents();
    window.grab().save(shotPath(QStringLiteral("preview_first_") + language));

    // Page 2 is shown at 100% so the second shot has real size text.
    window.SelectPage(2);
    window.findChild<QAction*>(QStringLiteral("ActionZoomTo100"))->trigger();
    QCoreApplication::processEvents();
    window.grab().save(shotPath(QStringLiteral("preview_100_") + language));

    window.findChild<QAction*>(QStringLiteral("ActionZoomToFit"))->trigger();
    // The side panel's second tab is brought forward before the search, so the third grab shows
    // that tab with the results.
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    tabs->setCurrentIndex(1);
    window.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(searchText);
    window.findChild<QAction*>(QStringLiteral("ActionSearchText"))->trigger();
    QCoreApplication::processEvents();
    window.grab().save(shotPath(QStringLiteral("preview_search_") + language));

    const QString pdf = shotPath(QStringLiteral("report_") + language, ".pdf");
    kit::PdfExport::write(document, pdf);
    // 80 dpi, pages 1 to 2 only. The exit code is not checked; the final assertion on
    // report_pdf_de-1 catches a missing tool.
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-png"),
                       QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("2"),
                       pdf, shotPath(QStringLiteral("report_pdf_") + language, "")});
    window.close();
    // Portuguese is restored so the next run, and any test after this one in the process, starts
    // from it.
    languages.setActiveLanguage(kit::Language::Portuguese);
    QLocale::setDefault(system);
}

} // namespace

TEST(Screenshots, ThePreviewAndThePdfInPortugueseAndGerman)
{
    applyProgramStyle();
    renderPreview(QStringLiteral("pt"), kit::Language::Portuguese, QStringLiteral("Farmácia"));
    renderPreview(QStringLiteral("de"), kit::Language::German, QStringLiteral("Farmácia"));
    // The sheet is cleared so later tests in the same process are not styled.
    qApp->setStyleSheet(QString());
    // Only two of the files are checked, and only for existence.
    EXPECT_TRUE(QFile::exists(shotPath(QStringLiteral("preview_first_pt"))));
    EXPECT_TRUE(QFile::exists(shotPath(QStringLiteral("report_pdf_de-1"))));
}
