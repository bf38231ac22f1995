/*
 * Tests shell::CorvantaApplication::deliverGuarded, which runs a delivery and turns an exception
 * escaping it into a dialog request and a result of not handled. It also runs the whole program
 * under that application object. DialogRecorder captures the dialog requests, so the test can
 * compare each one's kind, caption and text.
 */
#include "MainMenuDriver.h"
#include "ProgramFolder.h"
#include "kit/app/RefusalError.h"
#include "shell/widgets/CorvantaApplication.h"
#include "shell/widgets/StartUp.h"
#include "store/StorageSeed.h"
#include "support/DialogRecorder.h"
#include "ui/widgets/TfMSN.h"
#include "ui/widgets/TfMainMenu.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

using Role = ProgramFolder::Role;

TEST(CorvantaApplication, AnErrorEscapingADeliveryIsShownAndTheEventCountsAsNotHandled)
{
    struct Case
    {
        const char* name;
        std::function<bool()> deliver;
        bool result;
        std::vector<std::pair<kit::DialogKind, QString>> boxes; // kind and caption|text
    };
    // A delivery's own result passes through unchanged. A standard exception gives an Error box
    // captioned with the application name and showing what(). A RefusalError gives a Warning with
    // its own caption and text. Any other thrown value gives an Error with a fixed text. Every
    // throwing case returns false.
    const Case cases[] = {
        {"handled", [] { return true; }, true, {}},
        {"not handled", [] { return false; }, false, {}},
        {"an error",
         []() -> bool { throw std::runtime_error("disk full"); },
         false,
         {{kit::DialogKind::Error, "Corvanta|disk full"}}},
        {"a guard's refusal",
         []() -> bool { throw kit::RefusalError("Atenção", "O registo inicial não pode ser alterado."); },
         false,
         {{kit::DialogKind::Warning, "Atenção|O registo inicial não pode ser alterado."}}},
        {"not a standard exception",
         []() -> bool { throw 42; },
         false,
         {{kit::DialogKind::Error, "Corvanta|An error of an unknown kind stopped the action."}}},
    };
    // The application name is the caption of the Error boxes, so it is set for the table and put
    // back afterwards.
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName("Corvanta");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogRecorder dialogs;
        EXPECT_EQ(shell::CorvantaApplication::deliverGuarded(c.deliver), c.result);
        std::vector<std::pair<kit::DialogKind, QString>> boxes;
        for (const kit::DialogRequest& r : dialogs.requests())
            boxes.emplace_back(r.kind, r.caption + "|" + r.text);
        EXPECT_EQ(boxes, c.boxes);
    }
    QCoreApplication::setApplicationName(name);
}

// An error that comes again while the box of the first is open (a failing repaint) does not
// open a second box on top of it.
TEST(CorvantaApplication, AnErrorDuringTheErrorBoxOpensNoSecondBox)
{
    DialogRecorder dialogs;
    int boxes = 0;
    // The responder throws again while the first box is open. The nested error must not raise the
    // box count.
    kit::Dialogs::setResponder([&](const kit::DialogRequest&) {
        ++boxes;
        shell::CorvantaApplication::deliverGuarded([]() -> bool { throw std::runtime_error("again"); });
        return QMessageBox::Ok;
    });
    EXPECT_FALSE(
        shell::CorvantaApplication::deliverGuarded([]() -> bool { throw std::runtime_error("first"); }));
    EXPECT_EQ(boxes, 1);
    // Once the first box has closed, a new error must open a box again.
    kit::Dialogs::setResponder([&](const kit::DialogRequest&) {
        ++boxes;
        return QMessageBox::Ok;
    });
    EXPECT_FALSE(
        shell::CorvantaApplication::deliverGuarded([]() -> bool { throw std::runtime_error("later"); }));
    EXPECT_EQ(boxes, 2) << "a later error has its own box";
}

// The real program under its own application object: an error escapes a timer's handler, is
// shown, and the program goes on to a normal end.
TEST(CorvantaApplication, TheProgramGoesOnAfterAnErrorEscapesAHandler)
{
    // Only holds when the tests run under runTests with this application type.
    ASSERT_NE(dynamic_cast<shell::CorvantaApplication*>(QCoreApplication::instance()), nullptr);
    ProgramFolder folder;
    store::StorageSeed::writeMissing(folder.path(), shell::StorageSession::keyText(Role::Account),
                                     shell::StorageSession::keyText(Role::Catalogue));
    folder.makeSettings("[WALLET]\r\nHeight=700\r\nLeft=20\r\nTop=20\r\nWidth=991\r\nAL=1\r\n");
    DialogRecorder dialogs;
    ui::TfMSN::setPause(0);

    QString titleAfterErrors;
    QObject scope; // a run that ended early leaves no timer behind for the next test
    // Throws from a timer handler 200 ms into the run. Tying the timer to scope drops it if the
    // run ends first.
    QTimer::singleShot(200, &scope, [] { throw std::runtime_error("timer handler failed"); });
    whenMainMenuShown(
        &scope,
        [&](ui::TfMainMenu* menu) {
            menu->JvXPBarInformacaoItems0Click();
            titleAfterErrors = menu->windowTitle();
            // Closing the main window ends the run, so runProgram returns.
            menu->close();
        },
        [&] { return dialogs.count() > 0; });
    EXPECT_EQ(shell::runProgram(folder.path(), {}), 0);
    ui::TfMSN::setPause(5000);

    // Exactly one box: the error was shown once, and nothing else asked the user anything.
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.requests()[0].kind, kit::DialogKind::Error);
    EXPECT_EQ(dialogs.requests()[0].caption, "Corvanta");
    EXPECT_EQ(dialogs.requests()[0].text, "timer handler failed");
    EXPECT_EQ(titleAfterErrors, "Corvanta - Acerca") << "the program went on after the error";
    EXPECT_FALSE(QFileInfo::exists(folder.data()));
}
