#pragma once

#include "kit/data/DataSet.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

namespace kit {

// What every data-aware editor shares: it knows its field, asks to be redrawn when the
// current row or the field's value changes, and turns the user's typing into an edit (or an
// insert on an empty data set) before writing the value.
class FieldBinding : public QObject
{
    Q_OBJECT
public:
    explicit FieldBinding(QWidget* editor);

    void bind(DataSet* dataSet, const QString& field);
    DataSet* dataSet() const { return m_dataSet; }
    QString field() const { return m_field; }
    bool isBound() const;
    QVariant value() const;

    // Puts the row into edit or insert state; false when refused (the guard has shown its
    // box, or an error box was shown), after which the editor should redraw.
    bool beginChange();
    // Writes a value into the current row, starting the change first; false when refused.
    bool write(const QVariant& value);
    // Like write, but errors are returned instead of shown (for text still being typed).
    bool tryWrite(const QVariant& value, QString* error);

signals:
    void refreshNeeded();

private:
    void onFieldChanged(const QString& field);
    void showError(const std::exception& e) const;

    QWidget* m_editor;
    QPointer<DataSet> m_dataSet;
    QString m_field;
    bool m_writing = false;
};

} // namespace kit
