/*
 * A read-only table view over a DataSet, reached through a DataSetModel, that keeps the view's
 * current row and the data set's current record in step both ways. followDataSet moves the
 * selection when the data set moves, and followSelection moves the data set when the user picks a
 * row; m_syncing stops either from setting off the other. Hidden and fitted fields are kept by
 * name, so they outlast model resets: rebind hides the hidden ones again, and fitted columns only
 * ever grow as rowsLoaded reports newly read rows. A cell shows its text as a tooltip only when
 * the text is wider than its column.
 */
#include "kit/data/widgets/DataSetGrid.h"

#include "kit/app/widgets/Dialogs.h"
#include "kit/data/DataSet.h"
#include "kit/data/DatabaseError.h"
#include "kit/data/DisplayFormat.h"
#include "kit/data/widgets/DataSetModel.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QToolTip>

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
    // Cuts the old data set's signals to this grid so it can no longer move the selection or widen
    // columns.
    if (DataSet* old = this->dataSet())
        disconnect(old, nullptr, this, nullptr);
    delete m_model;
    // Fitted fields belonged to the previous data set; hidden fields are kept and reapplied by
    // rebind.
    m_fittedFields.clear();
    m_model = new DataSetModel(dataSet, this);
    setModel(m_model);
    connect(dataSet, &DataSet::currentChanged, this, &DataSetGrid::followDataSet);
    connect(dataSet, &DataSet::rowsLoaded, this, &DataSetGrid::widenFittedColumns);
    connect(m_model, &QAbstractItemModel::modelReset, this, &DataSetGrid::rebind);
    // selectionModel() is the one setModel just created, so this connect has to come after
    // setModel.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, &DataSetGrid::followSelection);
    rebind();
}

DataSet* DataSetGrid::dataSet() const
{
    return m_model ? m_model->dataSet() : nullptr;
}

void DataSetGrid::setFieldHidden(const QString& field, bool hidden)
{
    // Removing the field before appending keeps each field in the list at most once, however often
    // this is called. A field the data set lacks now is only remembered and is hidden at the next
    // rebind.
    m_hiddenFields.removeAll(field);
    if (hidden)
        m_hiddenFields << field;
    if (dataSet() && dataSet()->fieldIndex(field) >= 0)
        setColumnHidden(dataSet()->fieldIndex(field), hidden);
}

void DataSetGrid::rebind()
{
    // dataSet() must be set here. Fields the current data set lacks are skipped but stay in the
    // list.
    for (const QString& field : m_hiddenFields)
        if (const int column = dataSet()->fieldIndex(field); column >= 0)
            setColumnHidden(column, true);
    followDataSet(dataSet()->recNo());
}

void DataSetGrid::followDataSet(int row)
{
    // setCurrentIndex emits currentRowChanged, which reaches followSelection; while m_syncing is
    // set, that call returns at once.
    if (m_syncing || !m_model)
        return;
    m_syncing = true;
    // A negative row, meaning no current record, clears the selection.
    if (row < 0) {
        selectionModel()->clearSelection();
    } else {
        const QModelIndex cell = m_model->index(row, shownColumn());
        selectionModel()->setCurrentIndex(cell,
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(cell);
    }
    m_syncing = false;
}

void DataSetGrid::fitColumn(const QString& field)
{
    const DataSet* set = dataSet();
    const int column = set ? set->fieldIndex(field) : -1;
    // The header may not have the column yet even when the data set has the field.
    if (column < 0 || column >= horizontalHeader()->count())
        return;
    // Remembered so that widenFittedColumns can grow the column as more rows are read.
    if (!m_fittedFields.contains(field))
        m_fittedFields << field;
    setColumnWidth(column, fittedWidth(field));
}

int DataSetGrid::fittedWidth(const QString& field) const
{
    const DataSet* set = dataSet();
    const int column = set->fieldIndex(field);
    // Starts from the header's own hint, so the column is never narrower than its title. For
    // example, a hint of 80 with extremes that format to widths 60 and 120 gives 120.
    int width = horizontalHeader()->sectionSizeHint(column);
    const DataSet::FieldType type = set->fieldTypeAt(column);
    for (const QVariant& value : set->extremeValues(field))
        width = std::max(width, cellWidth(DisplayFormat::text(value, type)));
    return width;
}

// Rows read as the user scrolls may hold wider texts than the first ones; a column never
// narrows under the user's eyes.
void DataSetGrid::widenFittedColumns()
{
    const DataSet* set = dataSet();
    if (!set || !set->isActive())
        return;
    for (const QString& field : m_fittedFields) {
        const int column = set->fieldIndex(field);
        // Only columns the user may still resize are widened; other resize modes set the width
        // themselves.
        if (column < 0 || column >= horizontalHeader()->count() ||
            horizontalHeader()->sectionResizeMode(column) != QHeaderView::Interactive)
            continue;
        const int width = fittedWidth(field);
        if (width > columnWidth(column))
            setColumnWidth(column, width);
    }
}

int DataSetGrid::cellWidth(const QString& text) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = text;
    // Adds one pixel for the grid line so that the result can be compared with columnWidth.
    const int gridLine = showGrid() ? 1 : 0;
    return style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width() + gridLine;
}

bool DataSetGrid::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex cell = indexAt(help->pos());
    const QString text = cell.data(Qt::DisplayRole).toString();
    // The tooltip shows only for text cut off by its column. Returning true consumes the event
    // either way.
    if (cell.isValid() && cellWidth(text) > columnWidth(cell.column()))
        QToolTip::showText(help->globalPos(), text, viewport(), visualRect(cell));
    else
        QToolTip::hideText();
    return true;
}

// The column of the current cell, or the first one shown: a view neither marks nor scrolls to
// a cell of a hidden column (the key columns usually come first and are hidden).
int DataSetGrid::shownColumn() const
{
    if (currentIndex().isValid() && !isColumnHidden(currentIndex().column()))
        return currentIndex().column();
    const QHeaderView* header = horizontalHeader();
    // Walks the visual order, so the column found is the leftmost one on screen, not the first in
    // the model; 0 when every column is hidden.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!isColumnHidden(logical))
            return logical;
    }
    return 0;
}

// Leaving a row writes its pending edit; when that fails the grid goes back to the row.
void DataSetGrid::followSelection(const QModelIndex& current)
{
    if (m_syncing || !current.isValid())
        return;
    try {
        // moveTo can throw when writing the pending edit fails. The error is shown, and if the
        // data set stayed on another record, the selection is moved back to that record.
        dataSet()->moveTo(current.row());
    } catch (const std::exception& e) {
        Dialogs::showError(this, e);
    }
    if (dataSet()->recNo() != current.row())
        followDataSet(dataSet()->recNo());
}

} // namespace kit
