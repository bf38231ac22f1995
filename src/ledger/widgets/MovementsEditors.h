#pragma once

#include <QStringList>

class QComboBox;
class QLineEdit;
class QWidget;

namespace kit {
class DataSet;
}

namespace ledger {

// The data-aware controls of the movements page, bound to the shared query: the editors of
// the current movement, the lookup boxes of its category and rubric, and the navigator.
struct MovementsEditors
{
    QWidget* date = nullptr;
    QComboBox* categoria = nullptr;
    QComboBox* rubrica = nullptr;
    QLineEdit* descricao = nullptr;
    QLineEdit* receita = nullptr;
    QLineEdit* despesa = nullptr;
    QLineEdit* saldo = nullptr;

    // `categorias` and `rubricas` list the names (the rubrics of the current category).
    static MovementsEditors create(kit::DataSet& query, kit::DataSet* categorias, kit::DataSet* rubricas,
                                   QWidget* parent);
    // First, previous, next and last row of the query, in that order.
    static QWidget* createNavigator(kit::DataSet& query, QWidget* parent);
    // Hints "tooltip|status" of the four navigator buttons, in the same order.
    static void setNavigatorHints(QWidget* navigator, const QStringList& hints);
    // Tooltips of the calendar's previous/next year and month buttons.
    static void setCalendarHints(QWidget* dateEdit, const QStringList& hints);

private:
    // The read-only balance of the current movement, shown as money.
    static QLineEdit* balanceView(kit::DataSet& query, QWidget* parent);
};

} // namespace ledger
