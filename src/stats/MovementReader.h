#pragma once

#include "kit/money/Currency.h"

#include <QDate>

namespace kit {
class DataSet;
}

namespace stats {

// Reads the columns of a loaded movement row that the figures need; an empty amount is zero.
class MovementReader
{
public:
    explicit MovementReader(const kit::DataSet& rows);

    QDate date(int row) const;
    int category(int row) const;
    kit::Currency receita(int row) const;
    kit::Currency despesa(int row) const;

private:
    kit::Currency amount(int row, int column) const;

    const kit::DataSet& m_rows;
    int m_data;
    int m_category;
    int m_receita;
    int m_despesa;
};

} // namespace stats
