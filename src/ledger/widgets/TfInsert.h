#pragma once

#include "kit/money/Currency.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

class TDtMod;

namespace kit {
class DataSet;
}

namespace ledger {

// The new-movement dialog: picks a date, a category and a rubric from the catalogue, takes a
// description and amounts, and stores one movement per "Guardar" without a balance. It stays
// open for the next movement until "Sair".
class TfInsert : public QDialog
{
    Q_OBJECT
public:
    // Stores through the module's shared account query; picks from its catalogue tables.
    explicit TfInsert(TDtMod& module, QWidget* parent = nullptr);

    // The exact statement the dialog stores a movement with.
    static QString insertStatement();

    int iCat = -1;
    int iRub = -1;

    void ActionSaveExecute();
    void ActionCancelExecute();
    void ActionExitExecute();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    void retranslate();
    void FormShow();
    void cbCategoriaChange();
    void cbCategoriaClick(int index);
    void cbRubricaClick(int index);
    void updateActions();
    int selectedIndex(const QComboBox* box) const;
    void store(const QDate& date, kit::Currency receita, kit::Currency despesa);
    void reloadDisplayQuietly();

    kit::DataSet& m_query;
    kit::DataSet& m_categories;
    kit::DataSet& m_items;

    QDateEdit* m_date = nullptr;
    QComboBox* m_categoria = nullptr;
    QComboBox* m_rubrica = nullptr;
    QLineEdit* m_descricao = nullptr;
    QLineEdit* m_receita = nullptr;
    QLineEdit* m_despesa = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_exit = nullptr;
    QList<QLabel*> m_captions;
    bool m_shown = false;
};

} // namespace ledger
