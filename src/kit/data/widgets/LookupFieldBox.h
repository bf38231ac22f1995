#pragma once

#include "kit/data/DataSet.h"

#include <QComboBox>
#include <QPointer>

namespace kit {

class FieldBinding;

// A drop-down bound to a lookup field: it lists the names of a list data set and writes the
// chosen row's key into the key field of the bound data set. Choosing a name also makes that
// row current in the list data set, so a detail list linked to it follows.
class LookupFieldBox : public QComboBox
{
    Q_OBJECT
public:
    explicit LookupFieldBox(QWidget* parent = nullptr);

    // `lookupField` is shown; `keyField` receives the key. The list shows `listField` of each
    // row of `list` and takes its key from `listKeyField`.
    void bind(DataSet* dataSet, const QString& lookupField, const QString& keyField, DataSet* list,
              const QString& listKeyField, const QString& listField);
    DataSet* dataSet() const;

private:
    void fillList();
    void showValue();
    void onActivated(int index);

    FieldBinding* m_binding;
    QPointer<DataSet> m_list;
    QString m_keyField;
    QString m_listKeyField;
    QString m_listField;
    bool m_showing = false;
};

} // namespace kit
