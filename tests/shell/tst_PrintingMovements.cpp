#include "MainMenuDriver.h"
#include "ProgramFolder.h"
#include "kit/report/ReportDocument.h"
#include "ledger/widgets/TfMovements.h"
#include "reports/widgets/TViewRel.h"
#include "shell/widgets/StartUp.h"
#include "store/StorageSeed.h"
#include "support/DialogRecorder.h"
#include "support/FileDialogRecorder.h"
#include "ui/widgets/TfMSN.h"
#include "ui/widgets/TfMainMenu.h"

#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using Role = ProgramFolder::Role;

namespace {

// Once the preview shows and has made its pages, saves them as a PDF and closes with Esc.
void savePreviewAsPdf(const QString& pdf, QString& pageInfo)
{
    auto* preview = qobject_cast<reports::TViewRel*>(QApplication::activeModalWidget());
    if (!preview || preview->isGenerating()) {
        QTimer::singleShot(20, [&pdf, &pageInfo] { savePreviewAsPdf(pdf, pageInfo); });
        return;
    }
    pageInfo = preview->pageInfoText();
    preview->findChild<QAction*>(QStringLiteral("ActionSavePDF"))->trigger();
    QTest::keyClick(preview, Qt::Key_Escape);
}

} // namespace

// In the real program, "Imprimir todos" on the movements page shows the movements report in the
// preview, which saves it as a PDF a user would file away.
TEST(PrintingMovements, PrintAllShowsTheReportInThePreview)
{
    ProgramFolder folder;
    store::StorageSeed::writeMissing(folder.path(), shell::StorageSession::keyText(Role::Account),
                                     shell::StorageSession::keyText(Role::Catalogue));
    DialogRecorder dialogs;
    FileDialogRecorder files;
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("movimentos.pdf"));
    files.answer(pdf);
    ui::TfMSN::setPause(0);
    QString pageInfo;
    QObject scope; // a run that ended early leaves no timer behind
    whenMainMenuShown(&scope, [&](ui::TfMainMenu* menu) {
        menu->JvXPBarContaCorrenteItems0Click();
        auto* page = menu->findChild<ledger::TfMovements*>();
        ASSERT_NE(page, nullptr);
        QTimer::singleShot(0, [&] { savePreviewAsPdf(pdf, pageInfo); });
        QTest::mouseClick(page->findChild<QWidget*>("LMDsbPrintAll"), Qt::LeftButton);
        menu->close();
    });
    EXPECT_EQ(shell::runProgram(folder.path(), {}), 0);
    ui::TfMSN::setPause(5000);
    EXPECT_EQ(pageInfo, QStringLiteral("Página 1 de 1"));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    text.waitForFinished(60000);
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QStringLiteral("Movimentos da conta-corrente"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QRegularExpression(QStringLiteral("Página\\s+1\\s+de\\s+1"))));
    EXPECT_TRUE(printed.contains(QStringLiteral("Levantamento")));
}
