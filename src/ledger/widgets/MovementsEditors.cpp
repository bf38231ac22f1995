/*
 * Creates the page's data-aware controls: editors each bound to a column of the shared query, a
 * read-only balance view and a navigator. Two further functions put tooltips on the navigator and
 * the date editor's calendar. Date, description and amounts use kit editors bound by column name.
 * Category and rubric use lookup boxes given two query columns and a list with its PK and name
 * columns. The balance view is refreshed from the query's signals rather than bound like an
 * editor.
 */
#include "ledger/widgets/MovementsEditors.h"

#include "kit/money/Currency.h"
#include "kit/data/DataSet.h"
#include "kit/data/widgets/DataSetNavigator.h"
#include "kit/data/widgets/DateFieldEdit.h"
#include "kit/data/widgets/FieldEdit.h"
#include "kit/data/widgets/LookupFieldBox.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QToolButton>

namespace ledger {

MovementsEditors MovementsEditors::create(kit::DataSet& query, kit::DataSet* categorias,
                                          kit::DataSet* rubricas, QWidget* parent)
{
    MovementsEditors editors;
    auto* date = new kit::DateFieldEdit(parent);
    date->setObjectName(QStringLiteral("JvDBDateEdit"));
    date->setCalendarPopup(true);
    date->bind(&query, QStringLiteral("data"));
    editors.date = date;

    auto* categoria = new kit::LookupFieldBox(parent);
    categoria->setObjectName(QStringLiteral("JvDBLookupComboCat"));
    categoria->bind(&query, QStringLiteral("categoria"), QStringLiteral("iCategoria"), categorias,
                    QStringLiteral("PK"), QStringLiteral("Categoria"));
    editors.categoria = categoria;
    auto* rubrica = new kit::LookupFieldBox(parent);
    rubrica->setObjectName(QStringLiteral("JvDBLookupComboRub"));
    rubrica->bind(&query, QStringLiteral("rubrica"), QStringLiteral("iRubrica"), rubricas,
                  QStringLiteral("PK"), QStringLiteral("Rubrica"));
    editors.rubrica = rubrica;

    // The lambda captures query and parent by reference, which holds only while create runs. Each
    // call makes one FieldEdit with the given object name, bound to the named column.
    auto field = [&](const char* name, const char* column) {
        auto* editor = new kit::FieldEdit(parent);
        editor->setObjectName(QLatin1String(name));
        editor->bind(&query, QLatin1String(column));
        return editor;
    };
    editors.descricao = field("DBDescricao", "descricao");
    editors.descricao->setMaxLength(100);
    editors.receita = field("DBReceita", "receita");
    editors.despesa = field("DBDespesa", "despesa");
    editors.saldo = balanceView(query, parent);
    return editors;
}

// The balance is never typed, so it reads as money like every other amount on screen rather
// than as the plain figure that an amount editor offers for editing.
QLineEdit* MovementsEditors::balanceView(kit::DataSet& query, QWidget* parent)
{
    auto* view = new QLineEdit(parent);
    view->setObjectName(QStringLiteral("DBSaldo"));
    view->setReadOnly(true);
    kit::DataSet* source = &query;
    auto show = [view, source] {
        // A row counts as current only when the query is open, its record number is not negative
        // and it holds rows. Otherwise, or when saldo is null, the view is emptied rather than
        // left showing an earlier amount.
        const bool onRow = source->isActive() && source->recNo() >= 0 && source->recordCount() > 0;
        const QVariant saldo = onRow ? source->value(QStringLiteral("saldo")) : QVariant();
        view->setText(saldo.isNull() ? QString() : saldo.value<kit::Currency>().format());
    };
    // The view refreshes on reloads, data changes, moves of the current row and row changes, so
    // each of these signals updates the saldo shown. view is the context of every connection, so
    // they end when it is destroyed.
    for (auto signal : {&kit::DataSet::reloaded, &kit::DataSet::dataChanged})
        QObject::connect(source, signal, view, show);
    QObject::connect(source, &kit::DataSet::currentChanged, view, show);
    QObject::connect(source, &kit::DataSet::rowChanged, view, show);
    // This first call fills the view for a query that is already open before any signal arrives.
    show();
    return view;
}

QWidget* MovementsEditors::createNavigator(kit::DataSet& query, QWidget* parent)
{
    auto* navigator = new kit::DataSetNavigator(parent);
    navigator->setObjectName(QStringLiteral("LMDDBNavigator"));
    navigator->setDataSet(&query);
    return navigator;
}

void MovementsEditors::setNavigatorHints(QWidget* navigator, const QStringList& hints)
{
    // A navigator that is not a kit::DataSetNavigator is left untouched.
    if (auto* bound = qobject_cast<kit::DataSetNavigator*>(navigator))
        bound->setHints(hints);
}

void MovementsEditors::setCalendarHints(QWidget* dateEdit, const QStringList& hints)
{
    auto* edit = qobject_cast<QDateEdit*>(dateEdit);
    QCalendarWidget* calendar = edit ? edit->calendarWidget() : nullptr;
    // Only a QDateEdit that has a calendar widget is handled. Its buttons are found by the object
    // names QCalendarWidget gives its children, and any child that is not found is skipped.
    if (!calendar)
        return;
    // The calendar has month buttons only; the year is stepped with its spin box.
    if (auto* previous = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth")))
        previous->setToolTip(hints.value(1));
    if (auto* next = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth")))
        next->setToolTip(hints.value(2));
    // hints.value gives an empty text for a missing index, so fewer than four hints leave some
    // tooltips empty rather than failing. The year box gets hints 0 and 3 joined by " / ".
    if (auto* year = calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_yearedit")))
        year->setToolTip(hints.value(0) + QStringLiteral(" / ") + hints.value(3));
}

} // namespace ledger
