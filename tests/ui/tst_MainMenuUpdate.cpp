/*
 * Drives the Corvanta update from the main window's update item and from DoUpdate, against a local
 * UpdateServer that serves a release, with the dialogs answered by a recorder. SetUp publishes a
 * release whose "corvanta" file holds "new program". Each test then checks what the user was asked
 * or told, which page and items the window shows, and whether the program file in the folder
 * changed. Tests that change the release publish it again, since the server only has what was last
 * published.
 */
#include "MainMenuUpdateFixture.h"
#include "ui/UpdateTexts.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

using ui::NavItem;
using ui::Page;

namespace {

class MainMenuUpdate : public MainMenuUpdateFixture
{
protected:
    void SetUp() override
    {
        MainMenuUpdateFixture::SetUp();
        // The release carries a single file, and the tests tell an installed update from a refused
        // one by whether it has replaced UpdateFolder::OldProgram.
        release.addFile(QStringLiteral("corvanta"), "new program");
        release.publish(server);
    }

    void expectOneBox(kit::DialogKind kind, const QString& caption, const QString& text)
    {
        // ASSERT_EQ stops this helper before requests()[0] is read when no box or several boxes
        // were shown. Comparing std::string copies prints the texts readably on failure.
        ASSERT_EQ(dialogs.count(), 1);
        EXPECT_EQ(dialogs.requests()[0].kind, kind);
        EXPECT_EQ(dialogs.requests()[0].caption.toStdString(), caption.toStdString());
        EXPECT_EQ(dialogs.requests()[0].text.toStdString(), text.toStdString());
    }
};

} // namespace

TEST_F(MainMenuUpdate, ItemWithoutANewerVersionSaysTheProgramIsUpToDate)
{
    // The release is given the program's own version, so the server has nothing newer to offer. It
    // is published again because SetUp already published the newer release.
    release.setVersion(ui::WebUpdateSettings::programVersion());
    release.publish(server);
    showWindow();
    // The About page is opened first so the test can show that asking for updates leaves that page
    // current.
    window->JvXPBarInformacaoItems0Click();
    window->JvXPBarInformacaoItems1Click();
    expectOneBox(kit::DialogKind::Warning, "Informação",
                 "Não existe nova versão.\n\nO programa está actualizado.");
    // The title takes the updates name while the page stays About, with its own item disabled and
    // the updates item still enabled.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Corvanta - Actualizações"));
    EXPECT_EQ(window->currentPage(), Page::About);
    EXPECT_FALSE(enabled(NavItem::Acerca));
    EXPECT_TRUE(enabled(NavItem::Actualizacoes));
    EXPECT_FALSE(wizard().isVisible());
}

// A server out of reach, or an answer that is not the maker's, is never "up to date".
TEST_F(MainMenuUpdate, ItemSaysWhyItCouldNotTellWhenItCannot)
{
    struct Case
    {
        const char* what;
        std::function<void()> prepare;
        QString text;
    };
    // The control file's path on the server is the release folder followed by the control name,
    // and the first two cases replace what is served there.
    const QString control = QLatin1String(UpdateRelease::Folder) + QLatin1String(UpdateRelease::ControlName);
    // The cases run in order on one window and their changes are not undone. The third case moves
    // the URL to port 1 on the local host, where nothing answers, so the wrongly signed control
    // left by the second case is never reached.
    const Case cases[] = {
        {"a proxy's page", [&] { server.serve(control, "<html>Log in</html>"); },
         "Não foi possível conectar ao servidor de atualização ou as informações de atualização não puderam "
         "ser lidas."},
        {"not signed by the maker",
         [&] { server.serve(control, release.signedControl(kit::UpdateSignature::generate().secretKey)); },
         "A atualização não pôde ser verificada e foi recusada.\n\nO programa não foi alterado."},
        {"no server", [&] { updateSettings.url = QUrl("http://127.0.0.1:1/wuCorvanta/Corvanta.INF"); },
         "Não foi possível conectar ao servidor de atualização ou as informações de atualização não puderam "
         "ser lidas."},
    };
    showWindow();
    for (const Case& c : cases) {
        c.prepare();
        // The recorder is cleared per case so that expectOneBox sees only this click's box.
        dialogs.clear();
        window->JvXPBarInformacaoItems1Click();
        expectOneBox(kit::DialogKind::Warning, "Atenção", c.text);
        // In every failure the program file must still be the old one.
        EXPECT_EQ(folder.read("corvanta"), UpdateFolder::OldProgram) << c.what;
    }
}

TEST_F(MainMenuUpdate, ANewerVersionIsOfferedAndNoLeavesEverythingAsItWas)
{
    showWindow();
    window->JvXPBarIntroducaoItems0Click();
    // The No answer is queued before the click, because the question is asked while the handler
    // runs.
    dialogs.answer(QMessageBox::No);
    window->JvXPBarInformacaoItems1Click();
    ASSERT_EQ(dialogs.count(), 1);
    const kit::DialogRequest& question = dialogs.requests()[0];
    EXPECT_EQ(question.kind, kit::DialogKind::Question);
    EXPECT_EQ(question.caption.toStdString(), "Confirmação");
    EXPECT_EQ(question.text.toStdString(), "Está disponível uma nova versão.\n\nActualizar agora?");
    // Yes stays the default button even though the test answers No.
    EXPECT_EQ(question.defaultButton, QMessageBox::Yes);
    EXPECT_FALSE(wizard().isVisible());
    EXPECT_EQ(folder.read("corvanta"), UpdateFolder::OldProgram);
    // Declining must leave the Introducao page current and show no wizard.
    EXPECT_EQ(window->currentPage(), Page::Introducao);
    EXPECT_FALSE(enabled(NavItem::Programa));
}

TEST_F(MainMenuUpdate, YesInGermanRunsTheWizardInGerman)
{
    // German is set before the window is shown, and it is set back to Portuguese at the end.
    dispatcher.setActiveLanguage(kit::Language::German);
    showWindow();
    dialogs.answer(QMessageBox::Yes);
    QString title;
    QString welcome;
    QString start;
    // The callback runs while the wizard is on screen, so its texts are read there. Escape then
    // cancels the wizard, which is why the program file stays the old one.
    driver().whileShown([&] {
        title = wizard().windowTitle();
        welcome = wizard().findChild<QLabel*>("lblWelcome")->text();
        start = wizard().button(QWizard::NextButton)->text();
        driver().press(Qt::Key_Escape);
    });
    window->JvXPBarInformacaoItems1Click();
    EXPECT_EQ(title.toStdString(), "Programmaktualisierung");
    EXPECT_EQ(welcome, ui::UpdateTexts::wizardTexts(kit::Language::German).Welcome);
    EXPECT_EQ(start.toStdString(), "Starten");
    // The web update is handed the two-letter code "DE" for the active language.
    EXPECT_EQ(window->updateService().webUpdate().languageId().toStdString(), "DE");
    EXPECT_EQ(dialogs.requests()[0].caption.toStdString(), "Bestätigung");
    EXPECT_EQ(folder.read("corvanta"), UpdateFolder::OldProgram);
    dispatcher.setActiveLanguage(kit::Language::Portuguese);
}

// Timeout-driven waits: the bounds are generous; what matters is that the start goes on.
TEST_F(MainMenuUpdate, TheUpdateAtStartIsSilentWithoutNetworkAndWaitsNoLongerThanTheTimeout)
{
    // The Silent route gives the second case a server that accepts the request but never answers,
    // so only the timeout can end the wait.
    server.serve(QLatin1String(UpdateRelease::Folder) + QLatin1String(UpdateRelease::ControlName),
                 UpdateServer::Route{{}, UpdateServer::Mode::Silent});
    struct Case
    {
        const char* what;
        QUrl url;
        qint64 bound;
    };
    // The bounds are several times the 500 ms timeout. Refusing the local port fails fast, while
    // the silent server has to wait out the timeout.
    const Case cases[] = {{"no server", QUrl("http://127.0.0.1:1/wuCorvanta/Corvanta.INF"), 2000},
                          {"a server that never answers", updateSettings.url, 3000}};
    updateSettings.timeoutMs = 500;
    for (const Case& c : cases) {
        updateSettings.url = c.url;
        QElapsedTimer timer;
        timer.start();
        // DoUpdate must return false without any box or wizard. The window stays hidden because
        // this test never shows it.
        EXPECT_FALSE(window->DoUpdate()) << c.what;
        EXPECT_LT(timer.elapsed(), c.bound) << c.what;
        EXPECT_EQ(dialogs.count(), 0) << c.what;
        EXPECT_FALSE(wizard().isVisible()) << c.what;
        EXPECT_FALSE(window->isVisible()) << c.what;
    }
}

// An update that restarts leaves through the exit sequence like a language change: a pending
// edit gets the close question first, and No keeps the program running (the new version
// starts next time).
TEST_F(MainMenuUpdate, AnUpdateThatRestartsAsksTheCloseQuestionFirst)
{
    // Setting restart on the control makes the finished wizard restart the program, and it is
    // published again so the server offers it.
    release.control().restart = true;
    release.publish(server);
    struct Case
    {
        bool pending;
        QMessageBox::StandardButton answer;
        bool restarts;
    };
    // Each case is whether an edit is pending, the queued answer to the close question, and
    // whether a restart is expected. With nothing pending no question is asked, so no answer is
    // queued.
    const Case cases[] = {
        {false, QMessageBox::NoButton, true}, {true, QMessageBox::No, false}, {true, QMessageBox::Yes, true}};
    for (const Case& c : cases) {
        // Each case starts from the old program file and empty call and dialog records, so one
        // case's update cannot satisfy the next.
        pendingEdit = c.pending;
        folder.write("corvanta", UpdateFolder::OldProgram);
        calls.clear();
        dialogs.clear();
        if (c.pending)
            dialogs.answer(c.answer);
        QString finish;
        driver().whileShown([&] {
            driver().press(Qt::Key_Return); // what was found
            // Each page change is waited for, up to 5 seconds, because the download runs through
            // the event loop; pressing Return before the page arrives would press the wrong page's
            // button.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return wizard().currentId() == kit::WebUpdateWizard::ComponentsPage; }, 5000));
            driver().press(Qt::Key_Return); // get the update
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return wizard().currentId() == kit::WebUpdateWizard::CompletePage; }, 5000));
            finish = wizard().button(QWizard::FinishButton)->text();
            driver().press(Qt::Key_Return); // restart
        });
        EXPECT_EQ(window->DoUpdate(), c.restarts) << c.pending << c.answer;
        EXPECT_EQ(finish.toStdString(), "Reiniciar");
        // The file is replaced in all three cases; a No to the close question only holds back the
        // restart.
        EXPECT_EQ(folder.read("corvanta"), "new program");
        EXPECT_EQ(calls.contains("restart"), c.restarts) << c.pending << c.answer;
        EXPECT_EQ(dialogs.count(), c.pending ? 1 : 0);
        if (c.pending)
            EXPECT_EQ(dialogs.requests()[0].text.toStdString(),
                      "Há alterações que não foram guardadas.\n\nQuer mesmo fechar o programa?");
        // The update must touch only its own files, whatever the answer.
        EXPECT_TRUE(folder.userFilesUntouched());
    }
}
