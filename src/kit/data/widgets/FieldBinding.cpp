/*
 * Connects one editor widget to one field of a DataSet. bind subscribes to the data set's row,
 * state and reload signals and re-emits each as refreshNeeded; the editor answers by reading
 * value(). Before any write, beginChange puts the data set into Edit, or into Insert when the data
 * set has no rows. write shows errors in a box, while tryWrite hands them back. m_writing stops
 * the data set's own fieldChanged echo from redrawing the editor.
 */
#include "kit/data/widgets/FieldBinding.h"

#include "kit/app/widgets/Dialogs.h"
#include "kit/data/DataSet.h"
#include "kit/data/DatabaseError.h"

#include <QWidget>

namespace kit {

// The binding is a child of its editor, so it is destroyed together with the editor.
FieldBinding::FieldBinding(QWidget* editor) : QObject(editor), m_editor(editor)
{
}

void FieldBinding::bind(DataSet* dataSet, const QString& field)
{
    // Rebinding first drops every connection from the previous data set to this binding.
    if (m_dataSet)
        disconnect(m_dataSet, nullptr, this, nullptr);
    m_dataSet = dataSet;
    m_field = field;
    connect(dataSet, &DataSet::currentChanged, this, &FieldBinding::refreshNeeded);
    connect(dataSet, &DataSet::reloaded, this, &FieldBinding::refreshNeeded);
    connect(dataSet, &DataSet::stateChanged, this, &FieldBinding::refreshNeeded);
    connect(dataSet, &DataSet::rowChanged, this, &FieldBinding::refreshNeeded);
    connect(dataSet, &DataSet::fieldChanged, this, &FieldBinding::onFieldChanged);
    // Refreshes at once so the editor shows the field's value without waiting for a signal.
    emit refreshNeeded();
}

bool FieldBinding::isBound() const
{
    // A binding counts only while the data set is active and has the field; otherwise value()
    // gives an invalid QVariant.
    return m_dataSet && m_dataSet->isActive() && m_dataSet->fieldIndex(m_field) >= 0;
}

QVariant FieldBinding::value() const
{
    return isBound() ? m_dataSet->value(m_field) : QVariant();
}

void FieldBinding::onFieldChanged(const QString& field)
{
    // The editor already shows what it writes; redrawing would move the text cursor.
    if (!m_writing && field.compare(m_field, Qt::CaseInsensitive) == 0)
        emit refreshNeeded();
}

bool FieldBinding::beginChange()
{
    if (!isBound())
        return false;
    const auto state = m_dataSet->state();
    // A row already being edited or inserted needs no new edit call.
    if (state == DataSet::State::Edit || state == DataSet::State::Insert)
        return true;
    try {
        // An empty data set has no row to edit, so typing starts an insert.
        if (m_dataSet->recordCount() == 0)
            m_dataSet->insert();
        else
            m_dataSet->edit();
        return true;
    } catch (const std::exception& e) {
        showError(e);
    }
    // Reached only after a failure; the editor redraws from the field and drops the keystroke's
    // effect.
    emit refreshNeeded();
    return false;
}

bool FieldBinding::write(const QVariant& value)
{
    QString error;
    if (tryWrite(value, &error))
        return true;
    // An empty error means beginChange refused and has already shown its own box, so no second box
    // appears.
    if (!error.isEmpty()) {
        Dialogs::standardError(m_editor, error);
        emit refreshNeeded();
    }
    return false;
}

bool FieldBinding::tryWrite(const QVariant& value, QString* error)
{
    if (!beginChange())
        return false;
    // The flag is cleared on both the success and the exception path, so a failed write still lets
    // later outside changes redraw the editor.
    m_writing = true;
    try {
        m_dataSet->setValue(m_field, value);
        m_writing = false;
        return true;
    } catch (const std::exception& e) {
        m_writing = false;
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
}

void FieldBinding::showError(const std::exception& e) const
{
    Dialogs::showError(m_editor, e);
}

} // namespace kit
