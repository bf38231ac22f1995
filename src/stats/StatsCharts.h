#pragma once

#include "kit/chart/BarChartSettings.h"

namespace stats {

// The settings of every chart of the statistics pages, texts in the active language.
class StatsCharts
{
public:
    // General statistics: DBChart1 and DBChart2.
    static kit::BarChartSettings yearIncome();
    static kit::BarChartSettings yearExpense();
    // Detailed statistics: DBChartRec and DBChartDesp.
    static kit::BarChartSettings detailIncome();
    static kit::BarChartSettings detailExpense();
    // Charts page: DBChartRec, DBChartDesp and DBChartSaldo.
    static kit::BarChartSettings spanIncome();
    static kit::BarChartSettings spanExpense();
    static kit::BarChartSettings spanBalance();

    // The income chart of the charts page keeps this top while the incomes fit under it.
    static constexpr int SpanIncomeTop = 13000;
};

} // namespace stats
