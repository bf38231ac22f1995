/*
 * Takes pictures of the real program's main window for people to look at and saves them in the
 * screenshots folder of the build directory. Each run seeds a folder, starts the program
 * in-process and, from a 200 ms timer, switches pages on the visible main window, grabbing each
 * one after pending events are processed, then ends the event loop. The first test does this in
 * two languages on a generated account of 300 movements; the second photographs three pages in one
 * run.
 */
#include "ProgramFolder.h"
#include "shell/widgets/StartUp.h"
#include "store/LedgerGenerator.h"
#include "store/StorageSeed.h"
#include "support/DialogRecorder.h"
#include "ui/widgets/TfMSN.h"
#include "ui/widgets/TfMainMenu.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <gtest/gtest.h>

using Role = ProgramFolder::Role;

// The real program, started in-process on a generated account, switched to the movements page
// and photographed, so that anyone can look at build/screenshots/program_*.png.
TEST(ProgramScreenshots, MovementsPageOfTheRealProgram)
{
    // Language 1 gives the pt picture and 2 the en picture, as the file name below shows.
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        ProgramFolder folder;
        const QString plainAccount = folder.file("plain-account.db");
        // 300 generated movements, enciphered as the account before the remaining storage files
        // are written.
        store::LedgerGenerator::createAccount(plainAccount, {.movements = 300});
        folder.encipher(plainAccount, Role::Account);
        store::StorageSeed::writeMissing(folder.path(), shell::StorageSession::keyText(Role::Account),
                                         shell::StorageSession::keyText(Role::Catalogue));
        folder.makeSettings(
            QStringLiteral("[WALLET]\r\nHeight=700\r\nLeft=20\r\nTop=20\r\nWidth=991\r\nAL=%1\r\n")
                .arg(language)
                .toUtf8());
        DialogRecorder dialogs;
        ui::TfMSN::setPause(0);

        QImage shot;
        QTimer::singleShot(200, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* menu = qobject_cast<ui::TfMainMenu*>(widget); menu && menu->isVisible()) {
                    menu->JvXPBarContaCorrenteItems0Click();
                    // Lets the page switch paint before the grab, so the picture shows the
                    // movements page.
                    QCoreApplication::processEvents();
                    shot = menu->grab().toImage();
                }
            }
            // The loop ends whether or not a window was found; the null check after the run
            // catches that case.
            QCoreApplication::exit(0);
        });
        EXPECT_EQ(shell::runProgram(folder.path(), {}), 0);
        ui::TfMSN::setPause(5000);

        ASSERT_FALSE(shot.isNull());
        // mkpath creates the folder with any parents and succeeds when it already exists.
        QDir().mkpath(QStringLiteral(CORVANTA_BINARY_DIR "/screenshots"));
        EXPECT_TRUE(shot.save(QStringLiteral(CORVANTA_BINARY_DIR "/screenshots/program_movements_%1.png")
                                  .arg(language == 1 ? "pt" : "en")));
        EXPECT_FALSE(QFileInfo::exists(folder.data()));
    }
}

// What a new user meets: the real program's first view, the introduction page, and the report
// selection and About pages in the main window.
TEST(ProgramScreenshots, InformationAndReportPagesOfTheRealProgram)
{
    ProgramFolder folder;
    store::StorageSeed::writeMissing(folder.path(), shell::StorageSession::keyText(Role::Account),
                                     shell::StorageSession::keyText(Role::Catalogue));
    DialogRecorder dialogs;
    QList<std::pair<QString, QImage>> shots;
    QTimer::singleShot(200, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* menu = qobject_cast<ui::TfMainMenu*>(widget);
            if (!menu || !menu->isVisible())
                continue;
            shots.append({QStringLiteral("introducao"), menu->grab().toImage()});
            // Items4 of the account bar shows the report selection, and Items0 of the information
            // bar the About page.
            menu->JvXPBarContaCorrenteItems4Click();
            QCoreApplication::processEvents();
            shots.append({QStringLiteral("relatorios"), menu->grab().toImage()});
            menu->JvXPBarInformacaoItems0Click();
            QCoreApplication::processEvents();
            shots.append({QStringLiteral("about"), menu->grab().toImage()});
        }
        QCoreApplication::exit(0);
    });
    EXPECT_EQ(shell::runProgram(folder.path(), {}), 0);
    // Three pictures mean exactly one visible main window was found.
    ASSERT_EQ(shots.size(), 3);
    QDir().mkpath(QStringLiteral(CORVANTA_BINARY_DIR "/screenshots"));
    for (const auto& [name, shot] : shots)
        EXPECT_TRUE(
            shot.save(QStringLiteral(CORVANTA_BINARY_DIR "/screenshots/program_%1_pt.png").arg(name)));
}
