#include "support/TestPage.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QWidget* filled(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    return widget;
}

} // namespace

// A question asked from a page's first showing waits over the page itself, not over what the
// area showed before: while the question's own event loop runs, the window holds the new page.
TEST(Page, FirstShowingThatWaitsHasThePagePainted)
{
    QWidget window;
    window.resize(300, 200);
    filled(new QWidget(&window), Qt::red)->setGeometry(window.rect());
    window.show();
    QCoreApplication::processEvents();

    QColor seen;
    auto* page = new TestPage([&] {
        QEventLoop question; // what a modal box runs while it waits for the user
        QTimer::singleShot(100, &question, &QEventLoop::quit);
        question.exec();
        seen = QGuiApplication::primaryScreen()->grabWindow(window.winId()).toImage().pixelColor(150, 100);
    });
    page->setParent(&window);
    filled(page, Qt::white)->setGeometry(window.rect());
    page->raise();
    page->show();
    EXPECT_EQ(seen.name(), QStringLiteral("#ffffff")) << "the area shows what was there before the page";
}
