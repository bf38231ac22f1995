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

    // Sets a column as wide as its title and the widest text among the field's extreme values
    // (DataSet::extremeValues), so nothing in it is cut; it widens when rows read later need it.
    void fitColumn(const QString& field);
    // The width a cell needs to show `text` whole, as the grid draws it.
    int cellWidth(const QString& text) const;

protected:
    // A cell whose text is cut shows it whole as its tooltip.
    bool viewportEvent(QEvent* event) override;

private:
    void followDataSet(int row);
    int shownColumn() const;
    void followSelection(const QModelIndex& current);
    void rebind();
    int fittedWidth(const QString& field) const;
    void widenFittedColumns();

    DataSetModel* m_model = nullptr;
    QStringList m_hiddenFields;
    QStringList m_fittedFields;
    bool m_syncing = false;
};

} // namespace kit
