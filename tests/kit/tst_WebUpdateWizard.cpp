/*
 * Drives the update wizard through the keyboard with WizardDriver, which runs a callback while the
 * wizard is shown and waits for pages. Every text is set to its own name, so an expected string
 * shows which text the wizard put on which label or button. The fixture publishes a release with
 * one file, news in a default and a German version, and a restart, sets German as the language and
 * counts restarts. Tests cover the full path to the restart, the reasons for having nothing to
 * install, a refused file, cancelling a download, and DoUpdate, which checks first and shows the
 * wizard only when there is something newer.
 */
#include "kit/update/WebUpdate.h"
#include "kit/update/widgets/WebUpdateWizard.h"
#include "support/UpdateFolder.h"
#include "support/UpdateRelease.h"
#include "support/WizardDriver.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

using Wizard = kit::WebUpdateWizard;

namespace {

// Every text names itself, so that a test sees which one stands where.
kit::WizardTexts namedTexts()
{
    // Each field takes its own name as its text.
    kit::WizardTexts t;
    t.Welcome = "Welcome";
    t.StartButton = "StartButton";
    t.NextButton = "NextButton";
    t.ExitButton = "ExitButton";
    t.RestartButton = "RestartButton";
    t.CancelButton = "CancelButton";
    t.FailedDownload = "FailedDownload";
    t.GetUpdateButton = "GetUpdateButton";
    t.NewVersionFound = "NewVersionFound";
    t.NewVersion = "NewVersion";
    t.NoNewVersionAvail = "NoNewVersionAvail";
    t.NewVersionAvail = "NewVersionAvail";
    t.CurrentVersion = "CurrentVersion";
    t.NoFilesFound = "NoFilesFound";
    t.NoUpdateOnServer = "NoUpdateOnServer";
    t.CannotConnect = "CannotConnect";
    t.WhatsNew = "WhatsNew";
    t.ComponentsAvail = "ComponentsAvail";
    t.DownloadingFiles = "DownloadingFiles";
    t.CurrentProgress = "CurrentProgress";
    t.TotalProgress = "TotalProgress";
    t.UpdateComplete = "UpdateComplete";
    t.RestartInfo = "RestartInfo";
    t.WhatsNewPopup = "WhatsNewPopup";
    t.CannotRead = "CannotRead";
    t.NotVerified = "NotVerified";
    t.InstallFailed = "InstallFailed";
    t.NothingChanged = "NothingChanged";
    return t;
}

class WizardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        release.addFile(QStringLiteral("corvanta"), "new program");
        release.control().whatsNew[QString()] = QStringLiteral("Faster reports");
        // German news exists so that the language set below picks it over the default text.
        release.control().whatsNew[QStringLiteral("DE")] = QStringLiteral("Schnellere Berichte");
        release.control().restart = true;
        update.setInstalledVersion(QStringLiteral("1.0.0"));
        update.setSettings(release.settings(folder.path(), server));
        update.setLanguageId(QStringLiteral("DE"));
        // The wizard's restart goes through this handler, which only counts calls.
        update.setRestartHandler([this] { return ++restarts > 0; });
        wizard.setTexts(namedTexts());
    }

    // Looks the label up by object name, so the tests depend on the wizard's widget names.
    QString label(const char* name) const { return wizard.findChild<QLabel*>(name)->text(); }
    QString button(QWizard::WizardButton which) const { return wizard.button(which)->text(); }

    UpdateFolder folder;
    UpdateServer server;
    UpdateRelease release;
    kit::WebUpdate update;
    // Members are built in declaration order, so the updater exists before the wizard over it, and
    // the wizard before its driver.
    Wizard wizard{update};
    WizardDriver driver{wizard};
    int restarts = 0;
};

} // namespace

// Driven by the keyboard from the welcome page to the restart: the text set names every step.
TEST_F(WizardTest, TakesTheUserFromTheWelcomeToTheRestart)
{
    release.publish(server);
    QStringList seen;
    driver.whileShown([&] {
        seen << label("lblWelcome") << button(QWizard::NextButton) << button(QWizard::CancelButton);
        // On the welcome page Return presses Next, which carries the StartButton text.
        driver.press(Qt::Key_Return);
        ASSERT_TRUE(driver.waitForPage(Wizard::CheckPage));
        seen << wizard.currentPage()->title() << label("lblCurrentVersionCaption")
             << label("lblCurrentVersion") << label("lblNewVersionCaption") << label("lblNewVersion")
             << label("lblOutcome") << button(QWizard::NextButton);
        driver.press(Qt::Key_Return);
        ASSERT_TRUE(driver.waitForPage(Wizard::WhatsNewPage));
        seen << wizard.currentPage()->title()
             << wizard.findChild<QPlainTextEdit*>("memWhatsNew")->toPlainText()
             << wizard.findChild<QPlainTextEdit*>("memWhatsNew")->actions().first()->text();
        driver.press(Qt::Key_Return);
        ASSERT_TRUE(driver.waitForPage(Wizard::ComponentsPage));
        seen << wizard.currentPage()->title()
             << wizard.findChild<QTreeWidget*>("lvComponents")->topLevelItem(0)->text(0)
             << button(QWizard::NextButton);
        driver.press(Qt::Key_Return);
        ASSERT_TRUE(driver.waitForPage(Wizard::CompletePage));
        seen << wizard.currentPage()->title() << label("lblRestartInfo") << button(QWizard::FinishButton);
        // Once installed, Cancel is hidden.
        EXPECT_FALSE(wizard.button(QWizard::CancelButton)->isVisible()) << "nothing left to cancel";
        // Finish carries the RestartButton text because the control file asked for a restart.
        driver.press(Qt::Key_Return);
    });
    // Execute returns only after the callback has pressed through all pages and Finish.
    EXPECT_EQ(wizard.Execute(), QDialog::Accepted);
    EXPECT_EQ(
        seen.join('|').toStdString(),
        "Welcome|StartButton|CancelButton|NewVersionFound|CurrentVersion|1.0.0|NewVersion|1.1.0|"
        "NewVersionAvail|"
        "NextButton|WhatsNew|Schnellere Berichte|WhatsNewPopup|ComponentsAvail|corvanta|GetUpdateButton|"
        "UpdateComplete|RestartInfo|RestartButton");
    EXPECT_EQ(folder.read("corvanta"), "new program");
    // Finishing on the complete page called the restart handler once.
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(wizard.restarting());
}

TEST_F(WizardTest, SaysWhyThereIsNothingToInstall)
{
    struct Case
    {
        const char* what;
        std::function<void()> prepare;
        QString outcome;
    };
    const Case cases[] = {
        {"no newer version",
         [&] {
             release.setVersion("1.0.0");
             release.publish(server);
         },
         "NoNewVersionAvail"},
        {"no file",
         [&] {
             release.setVersion("2.0");
             release.control().files.clear();
             release.publish(server);
         },
         "NoFilesFound"},
        {"no control file",
         [&] {
             // A 404 for the control file must read as no update on the server.
             server.serve(UpdateRelease::Folder + QString("Corvanta.INF"),
                          {"", UpdateServer::Mode::Answer, 404});
         },
         "NoUpdateOnServer"},
        {"not the maker's",
         [&] {
             // The control body served without a signature must read as not verified.
             server.serve(UpdateRelease::Folder + QString("Corvanta.INF"),
                          release.control().body(update.settings()));
         },
         "NotVerified"},
        {"no server", [&] { server.serve(UpdateRelease::Folder + QString("Corvanta.INF"), "<html></html>"); },
         "CannotConnect CannotRead"},
    };
    for (const Case& c : cases) {
        c.prepare();
        QString outcome;
        QString finish;
        // On the check page Return presses Finish, labelled ExitButton, which closes the wizard.
        driver.whileShown([&] {
            driver.press(Qt::Key_Return);
            ASSERT_TRUE(driver.waitForPage(Wizard::CheckPage));
            outcome = label("lblOutcome");
            finish = button(QWizard::FinishButton);
            driver.press(Qt::Key_Return);
        });
        // The same wizard is shown again for each case.
        wizard.Execute();
        EXPECT_EQ(outcome.toStdString(), c.outcome.toStdString()) << c.what;
        EXPECT_EQ(finish.toStdString(), "ExitButton") << c.what;
        EXPECT_EQ(folder.read("corvanta"), UpdateFolder::OldProgram) << c.what;
    }
}

TEST_F(WizardTest, ATamperedFileIsRefusedAndTheWizardSaysNothingChanged)
{
    release.publish(server);
    server.serve(UpdateRelease::Folder + QString("corvanta"), "NEW program");
    QString failure;
    driver.whileShown([&] {
        // Four Returns: the welcome page, the news, the components, and the download.
        for (int i = 0; i < 4; ++i) // start, the news, the files, get them
            driver.press(Qt::Key_Return);
        // The failure label fills only when the download has been refused, so the test waits for
        // it, up to five seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !label("lblFailure").isEmpty(); }, 5000));
        failure = label("lblFailure");
        EXPECT_EQ(button(QWizard::FinishButton).toStdString(), "ExitButton");
        driver.press(Qt::Key_Return);
    });
    wizard.Execute();
    // The reason and the nothing-changed text are joined by a line break.
    EXPECT_EQ(failure.toStdString(), "NotVerified\nNothingChanged");
    EXPECT_EQ(folder.read("corvanta"), UpdateFolder::OldProgram);
    // A refused install never reaches the restart.
    EXPECT_EQ(restarts, 0);
}

// The server never sends the file and the timeout is long: only the key can end the download.
TEST_F(WizardTest, EscapeDuringTheDownloadStopsItAndReplacesNothing)
{
    kit::UpdateSettings settings = update.settings();
    // A minute-long timeout, so ending well within it shows Escape ended the download.
    settings.timeoutMs = 60000;
    update.setSettings(settings);
    release.publish(server);
    server.serve(UpdateRelease::Folder + QString("corvanta"), {{}, UpdateServer::Mode::Silent});
    QElapsedTimer timer;
    driver.whileShown([&] {
        for (int i = 0; i < 3; ++i) // start, the news, the files
            driver.press(Qt::Key_Return);
        // The download runs in a loop of its own: the key comes from inside it.
        QTimer::singleShot(200, &wizard, [&] {
            EXPECT_EQ(wizard.currentId(), Wizard::DownloadPage);
            timer.start();
            driver.press(Qt::Key_Escape);
        });
        driver.press(Qt::Key_Return); // get them
        // Waits until the cancelled wizard has closed, at most 20 seconds.
        QTest::qWaitFor([&] { return !wizard.isVisible(); }, 20000);
    });
    EXPECT_EQ(wizard.Execute(), QDialog::Rejected);
    EXPECT_LT(timer.elapsed(), 20000) << "ended by the key, not by the timeout";
    EXPECT_TRUE(folder.read("WUPDATE.LOG").contains("cancelled by the user"));
    EXPECT_EQ(folder.read("corvanta"), UpdateFolder::OldProgram);
    EXPECT_EQ(folder.leftovers(), QStringList());
}

TEST_F(WizardTest, TheWholeProcedureShowsNothingWithoutANewerVersion)
{
    release.setVersion(QStringLiteral("1.0.0"));
    release.publish(server);
    // With nothing newer DoUpdate returns false, never shows the wizard and asks the server only
    // for the control file.
    EXPECT_FALSE(wizard.DoUpdate());
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(WizardTest, TheWholeProcedureStartsFromWhatItFound)
{
    // With no news at all the news page is skipped.
    release.control().whatsNew.clear();
    release.publish(server);
    int firstPage = -1;
    driver.whileShown([&] {
        // DoUpdate opens the wizard on the check page with the check already done, so the first
        // Return goes straight to the components.
        firstPage = wizard.currentId();
        driver.press(Qt::Key_Return);
        ASSERT_TRUE(driver.waitForPage(Wizard::ComponentsPage)) << "without news, no news page";
        driver.press(Qt::Key_Return);
        ASSERT_TRUE(driver.waitForPage(Wizard::CompletePage));
        driver.press(Qt::Key_Return);
    });
    EXPECT_TRUE(wizard.DoUpdate());
    EXPECT_EQ(firstPage, Wizard::CheckPage);
    // The wizard uses the check DoUpdate made and does not fetch the control file again.
    EXPECT_EQ(server.requests().count(UpdateRelease::Folder + QString("Corvanta.INF")), 1) << "one check";
    EXPECT_EQ(folder.read("corvanta"), "new program");
}
