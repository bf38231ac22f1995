/*
 * Adapts one DataSet to Qt's table model, reading each cell by row and column index when a view
 * asks for it. Row and column counts are cached in m_rows and m_columns, set here and changed only
 * by reset and the row handlers, so every notification matches the shape views already know. Data
 * set signals become model signals: a reload becomes a full reset, a changed row or a typed value
 * becomes dataChanged for that row, and a single insert or remove becomes a one-row insert or
 * remove. Display text goes through DisplayFormat by field type, while the edit role gives the raw
 * value.
 */
#include "kit/data/widgets/DataSetModel.h"

#include "kit/data/DataSet.h"
#include "kit/data/DisplayFormat.h"

namespace kit {

DataSetModel::DataSetModel(DataSet* dataSet, QObject* parent)
    : QAbstractTableModel(parent), m_dataSet(dataSet)
{
    m_rows = dataSet->recordCount();
    m_columns = dataSet->fieldCount();
    connect(dataSet, &DataSet::reloaded, this, &DataSetModel::reset);
    connect(dataSet, &DataSet::rowChanged, this, &DataSetModel::refreshRow);
    connect(dataSet, &DataSet::rowInserted, this, &DataSetModel::onRowInserted);
    connect(dataSet, &DataSet::rowRemoved, this, &DataSetModel::onRowRemoved);
    // Pending values of the current row show as they are typed, and vanish on cancel.
    connect(dataSet, &DataSet::fieldChanged, this, [this] { refreshRow(m_dataSet->recNo()); });
    connect(dataSet, &DataSet::stateChanged, this, [this] { refreshRow(m_dataSet->recNo()); });
}

void DataSetModel::setForeground(Foreground foreground)
{
    m_foreground = std::move(foreground);
    // An empty table has no valid corner index, so nothing is announced; otherwise the whole
    // table's ForegroundRole is marked changed, which makes views call the new callback for every
    // cell.
    if (m_rows > 0 && m_columns > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, m_columns - 1), {Qt::ForegroundRole});
}

void DataSetModel::setTitle(const QString& field, const QString& title)
{
    // Titles are keyed by the lower-cased name, the same key headerData looks up, so "Amount" and
    // "amount" share one title and a later call for the same field replaces it.
    m_titles.insert(field.toLower(), title);
    if (m_columns > 0)
        emit headerDataChanged(Qt::Horizontal, 0, m_columns - 1);
}

// The data set has already changed when it tells us, so row counts are kept here to
// announce each change against the shape views last saw.
void DataSetModel::reset()
{
    beginResetModel();
    // m_dataSet is a QPointer, so a destroyed data set resets the model to an empty table.
    m_rows = m_dataSet ? m_dataSet->recordCount() : 0;
    m_columns = m_dataSet ? m_dataSet->fieldCount() : 0;
    endResetModel();
}

void DataSetModel::refreshRow(int row)
{
    // The current row can lie outside the table (for example recNo of -1 with no current row);
    // such rows are ignored.
    if (row >= 0 && row < m_rows && m_columns > 0)
        emit dataChanged(index(row, 0), index(row, m_columns - 1));
}

void DataSetModel::onRowInserted(int row)
{
    // One insert must raise the count by exactly one: a cached 10 and a data set now holding 11
    // gives a one-row insert at `row`, while 12 means the counts drifted apart, and a full reset
    // resynchronises them.
    if (m_dataSet->recordCount() != m_rows + 1) {
        reset();
        return;
    }
    beginInsertRows({}, row, row);
    m_rows = m_dataSet->recordCount();
    endInsertRows();
}

void DataSetModel::onRowRemoved(int row)
{
    // The same check for a removal: from a cached 10, only 9 allows a one-row removal; any other
    // count resets.
    if (m_dataSet->recordCount() != m_rows - 1) {
        reset();
        return;
    }
    beginRemoveRows({}, row, row);
    m_rows = m_dataSet->recordCount();
    endRemoveRows();
}

int DataSetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}
int DataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const
{
    // Indexes beyond the cached shape are refused, so a view never reads a row it has not been
    // told about.
    if (!index.isValid() || !m_dataSet || index.row() >= m_rows || index.column() >= m_columns)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return DisplayFormat::text(m_dataSet->valueAt(index.row(), index.column()),
                                   m_dataSet->fieldTypeAt(index.column()));
    case Qt::EditRole:
        return m_dataSet->valueAt(index.row(), index.column());
    case Qt::ForegroundRole:
        return m_foreground ? m_foreground(index.row(), index.column()) : QVariant();
    case Qt::TextAlignmentRole: {
        const auto type = m_dataSet->fieldTypeAt(index.column());
        // Currency, integer and float fields are right-aligned and every other type is
        // left-aligned, all centred vertically.
        const bool number = type == DataSet::FieldType::Currency || type == DataSet::FieldType::Integer ||
                            type == DataSet::FieldType::Float;
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    default:
        return {};
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and roles other than display fall back to the base class's default headers.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || !m_dataSet || section >= m_columns)
        return QAbstractTableModel::headerData(section, orientation, role);
    const QString name = m_dataSet->fieldNames().value(section);
    // A field with no title shows its own name.
    return m_titles.value(name.toLower(), name);
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const
{
    // No ItemIsEditable flag is set, so views can select cells but never edit them in place.
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

} // namespace kit
