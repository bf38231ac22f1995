#include "MainMenuFixture.h"
#include "support/TestPage.h"
#include "ui/widgets/TfMSN.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <climits>

namespace {

ui::TfMSN* liveNotice()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* notice = qobject_cast<ui::TfMSN*>(widget))
            return notice;
    return nullptr;
}

// Follows the notice while the events between its steps are handled.
struct NoticeWatch
{
    NoticeWatch()
    {
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (ui::TfMSN* notice = liveNotice()) {
                seen = true;
                visible = visible || notice->isVisible();
                highestTop = std::min(highestTop, notice->y());
                size = notice->size();
                title = notice->windowTitle();
                firstLabel = notice->findChild<QLabel*>(QStringLiteral("LMDlbl1"))->text();
            }
        });
        timer.start();
    }
    QTimer timer;
    bool seen = false;
    bool visible = false;
    int highestTop = INT_MAX;
    QSize size;
    QString title;
    QString firstLabel;
};

} // namespace

TEST(TfMSN, BlocksForItsPauseThenGoesAway)
{
    ui::TfMSN::setPause(300);
    NoticeWatch watch;
    QElapsedTimer clock;
    clock.start();
    ui::TfMSN::ShowSlideNotice(nullptr);
    const qint64 elapsed = clock.elapsed();
    ui::TfMSN::setPause(5000);

    EXPECT_GE(elapsed, 300 + 2 * (2 * ui::TfMSN::ClientHeight + 9)); // the pause plus 1 ms per step
    EXPECT_TRUE(watch.seen);
    EXPECT_TRUE(watch.visible);
    EXPECT_EQ(watch.size, QSize(352, 91));
    EXPECT_EQ(watch.title, QStringLiteral("Informação"));
    EXPECT_EQ(watch.firstLabel, QStringLiteral("A visualização pode ser demorada."));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_LE(watch.highestTop, screen.bottom() + 1 - 91 - 4); // it rose fully into view
    EXPECT_GE(watch.highestTop, screen.bottom() + 1 - 91 - 5);
    QCoreApplication::processEvents();
    EXPECT_EQ(liveNotice(), nullptr);
}

TEST_F(MainMenuFixture, MovementsPageComesOnlyAfterTheNoticeHasGone)
{
    bool noticeSeen = false;
    bool noticeGoneAtShow = false;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] { noticeSeen = noticeSeen || liveNotice(); });
    window->setPage(ui::Page::Movements,
                    new TestPage([&] { noticeGoneAtShow = noticeSeen && !liveNotice(); }));
    showWindow();
    poll.start();
    window->JvXPBarContaCorrenteItems0Click();
    EXPECT_TRUE(noticeGoneAtShow);
    EXPECT_FALSE(window->navigationItem(ui::NavItem::Actualizacoes)->isEnabled());
    for (kit::Language language : kit::AllLanguages)
        EXPECT_FALSE(window->languageAction(language)->isEnabled());
}

TEST(TfMSN, TakesTheActiveLanguageWhenCreated)
{
    kit::LanguageDispatcher dispatcher;
    dispatcher.setActiveLanguage(kit::Language::English);
    ui::TfMSN notice;
    EXPECT_EQ(notice.windowTitle(), QStringLiteral("Information"));
    EXPECT_EQ(notice.findChild<QLabel*>(QStringLiteral("LMDlbl3"))->text(),
              QStringLiteral("If necessary, click the \"See all\" button"));
    dispatcher.setActiveLanguage(kit::Language::Portuguese);
}

TEST(TfMSN, EveryLineFitsTheNoticeInEveryLanguage)
{
    kit::LanguageDispatcher dispatcher;
    for (kit::Language language : kit::AllLanguages) {
        dispatcher.setActiveLanguage(language);
        ui::TfMSN notice;
        notice.show();
        QCoreApplication::processEvents();
        for (int i = 1; i <= 4; ++i) {
            auto* line = notice.findChild<QLabel*>(QStringLiteral("LMDlbl%1").arg(i));
            EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), line->contentsRect().width())
                << kit::languageIndex(language) << " " << line->text().toStdString();
        }
    }
    dispatcher.setActiveLanguage(kit::Language::Portuguese);
}
