#pragma once

#include "kit/app/BusyState.h"
#include "kit/app/widgets/Page.h"
#include "ledger/StartMark.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTimer;
class QToolButton;
class QVBoxLayout;

class TDtMod;

namespace kit {
class DataSet;
class DataSetGrid;
struct WalkHooks;
} // namespace kit

namespace ledger {

class StatusPanel;

// The movements page: the account newest first in a read-only grid, the current movement in
// editors above it, the commands that insert, cancel, delete, recompute the balances, search
// and total, and a status bar with hints, progress, the changes state and the lock keys.
class TfMovements : public kit::Page
{
    Q_OBJECT
public:
    // The status bar's panels, left to right.
    enum class Panel { Hint, Progress, Changes, NumLock, CapsLock, Spare };

    explicit TfMovements(TDtMod& module, QWidget* parent = nullptr);
    ~TfMovements() override;

    // Prints movements through the movements report: the report query's statement and its
    // parameters. The program's windows set it; the page knows nothing of the reports.
    using PrintService = std::function<void(const QStringList& statement, const QVariantMap& parameters)>;
    void setPrintService(PrintService service) { m_printService = std::move(service); }

    StartMark iNum;

    // How often a long walk lets the window repaint and the timers tick.
    void setEventServiceInterval(int ms) { m_serviceIntervalMs = ms; }

    void CalcSaldo();
    void ShowSaldoActual();
    void StartChrono();
    void StopChrono();
    void ReloadMovements();
    void ShowChangesState(bool changed);

    void LMDsbNewClick();
    void LMDsbCancelClick();
    void LMDsbDeleteClick();
    void LMDsbCalcSaldoClick() { CalcSaldo(); }
    void LMDsbAlertClick();
    void LMDsbProcurarClick();
    void LMDsbSeeAllClick();
    void LMDsbPrintClick();
    void LMDsbPrintAllClick();
    void LMDsbTotalClick();
    void JvDBGridCellClick(int row);
    void TimerStatusTimer();
    void TimerChronoTimer();

    QString statusText(Panel panel) const;

protected:
    void FormShow() override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHeading(QVBoxLayout* layout);
    void buildEditGroup(QVBoxLayout* layout);
    QWidget* buildEditors();
    QWidget* buildButtons();
    void buildSearchStrip(QVBoxLayout* layout);
    void buildGrid(QVBoxLayout* layout);
    void buildStatusBar(QVBoxLayout* layout);
    void arrangeColumns();
    QVariant cellColour(int row, int field) const;
    void retranslate();
    void fitChangesPanel();
    void setHint(QAbstractButton* button, const QString& hint);
    StatusPanel* panel(Panel which) const { return m_panels[static_cast<int>(which)]; }

    void dsContaDataChange();
    void postInsertedRow();
    void showBrowseState();
    void deleteCurrent(qint64 id);
    bool handleEnterAsTab(QObject* watched, QEvent* event);
    kit::WalkHooks walkHooks(bool balanceWalk);
    void setWalking(bool walking);
    void showProgressCaption(int maximum);
    void setProgress(int position);
    void hideProgressCaption();
    void restoreIdleStatus();
    void releaseEditorFocus();
    void print(const QStringList& statement, const QVariantMap& parameters);

    TDtMod& m_module;
    kit::DataSet& m_query;
    PrintService m_printService;
    std::optional<kit::BusyState::Lease> m_walkLease;
    bool m_inDataChange = false;
    QString m_currentHint;

    QElapsedTimer m_stopwatch;
    QTimer* m_chronoTimer = nullptr;
    QTimer* m_statusTimer = nullptr;
    QTimer* m_alertHide = nullptr;

    QLabel* m_heading = nullptr;
    QGroupBox* m_editGroup = nullptr;
    QLabel* m_note = nullptr;
    QLabel* m_saldoActual = nullptr;
    QList<QLabel*> m_editorCaptions;
    QLabel* m_saldoActualCaption = nullptr;
    QWidget* m_date = nullptr;
    QComboBox* m_categoria = nullptr;
    QComboBox* m_rubrica = nullptr;
    QLineEdit* m_descricao = nullptr;
    QLineEdit* m_receita = nullptr;
    QLineEdit* m_despesa = nullptr;
    QLineEdit* m_saldo = nullptr;

    QToolButton* m_new = nullptr;
    QToolButton* m_cancel = nullptr;
    QToolButton* m_delete = nullptr;
    QToolButton* m_calcSaldo = nullptr;
    QToolButton* m_alert = nullptr;
    QToolButton* m_printAll = nullptr;
    QToolButton* m_total = nullptr;
    QToolButton* m_seeAll = nullptr;

    QLabel* m_navigatorCaption = nullptr;
    QWidget* m_navigator = nullptr;
    QLabel* m_searchCaption = nullptr;
    QLineEdit* m_search = nullptr;
    QToolButton* m_procurar = nullptr;
    QToolButton* m_print = nullptr;

    kit::DataSetGrid* m_grid = nullptr;

    QWidget* m_statusBar = nullptr;
    QList<StatusPanel*> m_panels;
    QProgressBar* m_progressBar = nullptr;
    QPointer<QLabel> m_progressCaption;
    static constexpr int ChangesPanelWidth = 110;
    static constexpr int SearchBoxMinimumWidth = 140;
    int m_progressMaximum = 1;
    int m_serviceIntervalMs = 25;
};

} // namespace ledger
