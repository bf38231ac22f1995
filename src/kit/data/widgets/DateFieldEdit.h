#pragma once

#include <QDateEdit>

namespace kit {

class DataSet;
class FieldBinding;

// A date editor with a calendar drop-down bound to a date field. An empty date shows an empty
// box; changing the date keeps the time of day the value had.
class DateFieldEdit : public QDateEdit
{
    Q_OBJECT
public:
    explicit DateFieldEdit(QWidget* parent = nullptr);

    void bind(DataSet* dataSet, const QString& field);
    DataSet* dataSet() const;
    QString field() const;
    bool isEmpty() const;

private:
    void showValue();
    void onDateChanged(const QDate& date);

    FieldBinding* m_binding;
    bool m_showing = false;
};

} // namespace kit
