#pragma once

#include <QLineEdit>

namespace kit {

class DataSet;
class FieldBinding;

// A line editor bound to one field of a DataSet's current row. Typing starts an edit (the
// data set's guard runs) or, on an empty data set, an insert; the text is written to the field
// as it is typed. Amounts show as a currency field's edit text in the regional format
// ("1600,00" in Portuguese) and are read in that format first.
class FieldEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit FieldEdit(QWidget* parent = nullptr);

    void bind(DataSet* dataSet, const QString& field);
    DataSet* dataSet() const;
    QString field() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showValue();
    QVariant typedValue(const QString& text) const;
    void onTextEdited(const QString& text);
    void onEditingFinished();

    FieldBinding* m_binding;
    bool m_unwritten = false; // text that does not read as a value yet ("12." while typing)
};

} // namespace kit
