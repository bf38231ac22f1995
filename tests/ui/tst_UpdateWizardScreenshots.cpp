/*
 * Renders the update wizard's pages to image files for viewing rather than checking them. A
 * fixture subclass applies the Fusion style and the program's style sheet before the window is
 * built, and puts the previous sheet back afterwards. Each run publishes a release to a local
 * server and drives the wizard by key presses inside a whileShown block, set up before the call
 * that opens the wizard, grabbing pages along the way. Each language runs four paths: a full run
 * with a stalled download, a completed update, a refused file and an unreachable server.
 */
#include "MainMenuUpdateFixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QStyleFactory>
#include <QTest>

namespace {

// Not a check: renders every page of the update wizard in Portuguese and German, with the
// program's style sheet, to build/screenshots/ so that anyone can look at them.
class UpdateWizardScreenshots : public MainMenuUpdateFixture
{
protected:
    // Style and sheet are applied before the fixture's own SetUp so the window it builds is
    // styled; the previous sheet is kept for TearDown.
    void SetUp() override
    {
        QFile sheet(QStringLiteral(":/styles/TabletLight.qss"));
        ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
        m_styleBefore = qApp->styleSheet();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
        MainMenuUpdateFixture::SetUp();
        ASSERT_TRUE(QDir().mkpath(m_shots));
    }

    void TearDown() override
    {
        // The fixture is torn down first, then the sheet is put back.
        MainMenuUpdateFixture::TearDown();
        qApp->setStyleSheet(m_styleBefore);
    }

    void publish(bool stallSecondFile)
    {
        release.control().date = QDate(2024, 12, 20);
        release.control().restart = true;
        release.control().whatsNew[QString()] =
            QStringLiteral("Os relatórios abrem mais depressa.\nO gráfico anual mostra a média do mês.");
        release.control().whatsNew[QStringLiteral("DE")] = QStringLiteral(
            "Berichte öffnen sich schneller.\nDas Jahresdiagramm zeigt den Monatsdurchschnitt.");
        release.publish(server);
        // The German file is served in Silent mode, so the download stops on it midway.
        if (stallSecondFile)
            server.serve(QStringLiteral("/wuCorvanta/corvanta_de.qm.z"), {{}, UpdateServer::Mode::Silent});
    }

    void shoot(const QString& code, const char* name)
    {
        // Processes pending events so the page is laid out and painted before it is grabbed.
        QCoreApplication::processEvents();
        // Gives, for example, update_<code>_1_welcome.png in the screenshots folder.
        const QString file = QStringLiteral("%1/update_%2_%3.png").arg(m_shots, code, QLatin1String(name));
        EXPECT_TRUE(wizard().grab().save(file)) << file.toStdString();
    }

    bool waitFor(int page) { return driver().waitForPage(page); }

    const QString m_shots = QStringLiteral(CORVANTA_BINARY_DIR "/screenshots");
    QString m_styleBefore;
};

} // namespace

TEST_F(UpdateWizardScreenshots, RenderEveryPageInTwoLanguages)
{
    release.addFile(QStringLiteral("corvanta"), QByteArray(40000, 'p'));
    release.addFile(QStringLiteral("corvanta_de.qm"), QByteArray(12000, 'd'), true);
    const QUrl control = release.settings(folder.path(), server).url;
    for (kit::Language language : {kit::Language::Portuguese, kit::Language::German}) {
        dispatcher.setActiveLanguage(language);
        const QString code = kit::LanguageDispatcher::code(language);

        // The whole way, with the download stopped halfway to show its progress.
        useServer(control);
        publish(true);
        dialogs.answer(QMessageBox::Yes);
        driver().whileShown([&] {
            shoot(code, "1_welcome");
            driver().press(Qt::Key_Return);
            ASSERT_TRUE(waitFor(kit::WebUpdateWizard::CheckPage));
            shoot(code, "2_found");
            driver().press(Qt::Key_Return);
            ASSERT_TRUE(waitFor(kit::WebUpdateWizard::WhatsNewPage));
            shoot(code, "3_whatsnew");
            driver().press(Qt::Key_Return);
            ASSERT_TRUE(waitFor(kit::WebUpdateWizard::ComponentsPage));
            shoot(code, "4_components");
            // The download runs in its own loop: the shot is taken from inside it.
            QTimer::singleShot(300, window.get(), [&] {
                shoot(code, "5_downloading");
                driver().press(Qt::Key_Escape);
            });
            driver().press(Qt::Key_Return);
            // Waits up to 5 s for the wizard to close after the cancel.
            QTest::qWaitFor([&] { return !wizard().isVisible(); }, 5000);
        });
        // The call that opens the wizard driven by the block above.
        window->JvXPBarInformacaoItems1Click();

        // A completed update, started from the update at start.
        publish(false);
        driver().whileShown([&] {
            driver().press(Qt::Key_Return);
            driver().press(Qt::Key_Return);
            driver().press(Qt::Key_Return);
            ASSERT_TRUE(waitFor(kit::WebUpdateWizard::CompletePage));
            shoot(code, "6_complete");
            driver().press(Qt::Key_Escape);
        });
        // Starts the update as at program start, driven by the block above.
        window->DoUpdate();

        // A refused file, and a server out of reach.
        publish(false);
        // Serves other bytes in place of the published file, so the run ends with the Finish
        // button shown.
        server.serve(QStringLiteral("/wuCorvanta/corvanta"), QByteArray(40000, 'x'));
        driver().whileShown([&] {
            for (int i = 0; i < 3; ++i)
                driver().press(Qt::Key_Return);
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return wizard().button(QWizard::FinishButton)->isVisible(); }, 5000));
            shoot(code, "7_refused");
        });
        window->DoUpdate();
        // Port 1 on the local host gives the unreachable case.
        useServer(QUrl(QStringLiteral("http://127.0.0.1:1/wuCorvanta/Corvanta.INF")));
        // Reapplies the settings so the web update uses the new address.
        window->updateService().webUpdate().setSettings(updateSettings);
        driver().whileShown([&] {
            driver().press(Qt::Key_Return);
            ASSERT_TRUE(waitFor(kit::WebUpdateWizard::CheckPage));
            shoot(code, "8_unreachable");
        });
        wizard().Execute();
    }
    // Puts Portuguese back after the loop ends on German.
    dispatcher.setActiveLanguage(kit::Language::Portuguese);
}
