#pragma once

#include <QDate>
#include <QLineEdit>
#include <optional>

class QCalendarWidget;

namespace stats {

// A date entry box with a drop-down calendar. It shows and reads day/month/four-digit year; what
// the user types stays as typed, so the page can tell an empty box and a text that is no date.
class DateBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);

    void setDate(const QDate& date);
    std::optional<QDate> date() const; // nothing when the text is no date
    bool isBlank() const;

    // Opens the calendar under the box on the box's date (today when it holds none).
    void showCalendar();
    QCalendarWidget* calendar();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void chooseFromCalendar(const QDate& date);

    QCalendarWidget* m_calendar = nullptr;
};

} // namespace stats
