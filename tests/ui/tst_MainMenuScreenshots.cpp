#include "MainMenuFixture.h"
#include "ui/widgets/TfMSN.h"

#include <QDir>

// Not a check: renders the main window with each page in each language, and the notice, to
// build/screenshots/ so that anyone can look at them.
TEST_F(MainMenuFixture, RenderEveryPageInEveryLanguage)
{
    const QString folder = QStringLiteral(CORVANTA_BINARY_DIR "/screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::pair<void (ui::TfMainMenu::*)(), const char*> pages[] = {
        {&ui::TfMainMenu::JvXPBarIntroducaoItems0Click, "introducao"},
        {&ui::TfMainMenu::JvXPBarContaCorrenteItems0Click, "movements"},
        {&ui::TfMainMenu::JvXPBarContaCorrenteItems1Click, "estatisticageral"},
        {&ui::TfMainMenu::JvXPBarContaCorrenteItems2Click, "estatisticadetalhada"},
        {&ui::TfMainMenu::JvXPBarContaCorrenteItems3Click, "graficos"},
        {&ui::TfMainMenu::JvXPBarContaCorrenteItems4Click, "relatorios"},
        {&ui::TfMainMenu::JvXPBarInformacaoItems0Click, "about"},
    };
    showWindow();
    for (kit::Language language : kit::AllLanguages) {
        dispatcher.setActiveLanguage(language);
        QCoreApplication::processEvents();
        const QString code = kit::LanguageDispatcher::code(language);
        for (const auto& [handler, name] : pages) {
            (window.get()->*handler)();
            QCoreApplication::processEvents();
            const QString file = QStringLiteral("%1/%2_%3.png").arg(folder, code, QLatin1String(name));
            EXPECT_TRUE(window->grab().save(file)) << file.toStdString();
        }
        ui::TfMSN notice;
        EXPECT_TRUE(notice.grab().save(QStringLiteral("%1/%2_notice.png").arg(folder, code)));
    }
    dispatcher.setActiveLanguage(kit::Language::Portuguese);
}
