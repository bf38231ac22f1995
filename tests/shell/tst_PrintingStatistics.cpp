/*
 * Starts the real program on an account generated with a year of movements plus two electricity
 * bills inserted by SQL, opens the general statistics page, picks 2024, types a search text and
 * prints the matching movements. Printing opens a modal preview, so a retrying timer queued before
 * the click waits for the preview to finish its pages, saves them as a PDF and closes the preview.
 * After the run pdftotext turns the PDF into text, which must show both bills and no other
 * occurrence of the searched text.
 */
#include "MainMenuDriver.h"
#include "ProgramFolder.h"
#include "reports/widgets/TViewRel.h"
#include "shell/widgets/StartUp.h"
#include "stats/widgets/TfEstatisticaGeral.h"
#include "stats/widgets/YearChoice.h"
#include "store/LedgerGenerator.h"
#include "store/StorageSeed.h"
#include "support/DialogRecorder.h"
#include "support/FileDialogRecorder.h"
#include "ui/widgets/TfMSN.h"
#include "ui/widgets/TfMainMenu.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using Role = ProgramFolder::Role;

namespace {

// Once the preview shows and has made its pages, saves them as a PDF and closes with Esc.
void savePreviewAsPdf()
{
    // Retries every 20 ms until the preview is the active modal widget and has finished
    // generating; there is no limit on retries.
    auto* preview = qobject_cast<reports::TViewRel*>(QApplication::activeModalWidget());
    if (!preview || preview->isGenerating()) {
        QTimer::singleShot(20, [] { savePreviewAsPdf(); });
        return;
    }
    // Saving asks for a file name, and the test expects the PDF at the path the file dialog
    // recorder was told to answer.
    preview->findChild<QAction*>(QStringLiteral("ActionSavePDF"))->trigger();
    // Esc closes the modal preview, so the print click in the test can return.
    QTest::keyClick(preview, Qt::Key_Escape);
}

// A program folder whose account holds a year of movements, two of them bills of the electricity company.
void prepare(ProgramFolder& folder)
{
    // A plain database is built first, then enciphered into the account's place and removed.
    const QString plain = folder.file("plain-account.db");
    // Twenty generated movements from the first day of 2024, over one year.
    store::LedgerGenerator::createAccount(plain,
                                          {.movements = 20, .firstDay = QDate(2024, 1, 1), .years = 1});
    // Both descriptions hold EDP in capitals while the test types edp, so the search must ignore
    // case to find them.
    ProgramFolder::exec(plain,
                        QStringLiteral("insert into conta (data, iCategoria, iRubrica, descricao, receita, "
                                       "despesa) values ('2024-03-05', 6, 25, 'Fatura EDP de março', 0, "
                                       "412500), ('2024-04-02', 6, 25, 'EDP de abril', 0, 398000)"));
    folder.encipher(plain, Role::Account);
    QFile::remove(plain);
    // Called after the account is in place, and the generated account is the one whose bills the
    // test expects to print.
    store::StorageSeed::writeMissing(folder.path(), shell::StorageSession::keyText(Role::Account),
                                     shell::StorageSession::keyText(Role::Catalogue));
    // Language 1, matching the Portuguese window title the test checks.
    folder.makeSettings("[WALLET]\r\nHeight=700\r\nLeft=20\r\nTop=20\r\nWidth=991\r\nAL=1\r\n");
}

} // namespace

// In the real program, the general statistics page totals a year and prints the movements whose
// description holds a text through the movements report, which the preview saves as a PDF.
TEST(PrintingStatistics, YearSearchPrintoutReachesThePreview)
{
    ProgramFolder folder;
    prepare(folder);
    DialogRecorder dialogs;
    FileDialogRecorder files;
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("edp.pdf"));
    files.answer(pdf);
    ui::TfMSN::setPause(0);
    QString title;
    QString expenses;
    QObject scope; // a run that ended early leaves no timer behind
    whenMainMenuShown(&scope, [&](ui::TfMainMenu* menu) {
        menu->JvXPBarContaCorrenteItems1Click();
        auto* page = menu->findChild<stats::TfEstatisticaGeral*>();
        ASSERT_NE(page, nullptr);
        title = menu->windowTitle();
        // option(2024) gives the radio button for the year the generated account covers.
        auto* year = page->findChild<stats::YearChoice*>(QStringLiteral("JvRadioGroupAno"))->option(2024);
        QTest::mouseClick(year, Qt::LeftButton);
        // Read right after the click; it must be neither empty nor the placeholder [-----].
        expenses = page->findChild<QLabel*>(QStringLiteral("lblTotalDespAno"))->text();
        auto* text = page->findChild<QComboBox*>(QStringLiteral("JvComboBox"));
        // Typed key by key into the combo box's line edit, as a user would.
        QTest::keyClicks(text->lineEdit(), QStringLiteral("edp"));
        // Queued before the print click, which blocks while the modal preview is shown.
        QTimer::singleShot(0, [] { savePreviewAsPdf(); });
        QTest::mouseClick(page->findChild<QToolButton*>(QStringLiteral("LMDsbImpContido")), Qt::LeftButton);
        menu->close();
    });
    EXPECT_EQ(shell::runProgram(folder.path(), {}), 0);
    ui::TfMSN::setPause(5000);
    EXPECT_EQ(title, QString::fromUtf8("Corvanta - Estatística Geral"));
    EXPECT_FALSE(expenses.isEmpty());
    EXPECT_NE(expenses, QStringLiteral("[-----]"));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    text.waitForFinished(60000);
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QString::fromUtf8("Fatura EDP de março"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("EDP de abril"))) << printed.toStdString();
    // Exactly two occurrences: the two inserted bills, with none in generated movements or
    // headings.
    EXPECT_EQ(printed.count(QStringLiteral("EDP")), 2) << printed.toStdString();
    // No message box may have come up at all; the first one's text is shown if one did.
    EXPECT_EQ(dialogs.count(), 0) << (dialogs.count() ? dialogs.requests()[0].text.toStdString() : "");
}
