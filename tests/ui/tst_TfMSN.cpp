/*
 * Checks the sliding TfMSN notice that ShowSlideNotice shows, holds for a set pause and takes
 * away. The call blocks while the notice is up, so the tests watch it through timers that fire in
 * the event loop it runs. setPause shortens the pause for a test and is set back to 5000
 * afterwards. The tests check what gets through during the pause, where the notice comes to rest,
 * its size and texts in every language, and that focus and the movements page come back once it
 * has gone.
 */
#include "MainMenuFixture.h"
#include "support/TestPage.h"
#include "ui/widgets/TfMSN.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <climits>

namespace {

ui::TfMSN* liveNotice()
{
    // The first top-level TfMSN found is returned; nullptr means no notice exists at that moment.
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
        // A zero interval fires on every pass of whatever event loop is running, so the watch
        // samples the notice between its steps inside ShowSlideNotice. The smallest y seen is the
        // highest point it rose to.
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

// A window that counts its repaints, with a text box and a button for the user.
class UserWindow : public QWidget
{
public:
    UserWindow()
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(edit);
        layout->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        resize(300, 120);
    }
    QLineEdit* edit = new QLineEdit(this);
    QPushButton* button = new QPushButton(QStringLiteral("OK"), this);
    int paints = 0;
    int clicks = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        QWidget::paintEvent(event);
    }
};

bool noticeResting()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const ui::TfMSN* notice = liveNotice();
    // The notice is taken as resting once its top is at or above the point where it stands fully
    // in view, 4 pixels above the screen's bottom edge. On a 1080-pixel screen with a 91-pixel
    // client height, that is y ≤ 1080 − 91 − 4 = 985.
    return notice && notice->y() <= screen.bottom() + 1 - ui::TfMSN::ClientHeight - 4;
}

} // namespace

// During its pause the notice lets the window system through, so that windows repaint and the
// desktop does not take the program for hung, while the user's keys, clicks and close requests
// are not acted on.
TEST(TfMSN, ThePauseServesTheWindowSystemButNoUserInput)
{
    UserWindow window;
    window.show();
    QCoreApplication::processEvents();
    ui::TfMSN::setPause(600);
    struct
    {
        bool inputSent = false;
        int paintsBefore = 0;
        int ticksInPause = 0;
        bool closeRefused = false;
    } seen;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Ticks before the notice has risen are ignored, so the input is sent only once it is up.
        if (!noticeResting())
            return;
        ++seen.ticksInPause;
        if (seen.inputSent)
            return;
        // The input is sent once. Later ticks only count that timers keep running.
        seen.inputSent = true;
        seen.paintsBefore = window.paints;
        window.update();
        QTest::keyClicks(window.edit, QStringLiteral("abc"));
        QTest::mouseClick(window.button, Qt::LeftButton);
        QTest::keyClick(window.button, Qt::Key_Space);
        // QWindow::close returns false when the close is refused, the same answer a click on the
        // title bar's close button would get.
        seen.closeRefused = !window.windowHandle()->close(); // as the title bar's close button asks
    });
    poll.start();
    // This call returns only after the notice has gone, so the repaints are counted after it.
    ui::TfMSN::ShowSlideNotice(&window);
    const int paintsDuringNotice = window.paints - seen.paintsBefore;
    poll.stop();
    QCoreApplication::processEvents();
    ui::TfMSN::setPause(5000);

    ASSERT_TRUE(seen.inputSent) << "no timer ran during the pause";
    EXPECT_GE(seen.ticksInPause, 3) << "a 20 ms timer kept ticking through the pause";
    EXPECT_GT(paintsDuringNotice, 0) << "a window asked to repaint during the pause was repainted";
    EXPECT_EQ(window.edit->text().toStdString(), "");
    EXPECT_EQ(window.clicks, 0);
    EXPECT_TRUE(seen.closeRefused);
    EXPECT_TRUE(window.isVisible());
    // Typing again after the notice shows the edit takes input, so its empty text above means the
    // keys were dropped and not that the edit could not take them.
    window.edit->setFocus();
    QTest::keyClicks(window.edit, QStringLiteral("abc"));
    EXPECT_EQ(window.edit->text().toStdString(), "abc") << "input is acted on again once the notice has gone";
}

// The notice never keeps the keyboard: once it has gone, keys go to the main window again.
TEST_F(MainMenuFixture, AfterTheNoticeTheKeysGoToTheMainWindow)
{
    auto* page = new TestPage;
    auto* edit = new QLineEdit(page);
    window->setPage(ui::Page::Movements, page);
    showWindow();
    window->activateWindow();
    QCoreApplication::processEvents();
    // The main window must hold focus before the click, or the check afterwards would prove
    // nothing.
    ASSERT_EQ(QGuiApplication::focusWindow(), window->windowHandle());

    window->JvXPBarContaCorrenteItems0Click();
    QCoreApplication::processEvents();

    EXPECT_EQ(QGuiApplication::focusWindow(), window->windowHandle());
    EXPECT_EQ(QApplication::activeWindow(), window.get());
    edit->setFocus();
    // Keys are sent to whatever window has focus, so "12" arriving shows focus really went back to
    // the main window.
    QTest::keyClick(QGuiApplication::focusWindow(), '1');
    QTest::keyClick(QGuiApplication::focusWindow(), '2');
    EXPECT_EQ(edit->text().toStdString(), "12");
}

TEST(TfMSN, BlocksForItsPauseThenGoesAway)
{
    ui::TfMSN::setPause(300);
    NoticeWatch watch;
    QElapsedTimer clock;
    clock.start();
    ui::TfMSN::ShowSlideNotice(nullptr);
    const qint64 elapsed = clock.elapsed();
    ui::TfMSN::setPause(5000);

    // The bound is the 300 ms pause plus two moves, each taken as 2 × ClientHeight + 9 steps of at
    // least 1 ms. A ClientHeight of 91 would give 300 + 2 × 191 = 682 ms.
    EXPECT_GE(elapsed, 300 + 2 * (2 * ui::TfMSN::ClientHeight + 9)); // the pause plus 1 ms per step
    EXPECT_TRUE(watch.seen);
    EXPECT_TRUE(watch.visible);
    EXPECT_EQ(watch.size, QSize(352, 91));
    EXPECT_EQ(watch.title, QStringLiteral("Informação"));
    EXPECT_EQ(watch.firstLabel, QStringLiteral("A visualização pode ser demorada."));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The highest top must fall within one pixel of the resting point: fully risen, and not past
    // it.
    EXPECT_LE(watch.highestTop, screen.bottom() + 1 - 91 - 4); // it rose fully into view
    EXPECT_GE(watch.highestTop, screen.bottom() + 1 - 91 - 5);
    // A further pass of the event loop is needed before the gone notice disappears from the
    // top-level widgets.
    QCoreApplication::processEvents();
    EXPECT_EQ(liveNotice(), nullptr);
}

TEST_F(MainMenuFixture, MovementsPageComesOnlyAfterTheNoticeHasGone)
{
    bool noticeSeen = false;
    bool noticeGoneAtShow = false;
    QTimer poll;
    poll.setInterval(0);
    // The page's callback sets noticeGoneAtShow only if the poll saw a notice earlier and none
    // exists when the page runs it.
    QObject::connect(&poll, &QTimer::timeout, [&] { noticeSeen = noticeSeen || liveNotice(); });
    window->setPage(ui::Page::Movements,
                    new TestPage([&] { noticeGoneAtShow = noticeSeen && !liveNotice(); }));
    showWindow();
    poll.start();
    window->JvXPBarContaCorrenteItems0Click();
    EXPECT_TRUE(noticeGoneAtShow);
    // After the movements page opens, the updates item and every language action are expected to
    // be disabled.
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
        // A notice is built per language, because it takes its texts when created.
        ui::TfMSN notice;
        // The notice is shown and events run so the layout gives each label its real width before
        // the text is measured.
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
