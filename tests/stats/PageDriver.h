#pragma once

#include "stats/StatsFixture.h"
#include "stats/widgets/YearChoice.h"
#include "support/DialogRecorder.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

// Drives one statistics page over a StatsFixture as a user does: shown at the size of the main
// window's page area, buttons clicked, years chosen with the mouse, message boxes answered.
template <typename Page> struct PageDriver
{
    StatsFixture f;
    std::unique_ptr<DialogRecorder> boxes = std::make_unique<DialogRecorder>();
    std::unique_ptr<Page> page;

    explicit PageDriver(std::optional<kit::Language> catalogue = std::nullopt) : f(catalogue) {}

    Page& open()
    {
        if (!page)
            page = std::make_unique<Page>(f.module());
        page->resize(806, 700);
        page->show();
        QApplication::setActiveWindow(page.get());
        return *page;
    }
    template <typename T = QWidget> T* child(const char* name) const
    {
        T* found = page->template findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString text(const char* label) const { return child<QLabel>(label)->text(); }
    void click(const char* button) { QTest::mouseClick(child<QToolButton>(button), Qt::LeftButton); }
    stats::YearChoice* years() const { return child<stats::YearChoice>("JvRadioGroupAno"); }
    void chooseYear(int year)
    {
        QRadioButton* option = years()->option(year);
        ASSERT_NE(option, nullptr) << year;
        QTest::mouseClick(option, Qt::LeftButton);
    }
    QString lastBox() const { return boxes->count() ? boxes->requests().back().text : QString(); }
};

// Types `text` into `widget` key by key; characters beyond ASCII come as the text of a key event,
// as a keyboard layout that has them sends them.
inline void typeText(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Pixels drawn in a strong red, as a negative amount is.
inline int redPixels(QWidget* widget)
{
    const QImage image = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            count += colour.red() > 180 && colour.green() < 90 && colour.blue() < 90;
        }
    return count;
}
