#pragma once

#include "kit/data/DataSet.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>
#include <functional>

namespace kit {

// A table over one DataSet: one column per field, one row per record. Cells are read on demand
// with DataSet::valueAt, so a million rows cost nothing until they are shown and the data set's
// cursor never moves for drawing.
class DataSetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Text colour of a cell: a QColor/QBrush, or an invalid QVariant for the default.
    using Foreground = std::function<QVariant(int row, int fieldIndex)>;

    explicit DataSetModel(DataSet* dataSet, QObject* parent = nullptr);

    DataSet* dataSet() const { return m_dataSet; }
    void setForeground(Foreground foreground);
    void setTitle(const QString& field, const QString& title);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void reset();
    void refreshRow(int row);
    void onRowInserted(int row);
    void onRowRemoved(int row);

    QPointer<DataSet> m_dataSet;
    Foreground m_foreground;
    QHash<QString, QString> m_titles;
    int m_rows = 0;
    int m_columns = 0;
};

} // namespace kit
