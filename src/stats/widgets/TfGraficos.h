#pragma once

#include "kit/app/widgets/Page.h"

#include <QStringList>

class QLabel;
class QSpinBox;
class QTabWidget;
class QVBoxLayout;
class QToolButton;
class TDtMod;

namespace kit {
class BarChartView;
class DataSet;
} // namespace kit

namespace stats {

class DateBox;

// The charts page: the incomes, expenses and balances of the movements of a few days up to a
// chosen date, each in a bar chart on a tab of its own; the chart on view prints on one page.
class TfGraficos : public kit::Page
{
    Q_OBJECT
public:
    explicit TfGraficos(TDtMod& module, QWidget* parent = nullptr);

    QStringList LMDStrList() const;

    void LMDsbCalculateClick();
    void LMDsbPrintClick();

protected:
    void FormShow() override;
    void changeEvent(QEvent* event) override;

private:
    void buildControls(QVBoxLayout* layout);
    void buildTabs(QVBoxLayout* layout);
    kit::BarChartView* addChart(const char* name);
    void retranslate();
    void loadCharts();
    kit::BarChartView* activeChart() const;

    TDtMod& m_module;
    kit::DataSet& m_query;

    QLabel* m_note = nullptr;
    QLabel* m_daysCaption = nullptr;
    QLabel* m_dateCaption = nullptr;
    QSpinBox* m_days = nullptr;
    DateBox* m_date = nullptr;
    QToolButton* m_calculate = nullptr;
    QToolButton* m_print = nullptr;
    QTabWidget* m_tabs = nullptr;
    kit::BarChartView* m_incomeChart = nullptr;
    kit::BarChartView* m_expenseChart = nullptr;
    kit::BarChartView* m_balanceChart = nullptr;
};

} // namespace stats
