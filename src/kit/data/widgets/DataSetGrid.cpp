#include "kit/data/widgets/DataSetGrid.h"

#include "kit/app/widgets/Dialogs.h"
#include "kit/data/DataSet.h"
#include "kit/data/DatabaseError.h"
#include "kit/data/widgets/DataSetModel.h"

#include <QHeaderView>

namespace kit {

DataSetGrid::DataSetGrid(QWidget* parent) : QTableView(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Fixed row heights keep a million rows cheap to lay out.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->hide();
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    QFont bold = horizontalHeader()->font();
    bold.setBold(true);
    horizontalHeader()->setFont(bold);
}

void DataSetGrid::setDataSet(DataSet* dataSet)
{
    if (DataSet* old = this->dataSet())
        disconnect(old, nullptr, this, nullptr);
    delete m_model;
    m_model = new DataSetModel(dataSet, this);
    setModel(m_model);
    connect(dataSet, &DataSet::currentChanged, this, &DataSetGrid::followDataSet);
    connect(m_model, &QAbstractItemModel::modelReset, this, &DataSetGrid::rebind);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, &DataSetGrid::followSelection);
    rebind();
}

DataSet* DataSetGrid::dataSet() const
{
    return m_model ? m_model->dataSet() : nullptr;
}

void DataSetGrid::setFieldHidden(const QString& field, bool hidden)
{
    m_hiddenFields.removeAll(field);
    if (hidden)
        m_hiddenFields << field;
    if (dataSet() && dataSet()->fieldIndex(field) >= 0)
        setColumnHidden(dataSet()->fieldIndex(field), hidden);
}

void DataSetGrid::rebind()
{
    for (const QString& field : m_hiddenFields)
        if (const int column = dataSet()->fieldIndex(field); column >= 0)
            setColumnHidden(column, true);
    followDataSet(dataSet()->recNo());
}

void DataSetGrid::followDataSet(int row)
{
    if (m_syncing || !m_model)
        return;
    m_syncing = true;
    if (row < 0) {
        selectionModel()->clearSelection();
    } else {
        const QModelIndex cell = m_model->index(row, currentIndex().isValid() ? currentIndex().column() : 0);
        selectionModel()->setCurrentIndex(cell,
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(cell);
    }
    m_syncing = false;
}

// Leaving a row writes its pending edit; when that fails the grid goes back to the row.
void DataSetGrid::followSelection(const QModelIndex& current)
{
    if (m_syncing || !current.isValid())
        return;
    try {
        dataSet()->moveTo(current.row());
    } catch (const std::exception& e) {
        Dialogs::showError(this, e);
    }
    if (dataSet()->recNo() != current.row())
        followDataSet(dataSet()->recNo());
}

} // namespace kit
