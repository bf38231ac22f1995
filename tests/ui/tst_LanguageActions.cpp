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
        dispatcher.setActiveLanguage(kit::LanguageDispatcher::Portuguese);
        MainMenuFixture::TearDown();
    }
};

} // namespace

TEST_F(LanguageActions, OnTheIntroductionPageEveryLanguageButTheActiveOneIsOffered)
{
    showWindow();
    for (int active : {1, 5}) {
        dispatcher.setActiveLanguage(active);
        for (int language = 1; language <= 6; ++language)
            EXPECT_EQ(window->languageAction(language)->isEnabled(), language != active)
                << "active " << active << " language " << language;
    }
}

TEST_F(LanguageActions, AnsweringNoChangesNothing)
{
    showWindow();
    dialogs.answer(QMessageBox::No);
    window->languageAction(kit::LanguageDispatcher::German)->trigger();
    ASSERT_EQ(dialogs.count(), 1);
    const kit::DialogRequest& question = dialogs.requests()[0];
    EXPECT_EQ(question.kind, kit::DialogKind::Question);
    EXPECT_EQ(question.caption, QStringLiteral("Confirmação"));
    EXPECT_EQ(question.text, QStringLiteral("Möchten Sie die Sprache auf Deutsch ändern?\n\n"
                                            "Das Programm wird neu gestartet."));
    EXPECT_EQ(question.defaultButton, QMessageBox::No);
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(dispatcher.activeLanguage(), kit::LanguageDispatcher::Portuguese);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Corvanta - O programa"));
}

TEST_F(LanguageActions, YesPreparesSwitchesRewritesInTheNewLanguageAndRestarts)
{
    showWindow();
    bool noticeBeforeRewrite = false;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            noticeBeforeRewrite = noticeBeforeRewrite || (qobject_cast<ui::TfMSN*>(widget) &&
                                                          !calls.contains(QStringLiteral("rewrite")));
    });
    poll.start();
    dialogs.answer(QMessageBox::Yes);
    window->languageAction(kit::LanguageDispatcher::German)->trigger();
    EXPECT_TRUE(noticeBeforeRewrite);
    EXPECT_TRUE(waitCursorDuringRewrite);
    EXPECT_EQ(calls, (QStringList{"prepare", "rewrite", "restart"}));
    EXPECT_EQ(languageAtPrepare, kit::LanguageDispatcher::Portuguese);
    EXPECT_EQ(dispatcher.activeLanguage(), kit::LanguageDispatcher::German);
    ASSERT_EQ(rewrittenNames.size(), 70);
    EXPECT_EQ(rewrittenNames.at(0), QStringLiteral("Lebensmittel"));
    EXPECT_EQ(rewrittenNames.at(13 + 3 - 1), QStringLiteral("Gastronomie"));
    EXPECT_EQ(rewrittenNames.at(13 + 27 - 1), QStringLiteral("Gas"));
    EXPECT_EQ(dialogs.count(), 1); // the question only: the rewrite went well
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Corvanta - Das Programm"));
    EXPECT_EQ(window->navigationItem(NavItem::Movimentos)->text(), QStringLiteral("Kontobuchungen"));
    EXPECT_EQ(window->group(QStringLiteral("JvXPBarIdioma"))->caption(), QStringLiteral("Sprache"));
}

TEST_F(LanguageActions, AFailedRewriteIsReportedInTheNewLanguageAndTheRestartFollows)
{
    showWindow();
    rewriteFailure = QStringLiteral("disk I/O error");
    dialogs.answer(QMessageBox::Yes);
    window->languageAction(kit::LanguageDispatcher::English)->trigger();
    ASSERT_EQ(dialogs.count(), 2);
    const kit::DialogRequest& warning = dialogs.requests()[1];
    EXPECT_EQ(warning.kind, kit::DialogKind::Warning);
    EXPECT_EQ(warning.caption, QStringLiteral("Attention"));
    EXPECT_EQ(warning.text, QStringLiteral("There are changes that have not been saved.\n\ndisk I/O error"));
    EXPECT_EQ(calls, (QStringList{"prepare", "rewrite", "restart"}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(LanguageActions, ConfirmationTextsStayInTheLanguageOffered)
{
    dispatcher.setActiveLanguage(kit::LanguageDispatcher::Italian);
    EXPECT_EQ(ui::MainMenuMessages::languageConfirmation(1),
              QStringLiteral("Quer mudar o idioma para Português?\n\nO programa será reiniciado.."));
    EXPECT_EQ(ui::MainMenuMessages::languageConfirmation(4),
              QStringLiteral("¿Quieres cambiar el idioma al Español?\n\nEl programa se reiniciará."));
    EXPECT_EQ(window->languageAction(3)->text(), QStringLiteral("Français"));
    EXPECT_EQ(ui::MainMenuMessages::entry(ui::MainMenuMessages::Confirmacao), QStringLiteral("Conferma"));
}

TEST_F(LanguageActions, WindowFontFollowsTheLanguage)
{
    struct Case
    {
        int language;
        const char* family;
    };
    const Case cases[] = {{1, "Liberation Sans"},       {2, "DejaVu Sans Condensed"},
                          {3, "DejaVu Sans Condensed"}, {4, "DejaVu Sans Condensed"},
                          {5, "DejaVu Sans Condensed"}, {6, "Liberation Sans"}};
    for (const Case& c : cases) {
        dispatcher.setActiveLanguage(c.language);
        EXPECT_EQ(window->font().family(), QString::fromLatin1(c.family)) << c.language;
        EXPECT_EQ(window->font().pointSize(), 9);
        // The styled navigation column gets it too; style sheets stop the usual propagation.
        const QFontInfo itemFont(window->navigationItem(NavItem::Graficos)->font());
        EXPECT_EQ(itemFont.family(), QString::fromLatin1(c.family)) << c.language;
    }
}

// A new instance reads its language before its first showing and opens in it.
TEST(MainMenuStart, OpensInTheLanguageReadAtStart)
{
    const std::pair<int, const char*> cases[] = {
        {kit::LanguageDispatcher::English, "Corvanta - The program"},
        {kit::LanguageDispatcher::German, "Corvanta - Das Programm"},
        {kit::LanguageDispatcher::Italian, "Corvanta - Il programma"}};
    for (const auto& [language, title] : cases) {
        kit::LanguageDispatcher dispatcher;
        ui::TfMainMenu window(dispatcher, {});
        dispatcher.setActiveLanguage(language);
        window.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8(title));
        EXPECT_FALSE(window.languageAction(language)->isEnabled());
        EXPECT_TRUE(window.languageAction(kit::LanguageDispatcher::Portuguese)->isEnabled());
    }
}

TEST_F(LanguageActions, AnUnsavedMovementIsNotDroppedByTheRestartWithoutAsking)
{
    struct Case
    {
        QMessageBox::StandardButton closeAnswer;
        bool changes;
    };
    for (const Case& c : {Case{QMessageBox::No, false}, Case{QMessageBox::Yes, true}}) {
        showWindow();
        dialogs.clear();
        calls.clear();
        pendingEdit = true;
        dialogs.answer(QMessageBox::Yes);
        dialogs.answer(c.closeAnswer);
        window->languageAction(kit::LanguageDispatcher::English)->trigger();
        ASSERT_GE(dialogs.count(), 2);
        EXPECT_EQ(dialogs.requests()[1].text, QStringLiteral("Há alterações que não foram guardadas.\n\n"
                                                             "Quer mesmo fechar o programa?"));
        EXPECT_EQ(calls.contains(QStringLiteral("restart")), c.changes);
        EXPECT_EQ(dispatcher.activeLanguage() == kit::LanguageDispatcher::English, c.changes);
    }
}
