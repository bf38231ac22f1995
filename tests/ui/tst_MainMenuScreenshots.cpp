#include "MainMenuFixture.h"
#include "shell/widgets/VisualStyle.h"
#include "ui/widgets/TfMSN.h"

#include <QDir>
#include <QStyle>

// Not a check: renders the main window with each page in each language, and the notice, to
// build/screenshots/ so that anyone can look at them. They are drawn with the program's own
// style, as the user sees them: a style sheet's look wins over what a widget sets itself.
TEST_F(MainMenuFixture, RenderEveryPageInEveryLanguage)
{
    const QString styleSheet = qApp->styleSheet();
    const QString style = qApp->style()->name();
    ASSERT_TRUE(shell::VisualStyle::apply(QString::fromLatin1(shell::VisualStyle::TabletLight)));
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
        // While a page walks the account the column is disabled.
        window->setPageBusy(true);
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->grab().save(QStringLiteral("%1/%2_busy.png").arg(folder, code)));
        window->setPageBusy(false);
        ui::TfMSN notice;
        EXPECT_TRUE(notice.grab().save(QStringLiteral("%1/%2_notice.png").arg(folder, code)));
    }
    dispatcher.setActiveLanguage(kit::Language::Portuguese);
    qApp->setStyleSheet(styleSheet);
    QApplication::setStyle(style);
}
