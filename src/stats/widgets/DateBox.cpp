/*
 * Gives a line edit a trailing calendar button and an Alt+Down shortcut that pop up a calendar,
 * which is created on first use. A date picked there by click or activation hides the calendar, is
 * written as the box's text and returns focus to the box. Reading the date and checking for blank
 * both go through FieldDate on the raw text.
 */
#include "stats/widgets/DateBox.h"

#include "stats/FieldDate.h"
#include "stats/widgets/StatsIcons.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>

namespace stats {

DateBox::DateBox(QWidget* parent) : QLineEdit(parent)
{
    QAction* drop = addAction(StatsIcons::calendar(), QLineEdit::TrailingPosition);
    drop->setObjectName(QStringLiteral("DropDownCalendar"));
    connect(drop, &QAction::triggered, this, &DateBox::showCalendar);
    // Room for "28/12/2028" and the calendar button.
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("28/12/20288")) + 36);
}

void DateBox::setDate(const QDate& date)
{
    setText(FieldDate::write(date));
}

std::optional<QDate> DateBox::date() const
{
    return FieldDate::read(text());
}

bool DateBox::isBlank() const
{
    return FieldDate::isBlank(text());
}

// Made on first use: a calendar costs more to make than the rest of a page.
QCalendarWidget* DateBox::calendar()
{
    if (!m_calendar) {
        m_calendar = new QCalendarWidget(this);
        m_calendar->setWindowFlags(Qt::Popup);
        m_calendar->setGridVisible(true);
        m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        connect(m_calendar, &QCalendarWidget::clicked, this, &DateBox::chooseFromCalendar);
        connect(m_calendar, &QCalendarWidget::activated, this, &DateBox::chooseFromCalendar);
    }
    return m_calendar;
}

void DateBox::showCalendar()
{
    // Creates the calendar if it does not exist yet, before its members are used.
    calendar();
    m_calendar->setSelectedDate(date().value_or(QDate::currentDate()));
    m_calendar->adjustSize();
    // Placed just below the box's lower edge, in screen coordinates because the calendar is a
    // popup window.
    m_calendar->move(mapToGlobal(QPoint(0, height())));
    m_calendar->show();
    m_calendar->setFocus();
}

// Alt+Down opens the calendar, as it does on a combo box.
void DateBox::keyPressEvent(QKeyEvent* event)
{
    // Any other key, including a plain Down, goes to the line edit.
    if (event->key() == Qt::Key_Down && event->modifiers() & Qt::AltModifier) {
        showCalendar();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DateBox::chooseFromCalendar(const QDate& date)
{
    // Reached only from the calendar's signals, so m_calendar exists here.
    m_calendar->hide();
    setDate(date);
    setFocus();
}

} // namespace stats
