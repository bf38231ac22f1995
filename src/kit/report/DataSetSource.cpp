/*
 * Serves a data set's rows to a report; an inactive set reads as no rows and no fields (index -1).
 */
#include "kit/report/DataSetSource.h"

#include "kit/data/DataSet.h"

namespace kit {

int DataSetSource::rowCount() const
{
    return m_dataSet.isActive() ? m_dataSet.recordCount() : 0;
}

int DataSetSource::fieldIndex(const QString& field) const
{
    return m_dataSet.isActive() ? m_dataSet.fieldIndex(field) : -1;
}

QVariant DataSetSource::value(int row, int field) const
{
    return m_dataSet.valueAt(row, field);
}

} // namespace kit
