/*
 * Looks up the four column positions once, at construction, and then reads typed values by row and
 * position. It keeps a reference to the DataSet, so the set must outlive the reader.
 */
#include "stats/MovementReader.h"

#include "kit/data/DataSet.h"

#include <QDateTime>
#include <stdexcept>

namespace stats {
namespace {

int column(const kit::DataSet& rows, const char* name)
{
    const int index = rows.fieldIndex(QLatin1String(name));
    // A missing column stops construction with a runtime_error naming the field, before any row is
    // read.
    if (index < 0)
        throw std::runtime_error(std::string("The movements have no field ") + name + ".");
    return index;
}

} // namespace

MovementReader::MovementReader(const kit::DataSet& rows)
    : m_rows(rows), m_data(column(rows, "data")), m_category(column(rows, "iCategoria")),
      m_receita(column(rows, "receita")), m_despesa(column(rows, "despesa"))
{
}

QDate MovementReader::date(int row) const
{
    const QVariant value = m_rows.valueAt(row, m_data);
    // Some drivers return the column as a date-time; only its day is kept.
    return value.typeId() == QMetaType::QDateTime ? value.toDateTime().date() : value.toDate();
}

int MovementReader::category(int row) const
{
    // A null category reads as 0, which is not IncomeCategory (10), so such a row is treated as an
    // expense.
    return m_rows.valueAt(row, m_category).toInt();
}

kit::Currency MovementReader::receita(int row) const
{
    return amount(row, m_receita);
}

kit::Currency MovementReader::despesa(int row) const
{
    return amount(row, m_despesa);
}

kit::Currency MovementReader::amount(int row, int column) const
{
    return m_rows.valueAt(row, column).value<kit::Currency>();
}

} // namespace stats
