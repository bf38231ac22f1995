/*
 * Tests the main window's language menu through MainMenuFixture: which language actions are
 * enabled, the confirmation question and its No answer, the order prepare, rewrite, restart with a
 * wait cursor and an early notice, the warning for a failed rewrite, confirmation texts, the
 * window font per language, the language read at start, and an unsaved edit holding back the
 * restart. The expected strings are the program's translations and are compared literally.
 */
#include "MainMenuFixture.h"
#include "ui/MainMenuMessages.h"
#include "ui/widgets/NavigationGroup.h"

#include <QAction>
#include <QFontInfo>
#include <QTimer>

using ui::NavItem;

namespace {

// Every test leaves the program in Portuguese again.
class LanguageActions : public MainMenuFixture
{
protected:
    void TearDown() override
    {
        // Runs while the window still exists, before the base TearDown destroys it.
        dispatcher.setActiveLanguage(kit::Language::Portuguese);
        MainMenuFixture::TearDown();
    }
};

} // namespace

TEST_F(LanguageActions, OnTheIntroductionPageEveryLanguageButTheActiveOneIsOffered)
{
    showWindow();
    // Two active languages are tried on the same shown window, so the enabled states must follow
    // each switch.
    for (kit::Language active : {kit::Language::Portuguese, kit::Language::German}) {
        dispatcher.setActiveLanguage(active);
        for (kit::Language language : kit::AllLanguages)
            EXPECT_EQ(window->languageAction(language)->isEnabled(), language != active)
                << "active " << kit::languageIndex(active) << " language " << kit::languageIndex(language);
    }
}

TEST_F(LanguageActions, AnsweringNoChangesNothing)
{
    showWindow();
    // Only one answer is queued: the question is the only box this path may open.
    dialogs.answer(QMessageBox::No);
    window->languageAction(kit::Language::German)->trigger();
    ASSERT_EQ(dialogs.count(), 1);
    const kit::DialogRequest& question = dialogs.requests()[0];
    EXPECT_EQ(question.kind, kit::DialogKind::Question);
    EXPECT_EQ(question.caption, QStringLiteral("Confirmação"));
    EXPECT_EQ(question.text, QStringLiteral("Möchten Sie die Sprache auf Deutsch ändern?\n\n"
                                            "Das Programm wird neu gestartet."));
    EXPECT_EQ(question.defaultButton, QMessageBox::No);
    // No service was called, and both the language and the title stay Portuguese.
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(dispatcher.activeLanguage(), kit::Language::Portuguese);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Corvanta - O programa"));
}

TEST_F(LanguageActions, YesPreparesSwitchesRewritesInTheNewLanguageAndRestarts)
{
    showWindow();
    bool noticeBeforeRewrite = false;
    // A zero-interval timer fires whenever the event loop turns inside the triggered action, so it
    // catches a TfMSN notice shown as a top-level widget before "rewrite" is recorded.
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            noticeBeforeRewrite = noticeBeforeRewrite || (qobject_cast<ui::TfMSN*>(widget) &&
                                                          !calls.contains(QStringLiteral("rewrite")));
    });
    poll.start();
    dialogs.answer(QMessageBox::Yes);
    window->languageAction(kit::Language::German)->trigger();
    EXPECT_TRUE(noticeBeforeRewrite);
    EXPECT_TRUE(waitCursorDuringRewrite);
    EXPECT_EQ(calls, (QStringList{"prepare", "rewrite", "restart"}));
    // The data module is prepared while the old language is still active; the switch comes after.
    EXPECT_EQ(languageAtPrepare, kit::Language::Portuguese);
    EXPECT_EQ(dispatcher.activeLanguage(), kit::Language::German);
    // Index i holds entry 14 + i, so index 15 (13 + 3 - 1) is entry 29 and index 39 (13 + 27 - 1)
    // is entry 53; the test reads index 13 + r - 1 as rubric r.
    ASSERT_EQ(rewrittenNames.size(), 70);
    EXPECT_EQ(rewrittenNames.at(0), QStringLiteral("Lebensmittel"));
    EXPECT_EQ(rewrittenNames.at(13 + 3 - 1), QStringLiteral("Gastronomie"));
    EXPECT_EQ(rewrittenNames.at(13 + 27 - 1), QStringLiteral("Gas"));
    EXPECT_EQ(dialogs.count(), 1); // the question only: the rewrite went well
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The title and the navigation texts are checked only after pending events have run.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Corvanta - Das Programm"));
    EXPECT_EQ(window->navigationItem(NavItem::Movimentos)->text(), QStringLiteral("Kontobuchungen"));
    EXPECT_EQ(window->group(QStringLiteral("JvXPBarIdioma"))->caption(), QStringLiteral("Sprache"));
}

TEST_F(LanguageActions, AFailedRewriteIsReportedInTheNewLanguageAndTheRestartFollows)
{
    showWindow();
    // Any non-empty failure text makes the recorded rewrite report failure.
    rewriteFailure = QStringLiteral("disk I/O error");
    dialogs.answer(QMessageBox::Yes);
    window->languageAction(kit::Language::English)->trigger();
    // The warning is the second box, after the question, already in English, and carries the
    // failure text after its fixed line.
    ASSERT_EQ(dialogs.count(), 2);
    const kit::DialogRequest& warning = dialogs.requests()[1];
    EXPECT_EQ(warning.kind, kit::DialogKind::Warning);
    EXPECT_EQ(warning.caption, QStringLiteral("Attention"));
    EXPECT_EQ(warning.text, QStringLiteral("There are changes that have not been saved.\n\ndisk I/O error"));
    // The restart still follows the failed rewrite.
    EXPECT_EQ(calls, (QStringList{"prepare", "rewrite", "restart"}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(LanguageActions, ConfirmationTextsStayInTheLanguageOffered)
{
    // With Italian active, each confirmation is still written in the language it offers, the
    // French action shows its own name, and the message list entry follows Italian.
    dispatcher.setActiveLanguage(kit::Language::Italian);
    EXPECT_EQ(ui::MainMenuMessages::languageConfirmation(kit::Language::Portuguese),
              QStringLiteral("Quer mudar o idioma para Português?\n\nO programa será reiniciado.."));
    EXPECT_EQ(ui::MainMenuMessages::languageConfirmation(kit::Language::Spanish),
              QStringLiteral("¿Quieres cambiar el idioma al Español?\n\nEl programa se reiniciará."));
    EXPECT_EQ(window->languageAction(kit::Language::French)->text(), QStringLiteral("Français"));
    EXPECT_EQ(ui::MainMenuMessages::entry(ui::MainMenuMessages::Confirmacao), QStringLiteral("Conferma"));
}

TEST_F(LanguageActions, WindowFontFollowsTheLanguage)
{
    struct Case
    {
        kit::Language language;
        const char* family;
    };
    // Only English, French, Spanish and German use the condensed family; the point size is 9 for
    // all six.
    const Case cases[] = {
        {kit::Language::Portuguese, "Liberation Sans"},   {kit::Language::English, "DejaVu Sans Condensed"},
        {kit::Language::French, "DejaVu Sans Condensed"}, {kit::Language::Spanish, "DejaVu Sans Condensed"},
        {kit::Language::German, "DejaVu Sans Condensed"}, {kit::Language::Italian, "Liberation Sans"}};
    for (const Case& c : cases) {
        dispatcher.setActiveLanguage(c.language);
        EXPECT_EQ(window->font().family(), QString::fromLatin1(c.family)) << c.family;
        EXPECT_EQ(window->font().pointSize(), 9);
        // The styled navigation column gets it too; style sheets stop the usual propagation.
        const QFontInfo itemFont(window->navigationItem(NavItem::Graficos)->font());
        EXPECT_EQ(itemFont.family(), QString::fromLatin1(c.family)) << c.family;
    }
}

// A new instance reads its language before its first showing and opens in it.
TEST(MainMenuStart, OpensInTheLanguageReadAtStart)
{
    const std::pair<kit::Language, const char*> cases[] = {
        {kit::Language::English, "Corvanta - The program"},
        {kit::Language::German, "Corvanta - Das Programm"},
        {kit::Language::Italian, "Corvanta - Il programma"}};
    for (const auto& [language, title] : cases) {
        // Each case builds a fresh dispatcher and a window with empty services; the language is
        // set after construction but before the first showing, and the title must reflect it.
        kit::LanguageDispatcher dispatcher;
        ui::TfMainMenu window(dispatcher, {});
        dispatcher.setActiveLanguage(language);
        window.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8(title));
        EXPECT_FALSE(window.languageAction(language)->isEnabled());
        EXPECT_TRUE(window.languageAction(kit::Language::Portuguese)->isEnabled());
    }
}

TEST_F(LanguageActions, AnUnsavedMovementIsNotDroppedByTheRestartWithoutAsking)
{
    struct Case
    {
        QMessageBox::StandardButton closeAnswer;
        bool changes;
    };
    // First case: the close question answered No keeps the program and the language; second case:
    // Yes lets the restart run in English.
    for (const Case& c : {Case{QMessageBox::No, false}, Case{QMessageBox::Yes, true}}) {
        showWindow();
        // The same window serves both cases, so the recorder and the calls are cleared each time.
        dialogs.clear();
        calls.clear();
        // With an edit pending, the window asks the close question after the language question,
        // which is why two answers are queued.
        pendingEdit = true;
        dialogs.answer(QMessageBox::Yes);
        dialogs.answer(c.closeAnswer);
        window->languageAction(kit::Language::English)->trigger();
        ASSERT_GE(dialogs.count(), 2);
        EXPECT_EQ(dialogs.requests()[1].text, QStringLiteral("Há alterações que não foram guardadas.\n\n"
                                                             "Quer mesmo fechar o programa?"));
        EXPECT_EQ(calls.contains(QStringLiteral("restart")), c.changes);
        EXPECT_EQ(dispatcher.activeLanguage() == kit::Language::English, c.changes);
    }
}
