#pragma once

#include "kit/report/ReportSource.h"

namespace kit {

class DataSet;

// The rows of an open data set, as its query returned them.
class DataSetSource : public ReportSource
{
public:
    explicit DataSetSource(const DataSet& dataSet) : m_dataSet(dataSet) {}

    int rowCount() const override;
    int fieldIndex(const QString& field) const override;
    QVariant value(int row, int field) const override;

private:
    const DataSet& m_dataSet;
};

} // namespace kit
