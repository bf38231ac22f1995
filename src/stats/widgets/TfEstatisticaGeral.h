/*
 * Declares the general statistics page: the public click handlers its buttons and year choice
 * call, and the private build and work steps behind them. The four search and print handlers share
 * two private paths, search and printYear, which differ only in the StatsQuery::Match mode they
 * receive (Contained or Whole). Those steps share one query data set, the module, and a print
 * service that is set by value and stored. How often a walk over the year's rows lets the window
 * repaint is 25 milliseconds until setEventServiceInterval sets another value.
 */
#pragma once

#include "kit/app/widgets/Page.h"
#include "stats/PrintService.h"
#include "stats/StatsQuery.h"

#include <QStringList>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QToolButton;
class QVBoxLayout;
class TDtMod;

namespace kit {
class BarChartView;
class DataSet;
} // namespace kit

namespace stats {

class DateBox;
class Figures;
class ResultRows;
class RowWalk;
class WalkIndicator;
class YearChoice;
struct YearTotals;

// The general statistics page: a year's total income, expenses and balance with the year's
// movements in two bar charts; text searches within the year with their figures for incomes and
// expenses; the printouts of a search and of a period through the movements report.
class TfEstatisticaGeral : public kit::Page
{
    Q_OBJECT
public:
    // Keeps the module by reference in m_module, so the module must outlive the page.
    explicit TfEstatisticaGeral(TDtMod& module, QWidget* parent = nullptr);

    // Takes the service by value and moves it in, so a caller may pass a temporary or a copy.
    void setPrintService(PrintService service) { m_printService = std::move(service); }
    // How often a walk over the year's rows lets the window repaint.
    void setEventServiceInterval(int ms) { m_serviceIntervalMs = ms; }

    QStringList LMDStrList() const;

    void ResetResults();
    void StoreSearchText();
    void JvRadioGroupAnoClick();
    void LMDsbContidoClick() { search(StatsQuery::Match::Contained); }
    void LMDsbIsoladoClick() { search(StatsQuery::Match::Whole); }
    void LMDsbImpContidoClick() { printYear(StatsQuery::Match::Contained); }
    void LMDsbImpIsoladoClick() { printYear(StatsQuery::Match::Whole); }
    void LMDsbImpEntreDatasClick();

protected:
    void FormShow() override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildTop(QVBoxLayout* layout);
    QGroupBox* buildTotals();
    void buildSearchPanel(QVBoxLayout* layout);
    // Hands the panel's rows and chart back through the reference-to-pointer parameters, so one
    // builder fills either the income members or the expense members.
    QGroupBox* buildResultPanel(const char* name, const char* const* valueNames, ResultRows*& rows,
                                kit::BarChartView*& chart, const char* chartName);
    QToolButton* button(const char* name);
    void retranslate();

    void refreshYears();
    bool writePendingEdit();
    RowWalk walk();
    void search(StatsQuery::Match match);
    void showTotals(const YearTotals& totals);
    void showGroup(QGroupBox* panel, ResultRows* rows, const Figures& figures, const QString& text);
    void loadCharts();
    void printYear(StatsQuery::Match match);
    void print(const StatsQuery& query);
    void warn(int message);

    TDtMod& m_module;
    // A reference to a data set the page does not own; it must outlive the page.
    kit::DataSet& m_query;
    PrintService m_printService;
    int m_serviceIntervalMs = 25;
    // An empty optional means no year is recorded.
    std::optional<int> m_shownYear;

    QLabel* m_note = nullptr;
    YearChoice* m_years = nullptr;
    QGroupBox* m_totals = nullptr;
    ResultRows* m_totalRows = nullptr;
    QGroupBox* m_searchPanel = nullptr;
    QLabel* m_yearCaption = nullptr;
    QLabel* m_textCaption = nullptr;
    QComboBox* m_text = nullptr;
    QLabel* m_fromCaption = nullptr;
    QLabel* m_toCaption = nullptr;
    DateBox* m_from = nullptr;
    DateBox* m_to = nullptr;
    QToolButton* m_contido = nullptr;
    QToolButton* m_isolado = nullptr;
    QToolButton* m_impContido = nullptr;
    QToolButton* m_impIsolado = nullptr;
    QToolButton* m_impEntreDatas = nullptr;
    QGroupBox* m_incomePanel = nullptr;
    QGroupBox* m_expensePanel = nullptr;
    ResultRows* m_incomeRows = nullptr;
    ResultRows* m_expenseRows = nullptr;
    kit::BarChartView* m_incomeChart = nullptr;
    kit::BarChartView* m_expenseChart = nullptr;
    WalkIndicator* m_progress = nullptr;
};

} // namespace stats
