/*
 * A combo box whose items are names from a list DataSet, each carrying its row's key as item data.
 * The binding is made on the shown lookup field, but the box is redrawn when the key field
 * changes, because the selection is found by matching that key. fillList rebuilds the items on
 * every change to the list. Choosing an item starts an edit, moves the list's cursor to that key
 * and writes the key into the key field. m_showing marks changes made by the code itself, so that
 * onActivated ignores them.
 */
#include "kit/data/widgets/LookupFieldBox.h"

#include "kit/data/DataSet.h"
#include "kit/app/widgets/Dialogs.h"
#include "kit/data/widgets/FieldBinding.h"

namespace kit {

LookupFieldBox::LookupFieldBox(QWidget* parent) : QComboBox(parent), m_binding(new FieldBinding(this))
{
    setEditable(false);
    connect(m_binding, &FieldBinding::refreshNeeded, this, &LookupFieldBox::showValue);
    connect(this, &QComboBox::activated, this, &LookupFieldBox::onActivated);
}

void LookupFieldBox::bind(DataSet* dataSet, const QString& lookupField, const QString& keyField,
                          DataSet* list, const QString& listKeyField, const QString& listField)
{
    // Rebinding drops the connections from the previous list data set.
    if (m_list)
        disconnect(m_list, nullptr, this, nullptr);
    m_list = list;
    m_keyField = keyField;
    m_listKeyField = listKeyField;
    m_listField = listField;
    connect(list, &DataSet::reloaded, this, &LookupFieldBox::fillList);
    connect(list, &DataSet::rowChanged, this, &LookupFieldBox::fillList);
    connect(list, &DataSet::rowInserted, this, &LookupFieldBox::fillList);
    connect(list, &DataSet::rowRemoved, this, &LookupFieldBox::fillList);
    // The shown name changes with the key, so the key field is what the binding watches.
    connect(dataSet, &DataSet::fieldChanged, this, [this](const QString& field) {
        if (field.compare(m_keyField, Qt::CaseInsensitive) == 0)
            showValue();
    });
    // The list is filled before the binding is made, so the refresh that bind emits already finds
    // the items.
    fillList();
    m_binding->bind(dataSet, lookupField);
}

DataSet* LookupFieldBox::dataSet() const
{
    return m_binding->dataSet();
}

// Read by row index so that filling never moves the list's cursor (it may be a master).
void LookupFieldBox::fillList()
{
    m_showing = true;
    clear();
    if (m_list && m_list->isActive()) {
        const int key = m_list->fieldIndex(m_listKeyField);
        const int name = m_list->fieldIndex(m_listField);
        // If either list field is missing, the box stays empty.
        for (int row = 0; key >= 0 && name >= 0 && row < m_list->recordCount(); ++row)
            addItem(m_list->valueAt(row, name).toString(), m_list->valueAt(row, key));
    }
    m_showing = false;
    // clear() removes the selection, so the current key is matched again against the new items.
    showValue();
}

// A key missing from the list (a rubric of another category) still shows its name.
void LookupFieldBox::showValue()
{
    m_showing = true;
    DataSet* set = m_binding->dataSet();
    const bool bound = m_binding->isBound() && set->fieldIndex(m_keyField) >= 0;
    const QVariant key = bound ? set->value(m_keyField) : QVariant();
    // A null key, or a key not found among the items, selects nothing (index -1).
    const int index = key.isNull() ? -1 : findData(key);
    setCurrentIndex(index);
    // With nothing selected, the bound row's lookup value is shown as placeholder text, so an
    // unmatched key still shows a name.
    setPlaceholderText(index < 0 && bound ? m_binding->value().toString() : QString());
    m_showing = false;
}

void LookupFieldBox::onActivated(int index)
{
    if (m_showing || index < 0)
        return;
    const QVariant key = itemData(index);
    // When the edit is refused, the box goes back to showing the field's current key.
    if (!m_binding->beginChange()) {
        showValue();
        return;
    }
    try {
        // The list's cursor is moved before the key is written.
        m_list->locate(m_listKeyField, key);
        m_binding->dataSet()->setValue(m_keyField, key);
    } catch (const std::exception& e) {
        // A failure is reported, and showValue below redraws the box from whatever the field now
        // holds.
        Dialogs::standardError(this, QString::fromUtf8(e.what()));
    }
    showValue();
}

} // namespace kit
