#pragma once

#include <QTableView>

namespace kit {

class DataSet;
class DataSetModel;

// A read-only grid over a DataSet whose selected row is the data set's current row, both ways.
class DataSetGrid : public QTableView
{
    Q_OBJECT
public:
    explicit DataSetGrid(QWidget* parent = nullptr);

    void setDataSet(DataSet* dataSet);
    DataSet* dataSet() const;
    DataSetModel* dataSetModel() const { return m_model; }
    void setFieldHidden(const QString& field, bool hidden);

private:
    void followDataSet(int row);
    void followSelection(const QModelIndex& current);
    void rebind();

    DataSetModel* m_model = nullptr;
    QStringList m_hiddenFields;
    bool m_syncing = false;
};

} // namespace kit
