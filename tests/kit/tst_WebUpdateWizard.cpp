#include "kit/update/WebUpdate.h"
#include "kit/update/widgets/WebUpdateWizard.h"
#include "support/UpdateFolder.h"
#include "support/UpdateRelease.h"

#include <QAbstractButton>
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
        release.control().whatsNew[QStringLiteral("DE")] = QStringLiteral("Schnellere Berichte");
        release.control().restart = true;
        update.setInstalledVersion(QStringLiteral("1.0.0"));
        update.setSettings(release.settings(folder.path(), server));
        update.setLanguageId(QStringLiteral("DE"));
        update.setRestartHandler([this] { return ++restarts > 0; });
        wizard.setTexts(namedTexts());
    }

    // Runs `steps` once the wizard is up, as a user would act in it.
    void whileShown(std::function<void()> steps)
    {
        auto* poll = new QTimer(&wizard);
        QObject::connect(poll, &QTimer::timeout, &wizard, [this, poll, steps] {
            if (!wizard.isVisible())
                return;
            poll->deleteLater();
            poll->stop();
            steps();
            if (wizard.isVisible())
                wizard.reject(); // a step that failed must not leave the test waiting
        });
        poll->start(10);
    }

    void press(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &wizard, key);
    }
    QString label(const char* name) const { return wizard.findChild<QLabel*>(name)->text(); }
    QString button(QWizard::WizardButton which) const { return wizard.button(which)->text(); }
    bool waitForPage(int id)
    {
        return QTest::qWaitFor([&] { return wizard.currentId() == id; }, 5000);
    }

    UpdateFolder folder;
    UpdateServer server;
    UpdateRelease release;
    kit::WebUpdate update;
    Wizard wizard{update};
    int restarts = 0;
};

} // namespace

// Driven by the keyboard from the welcome page to the restart: the text set names every step.
TEST_F(WizardTest, TakesTheUserFromTheWelcomeToTheRestart)
{
    release.publish(server);
    QStringList seen;
    whileShown([&] {
        seen << label("lblWelcome") << button(QWizard::NextButton) << button(QWizard::CancelButton);
        press(Qt::Key_Return);
        ASSERT_TRUE(waitForPage(Wizard::CheckPage));
        seen << wizard.currentPage()->title() << label("lblCurrentVersionCaption")
             << label("lblCurrentVersion") << label("lblNewVersionCaption") << label("lblNewVersion")
             << label("lblOutcome") << button(QWizard::NextButton);
        press(Qt::Key_Return);
        ASSERT_TRUE(waitForPage(Wizard::WhatsNewPage));
        seen << wizard.currentPage()->title()
             << wizard.findChild<QPlainTextEdit*>("memWhatsNew")->toPlainText()
             << wizard.findChild<QPlainTextEdit*>("memWhatsNew")->actions().first()->text();
        press(Qt::Key_Return);
        ASSERT_TRUE(waitForPage(Wizard::ComponentsPage));
        seen << wizard.currentPage()->title()
             << wizard.findChild<QTreeWidget*>("lvComponents")->topLevelItem(0)->text(0)
             << button(QWizard::NextButton);
        press(Qt::Key_Return);
        ASSERT_TRUE(waitForPage(Wizard::CompletePage));
        seen << wizard.currentPage()->title() << label("lblRestartInfo") << button(QWizard::FinishButton);
        EXPECT_FALSE(wizard.button(QWizard::CancelButton)->isVisible()) << "nothing left to cancel";
        press(Qt::Key_Return);
    });
    EXPECT_EQ(wizard.Execute(), QDialog::Accepted);
    EXPECT_EQ(
        seen.join('|').toStdString(),
        "Welcome|StartButton|CancelButton|NewVersionFound|CurrentVersion|1.0.0|NewVersion|1.1.0|"
        "NewVersionAvail|"
        "NextButton|WhatsNew|Schnellere Berichte|WhatsNewPopup|ComponentsAvail|corvanta|GetUpdateButton|"
        "UpdateComplete|RestartInfo|RestartButton");
    EXPECT_EQ(folder.read("corvanta"), "new program");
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
             server.serve(UpdateRelease::Folder + QString("Corvanta.INF"),
                          {"", UpdateServer::Mode::Answer, 404});
         },
         "NoUpdateOnServer"},
        {"not the maker's",
         [&] {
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
        whileShown([&] {
            press(Qt::Key_Return);
            ASSERT_TRUE(waitForPage(Wizard::CheckPage));
            outcome = label("lblOutcome");
            finish = button(QWizard::FinishButton);
            press(Qt::Key_Return);
        });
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
    whileShown([&] {
        for (int i = 0; i < 4; ++i) // start, the news, the files, get them
            press(Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !label("lblFailure").isEmpty(); }, 5000));
        failure = label("lblFailure");
        EXPECT_EQ(button(QWizard::FinishButton).toStdString(), "ExitButton");
        press(Qt::Key_Return);
    });
    wizard.Execute();
    EXPECT_EQ(failure.toStdString(), "NotVerified\nNothingChanged");
    EXPECT_EQ(folder.read("corvanta"), UpdateFolder::OldProgram);
    EXPECT_EQ(restarts, 0);
}

TEST_F(WizardTest, EscapeDuringTheDownloadStopsItAndReplacesNothing)
{
    release.publish(server);
    server.serve(UpdateRelease::Folder + QString("corvanta"), {{}, UpdateServer::Mode::Silent});
    whileShown([&] {
        for (int i = 0; i < 4; ++i) // start, the news, the files, get them
            press(Qt::Key_Return);
        ASSERT_TRUE(waitForPage(Wizard::DownloadPage));
        QTest::qWait(100);
        press(Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !wizard.isVisible(); }, 1500)) << "well before the timeout";
    });
    EXPECT_EQ(wizard.Execute(), QDialog::Rejected);
    EXPECT_EQ(folder.read("corvanta"), UpdateFolder::OldProgram);
    EXPECT_EQ(folder.leftovers(), QStringList());
}

TEST_F(WizardTest, TheWholeProcedureShowsNothingWithoutANewerVersion)
{
    release.setVersion(QStringLiteral("1.0.0"));
    release.publish(server);
    EXPECT_FALSE(wizard.DoUpdate());
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(WizardTest, TheWholeProcedureStartsFromWhatItFound)
{
    release.control().whatsNew.clear();
    release.publish(server);
    int firstPage = -1;
    whileShown([&] {
        firstPage = wizard.currentId();
        press(Qt::Key_Return);
        ASSERT_TRUE(waitForPage(Wizard::ComponentsPage)) << "without news, no news page";
        press(Qt::Key_Return);
        ASSERT_TRUE(waitForPage(Wizard::CompletePage));
        press(Qt::Key_Return);
    });
    EXPECT_TRUE(wizard.DoUpdate());
    EXPECT_EQ(firstPage, Wizard::CheckPage);
    EXPECT_EQ(server.requests().count(UpdateRelease::Folder + QString("Corvanta.INF")), 1) << "one check";
    EXPECT_EQ(folder.read("corvanta"), "new program");
}
