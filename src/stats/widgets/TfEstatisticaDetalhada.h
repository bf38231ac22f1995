#pragma once

#include "kit/app/widgets/Page.h"

#include <QStringList>

class QComboBox;
class QGroupBox;
class QLabel;
class QStackedWidget;
class QVBoxLayout;
class TDtMod;

namespace kit {
class BarChartView;
class DataSet;
} // namespace kit

namespace stats {

class ResultRows;
class WalkIndicator;
class YearChoice;
struct DetailFigures;

// The detailed statistics page: for one category, one rubric and one year, how many movements
// there were, their sum and average, the largest and the smallest with their dates, and one bar
// chart of them (incomes for the income category, expenses for any other).
class TfEstatisticaDetalhada : public kit::Page
{
    Q_OBJECT
public:
    explicit TfEstatisticaDetalhada(TDtMod& module, QWidget* parent = nullptr);

    void setEventServiceInterval(int ms) { m_serviceIntervalMs = ms; }
    QStringList LMDStrList() const;

    void ResetDetails();
    void LMDComboBoxCatChange();
    void LMDComboBoxRubChange();
    void JvRadioGroupAnoClick();

protected:
    void FormShow() override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildChoices(QVBoxLayout* layout);
    void buildDetails(QVBoxLayout* layout);
    QGroupBox* buildChartPanel(const char* name, kit::BarChartView*& chart, const char* chartName);
    void retranslate();
    void fillCategories();
    int chosenKey(QComboBox* list, kit::DataSet& table, const QString& nameField) const;
    void showFigures(const DetailFigures& detail);
    void showChart(const DetailFigures& detail);

    TDtMod& m_module;
    kit::DataSet& m_query;
    int m_serviceIntervalMs = 25;

    QLabel* m_note = nullptr;
    QGroupBox* m_choices = nullptr;
    QLabel* m_categoryCaption = nullptr;
    QLabel* m_rubricCaption = nullptr;
    QComboBox* m_category = nullptr;
    QComboBox* m_rubric = nullptr;
    YearChoice* m_years = nullptr;
    QGroupBox* m_details = nullptr;
    QLabel* m_yearCaption = nullptr;
    ResultRows* m_figures = nullptr;
    ResultRows* m_names = nullptr;
    QStackedWidget* m_chartArea = nullptr;
    QGroupBox* m_expensePanel = nullptr;
    QGroupBox* m_incomePanel = nullptr;
    kit::BarChartView* m_expenseChart = nullptr;
    kit::BarChartView* m_incomeChart = nullptr;
    WalkIndicator* m_progress = nullptr;
};

} // namespace stats
