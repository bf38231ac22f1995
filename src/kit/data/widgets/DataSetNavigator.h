#pragma once

#include "kit/data/DataSet.h"

#include <QPointer>
#include <QWidget>

class QToolButton;

namespace kit {

// Four buttons that move a DataSet's cursor to its first, prior, next and last row.
class DataSetNavigator : public QWidget
{
    Q_OBJECT
public:
    enum Button { First, Prior, Next, Last };

    explicit DataSetNavigator(QWidget* parent = nullptr);

    void setDataSet(DataSet* dataSet);
    DataSet* dataSet() const { return m_dataSet; }
    // Hints in the form "tooltip|status text", in the order first, prior, next, last.
    void setHints(const QStringList& hints);
    QToolButton* button(Button which) const;

private:
    void move(Button which);
    void updateButtons();

    QPointer<DataSet> m_dataSet;
    QToolButton* m_buttons[4] = {};
};

} // namespace kit
