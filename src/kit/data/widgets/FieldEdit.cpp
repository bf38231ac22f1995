#include "kit/data/widgets/FieldEdit.h"

#include "kit/app/widgets/Dialogs.h"
#include "kit/data/DataSet.h"
#include "kit/data/DisplayFormat.h"
#include "kit/data/widgets/FieldBinding.h"
#include "kit/money/Currency.h"

#include <QKeyEvent>

namespace kit {

FieldEdit::FieldEdit(QWidget* parent) : QLineEdit(parent), m_binding(new FieldBinding(this))
{
    connect(m_binding, &FieldBinding::refreshNeeded, this, &FieldEdit::showValue);
    connect(this, &QLineEdit::textEdited, this, &FieldEdit::onTextEdited);
    connect(this, &QLineEdit::editingFinished, this, &FieldEdit::onEditingFinished);
}

void FieldEdit::bind(DataSet* dataSet, const QString& field)
{
    m_binding->bind(dataSet, field);
}
DataSet* FieldEdit::dataSet() const
{
    return m_binding->dataSet();
}
QString FieldEdit::field() const
{
    return m_binding->field();
}

void FieldEdit::showValue()
{
    m_unwritten = false;
    if (!m_binding->isBound()) {
        setText(QString());
        return;
    }
    const DataSet& set = *m_binding->dataSet();
    const auto type = set.fieldType(field());
    const QVariant value = m_binding->value();
    // setMaxLength resets the text and its cursor, so only when the size really changes.
    const int size =
        type == DataSet::FieldType::Text && set.fieldSize(field()) > 0 ? set.fieldSize(field()) : 32767;
    if (size != maxLength())
        setMaxLength(size);
    const QString shown = type == DataSet::FieldType::Currency
                              ? (value.isNull() ? QString() : value.value<Currency>().toEditString(locale()))
                              : DisplayFormat::text(value, type);
    // Setting the same text again would move the cursor away from where the user types.
    if (shown != text())
        setText(shown);
}

namespace {

// Keys that change the text; copying, moving and Enter/Tab/Escape leave the row as it is.
bool changesText(const QKeyEvent* event)
{
    const QString text = event->text();
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    return (!shortcut && !text.isEmpty() && text.at(0).isPrint()) || event->key() == Qt::Key_Backspace ||
           event->key() == Qt::Key_Delete || event->matches(QKeySequence::Paste) ||
           event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Undo);
}

} // namespace

// A refused edit (guard or read-only data set) must not let the keystroke change the text.
void FieldEdit::keyPressEvent(QKeyEvent* event)
{
    if (!isReadOnly() && changesText(event) && !m_binding->beginChange())
        return;
    QLineEdit::keyPressEvent(event);
}

// An amount is read in the user's regional format first, so "1.000" in German is a thousand;
// text that reads as no amount goes to the field as typed, which refuses it with its message.
QVariant FieldEdit::typedValue(const QString& text) const
{
    const DataSet* set = m_binding->isBound() ? m_binding->dataSet() : nullptr;
    if (!set || set->fieldType(field()) != DataSet::FieldType::Currency)
        return text;
    if (const auto amount = ReadTypedAmount(text.trimmed(), locale()))
        return QVariant::fromValue(*amount);
    return text;
}

void FieldEdit::onTextEdited(const QString& text)
{
    QString error;
    m_unwritten = !m_binding->tryWrite(typedValue(text), &error) && !error.isEmpty();
}

void FieldEdit::onEditingFinished()
{
    if (m_unwritten && m_binding->write(typedValue(text())))
        m_unwritten = false;
}

} // namespace kit
