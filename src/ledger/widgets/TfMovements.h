#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTimer;
class QToolButton;
class QGroupBox;
class QAbstractButton;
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
class TfMovements : public QWidget
{
    Q_OBJECT
public:
    struct Sources
    {
        kit::DataSet* query = nullptr;      // the shared account query
        kit::DataSet* categorias = nullptr; // lookup lists of the editors
        kit::DataSet* rubricas = nullptr;
        kit::DataSet* categories = nullptr; // pick lists of the new-movement dialog
        kit::DataSet* items = nullptr;
    };

    explicit TfMovements(const Sources& sources, QWidget* parent = nullptr);
    // The page on the data module's shared query and catalogue tables.
    explicit TfMovements(TDtMod& module, QWidget* parent = nullptr);
    static Sources sourcesOf(TDtMod& module);
    ~TfMovements() override;

    // True while a long walk owns the shared query: nothing may move or reload it then,
    // page switching included.
    bool isBusy() const { return m_busy; }

    int iNum = 0;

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
    void LMDsbTotalClick();
    void JvDBGridCellClick(int row);
    void TimerStatusTimer();
    void TimerChronoTimer();

    QString statusText(int panel) const;

signals:
    void busyChanged(bool busy);

protected:
    void showEvent(QShowEvent* event) override;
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

    void FormShow();
    void dsContaDataChange();
    void postInsertedRow();
    void showBrowseState();
    bool handleEnterAsTab(QObject* watched, QEvent* event);
    kit::WalkHooks walkHooks(bool balanceWalk);
    void setBusy(bool busy);
    void showProgressCaption(int maximum);
    void setProgress(int position);
    void hideProgressCaption();
    void restoreIdleStatus();
    void releaseEditorFocus();

    Sources m_sources;
    kit::DataSet& m_query;
    bool m_shown = false;
    bool m_busy = false;
    bool m_inDataChange = false;
    QString m_currentHint;

    QElapsedTimer sw;
    QTimer* TimerChrono = nullptr;
    QTimer* TimerStatus = nullptr;
    QTimer* m_alertHide = nullptr;

    QLabel* JvlblMoves = nullptr;
    QGroupBox* LMDGroupBox = nullptr;
    QLabel* JvlblNote = nullptr;
    QLabel* JvlblSaldoActual = nullptr;
    QList<QLabel*> m_editorCaptions;
    QLabel* m_saldoActualCaption = nullptr;
    QWidget* JvDBDateEdit = nullptr;
    QComboBox* JvDBLookupComboCat = nullptr;
    QComboBox* JvDBLookupComboRub = nullptr;
    QLineEdit* DBDescricao = nullptr;
    QLineEdit* DBReceita = nullptr;
    QLineEdit* DBDespesa = nullptr;
    QLineEdit* DBSaldo = nullptr;

    QToolButton* LMDsbNew = nullptr;
    QToolButton* LMDsbCancel = nullptr;
    QToolButton* LMDsbDelete = nullptr;
    QToolButton* LMDsbCalcSaldo = nullptr;
    QToolButton* LMDsbAlert = nullptr;
    QToolButton* LMDsbPrintAll = nullptr;
    QToolButton* LMDsbTotal = nullptr;
    QToolButton* LMDsbSeeAll = nullptr;

    QLabel* m_navigatorCaption = nullptr;
    QWidget* LMDDBNavigator = nullptr;
    QLabel* m_searchCaption = nullptr;
    QLineEdit* JvEditSearch = nullptr;
    QToolButton* LMDsbProcurar = nullptr;
    QToolButton* LMDsbPrint = nullptr;

    kit::DataSetGrid* JvDBGrid = nullptr;

    QWidget* JvStatusBar = nullptr;
    QList<StatusPanel*> m_panels;
    QProgressBar* JvProgressBar = nullptr;
    QPointer<QLabel> m_progressCaption;
    static constexpr int ChangesPanelWidth = 110;
    int m_progressMaximum = 1;
    int m_serviceIntervalMs = 25;
};

} // namespace ledger
