/*
 * A QDateEdit bound through FieldBinding, in which the minimum date NoDate stands for a null value
 * and is shown as blank special text. showValue copies the field into the editor while m_showing
 * is set, so the dateChanged this causes is not written back. onDateChanged writes the user's
 * date, keeps the time of day of a date-time value, and redraws from the field when the write is
 * refused.
 */
#include "kit/data/widgets/DateFieldEdit.h"

#include "kit/data/DataSet.h"
#include "kit/data/DisplayFormat.h"
#include "kit/data/widgets/FieldBinding.h"

#include <QDateTime>

namespace kit {

namespace {

// The value before any real date stands for "no date": QDateEdit shows its special text there.
const QDate NoDate(1752, 9, 14);

} // namespace

DateFieldEdit::DateFieldEdit(QWidget* parent) : QDateEdit(parent), m_binding(new FieldBinding(this))
{
    setCalendarPopup(true);
    // QDateEdit shows its special value text only at the minimum date, so NoDate must be that
    // minimum for "no date" to appear blank.
    setMinimumDate(NoDate);
    setSpecialValueText(QStringLiteral(" "));
    setDisplayFormat(DisplayFormat::shortDateFormat());
    // The editor starts empty until a binding supplies a value.
    setDate(NoDate);
    connect(m_binding, &FieldBinding::refreshNeeded, this, &DateFieldEdit::showValue);
    connect(this, &QDateEdit::dateChanged, this, &DateFieldEdit::onDateChanged);
}

void DateFieldEdit::bind(DataSet* dataSet, const QString& field)
{
    m_binding->bind(dataSet, field);
}
DataSet* DateFieldEdit::dataSet() const
{
    return m_binding->dataSet();
}
QString DateFieldEdit::field() const
{
    return m_binding->field();
}
bool DateFieldEdit::isEmpty() const
{
    return date() == NoDate;
}

void DateFieldEdit::showValue()
{
    m_showing = true;
    const QVariant value = m_binding->value();
    if (value.isNull())
        setDate(NoDate);
    else if (value.typeId() == QMetaType::QDateTime)
        setDate(value.toDateTime().date());
    else
        setDate(value.toDate());
    m_showing = false;
}

void DateFieldEdit::onDateChanged(const QDate& date)
{
    if (m_showing)
        return;
    const QVariant old = m_binding->value();
    QVariant value;
    // For an old date-time value at 14:30, choosing another day writes that day at 14:30; a plain
    // date value is written as a date. NoDate leaves value invalid, which clears the field.
    if (date != NoDate)
        value = old.typeId() == QMetaType::QDateTime ? QVariant(QDateTime(date, old.toDateTime().time()))
                                                     : QVariant(date);
    // A refused write redraws from the field, which undoes the user's choice in the editor.
    if (!m_binding->write(value))
        showValue();
}

} // namespace kit
