/*
 * Runs the real program in-process with settings naming a language and checks the main window's
 * title in that language, then checks that changing to German restarts through a replaced starter
 * and saves both the settings and a translated catalogue. runWith queues a timer that acts on the
 * visible main window and then ends the event loop with code 0, so runProgram returns whether or
 * not a window was found. The restart starter and the notice pause are class-wide, so the change
 * test restores both after its run.
 */
#include "ProgramFolder.h"
#include "shell/IniFile.h"
#include "shell/widgets/StartUp.h"
#include "store/StorageSeed.h"
#include "support/DialogRecorder.h"
#include "ui/RestartProgram.h"
#include "ui/widgets/TfMSN.h"
#include "ui/widgets/TfMainMenu.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

using Role = ProgramFolder::Role;

namespace {

// A program folder with the delivered storage files and a settings file naming `language`.
void prepare(ProgramFolder& folder, int language)
{
    store::StorageSeed::writeMissing(folder.path(), shell::StorageSession::keyText(Role::Account),
                                     shell::StorageSession::keyText(Role::Catalogue));
    // A WALLET section with CRLF line ends; AL is the language number, 5 for the German title in
    // the cases below.
    folder.makeSettings(QStringLiteral("[WALLET]\r\nHeight=700\r\nLeft=20\r\nTop=20\r\nWidth=991\r\nAL=%1\r\n")
                            .arg(language)
                            .toUtf8());
}

ui::TfMainMenu* mainMenu()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* menu = qobject_cast<ui::TfMainMenu*>(widget); menu && menu->isVisible())
            return menu;
    }
    return nullptr;
}

// Runs the real program in-process; `during` acts on the shown main window, then the run ends.
int runWith(const ProgramFolder& folder, std::function<void(ui::TfMainMenu&)> during)
{
    // 200 ms lets start-up show the window; exit then ends the event loop that runProgram is
    // running.
    QTimer::singleShot(200, [during] {
        ui::TfMainMenu* menu = mainMenu();
        // With no visible window the action is skipped, and the title check then fails on an empty
        // title.
        if (menu)
            during(*menu);
        QCoreApplication::exit(0);
    });
    return shell::runProgram(folder.path(), {});
}

} // namespace

TEST(ProgramLanguages, SettingsLanguageNamesTheTitle)
{
    const struct
    {
        int language;
        const char* title;
    } cases[] = {{2, "Corvanta - The program"}, {5, "Corvanta - Das Programm"}, {1, "Corvanta - O programa"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // A new folder per case, so nothing from the previous run's settings carries over.
        ProgramFolder folder;
        prepare(folder, c.language);
        QString title;
        EXPECT_EQ(runWith(folder, [&](ui::TfMainMenu& menu) { title = menu.windowTitle(); }), 0);
        EXPECT_EQ(title, QString::fromUtf8(c.title));
    }
}

TEST(ProgramLanguages, ChangeToGermanRestartsAndSavesTheLanguage)
{
    ProgramFolder folder;
    prepare(folder, 1);
    DialogRecorder dialogs;
    // Yes answers the question asked before the language changes.
    dialogs.answer(QMessageBox::Yes);
    ui::TfMSN::setPause(0);
    QStringList started;
    // No new process is started: the replacement records the arguments and reports success.
    ui::RestartProgram::setStarter([&](const QString&, const QStringList& arguments) {
        started = arguments;
        return true;
    });

    EXPECT_EQ(runWith(folder, [](ui::TfMainMenu& menu) { menu.executeLanguageAction(5); }), 0);
    ui::RestartProgram::restoreDefaults();
    ui::TfMSN::setPause(5000);

    // The restart carries only this process's id, written as /pid: followed by the number.
    EXPECT_EQ(started, QStringList{QStringLiteral("/pid:%1").arg(QCoreApplication::applicationPid())});
    EXPECT_FALSE(QFileInfo::exists(folder.data()));
    const QString settings = folder.decipher(Role::Settings);
    // value_or gives an empty string for a missing key, which then fails the comparison with 5.
    EXPECT_EQ(shell::IniFile::read(settings).value(QStringLiteral("WALLET"), QStringLiteral("AL")).value_or(QString()),
              QStringLiteral("5"));
    // The catalogue is changed with the language: category 2 reads Auto afterwards.
    EXPECT_EQ(ProgramFolder::query(folder.decipher(Role::Catalogue), "select Category from Categories where PK = 2"),
              QStringLiteral("Auto"));
}
