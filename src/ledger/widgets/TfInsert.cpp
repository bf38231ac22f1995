/*
 * Adds account movements one at a time through the account query it shares with the module. The
 * first show (showEvent, then FormShow) opens the catalogue lists, reloads the query and fills the
 * category box. Picking a category refills the rubric box. Activating an item in either box
 * resolves its key into iCat or iRub. updateActions enables Save and Cancel only while both boxes
 * show a listed item exactly. Save checks the date and both amounts, then store() turns the shared
 * query into an INSERT inside a transaction and reloads the display, leaving the dialog open for
 * the next movement.
 */
#include "ledger/widgets/TfInsert.h"

#include "kit/app/widgets/Dialogs.h"
#include "kit/app/widgets/Page.h"
#include "kit/data/DataSet.h"
#include "kit/data/Database.h"
#include "kit/data/DatabaseError.h"
#include "kit/data/DisplayFormat.h"
#include "ledger/LedgerQueries.h"
#include "ledger/widgets/AmountEditFilter.h"
#include "store/Catalogue.h"
#include "store/TDtMod.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger {

// The three data sets are held as references into the module, so the module must outlive the
// dialog.
TfInsert::TfInsert(TDtMod& module, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_query(*module.ADOqryConta), m_categories(*module.ADOCategories), m_items(*module.ADOItems)
{
    setObjectName(QStringLiteral("fInsert"));
    setModal(true);
    buildControls();
    retranslate();
    // The placeholder is written after retranslate and again by ActionCancelExecute.
    m_descricao->setText(tr("[descrição]"));
    // sizeHint is taken after retranslate, so the translated captions set the width; the dialog is
    // never smaller than 470 by 250.
    setFixedSize(sizeHint().expandedTo(QSize(470, 250)));
    // Both boxes start empty, so Save and Cancel start disabled.
    updateActions();
}

QString TfInsert::insertStatement()
{
    // The placeholder names must match the names store() binds with setParameter; no balance
    // column is written.
    return QStringLiteral(
        " Insert into conta (  data,  iCategoria,  iRubrica,  descricao,  receita,  despesa) "
        "Values(:data,  :iCategoria,  :iRubrica,  :descricao,  :receita,  :despesa) ");
}

void TfInsert::buildControls()
{
    auto* grid = new QGridLayout;
    // Captions are appended to m_captions in row order, and retranslate relies on that order
    // matching its own caption list.
    auto addRow = [&](int row, QWidget* editor) {
        auto* caption = new QLabel(this);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_captions << caption;
        grid->addWidget(caption, row, 0);
        grid->addWidget(editor, row, 1);
    };
    m_date = new QDateEdit(QDate::currentDate(), this);
    m_date->setObjectName(QStringLiteral("JvDateEdit"));
    m_date->setCalendarPopup(true);
    // The regional short format with a four-digit year, as on the page: with two digits a
    // typed year could silently land in the wrong century.
    m_date->setDisplayFormat(kit::DisplayFormat::shortDateFormat(locale()));
    m_categoria = new QComboBox(this);
    m_categoria->setObjectName(QStringLiteral("cbCategoria"));
    m_categoria->setEditable(true);
    // Typing never adds an item, and typed text that differs from the current item counts as no
    // selection in selectedIndex.
    m_categoria->setInsertPolicy(QComboBox::NoInsert);
    m_rubrica = new QComboBox(this);
    m_rubrica->setObjectName(QStringLiteral("cbRubrica"));
    m_rubrica->setEditable(true);
    m_rubrica->setInsertPolicy(QComboBox::NoInsert);
    m_descricao = new QLineEdit(this);
    m_descricao->setObjectName(QStringLiteral("edtDescricao"));
    m_descricao->setMaxLength(100);
    m_receita = new QLineEdit(QStringLiteral("0"), this);
    m_receita->setObjectName(QStringLiteral("edtReceita"));
    m_despesa = new QLineEdit(QStringLiteral("0"), this);
    m_despesa->setObjectName(QStringLiteral("edtDespesa"));
    for (QLineEdit* amount : {m_receita, m_despesa}) {
        amount->setAlignment(Qt::AlignRight);
        AmountEditFilter::install(amount);
    }
    addRow(0, m_date);
    addRow(1, m_categoria);
    addRow(2, m_rubrica);
    addRow(3, m_descricao);
    addRow(4, m_receita);
    addRow(5, m_despesa);
    grid->setColumnStretch(1, 1);

    auto* buttons = new QVBoxLayout;
    m_save = new QPushButton(this);
    m_save->setObjectName(QStringLiteral("sbSave"));
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("sbCancel"));
    m_exit = new QPushButton(this);
    m_exit->setObjectName(QStringLiteral("sbExit"));
    for (QPushButton* button : {m_save, m_cancel, m_exit}) {
        // In a dialog, auto-default buttons would take Enter pressed in a box; with this off,
        // Enter cannot save or cancel by accident.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);

    // A name typed in full and confirmed with Enter selects its item without changing the text,
    // so the change of the selected item counts as a change too.
    connect(m_categoria, &QComboBox::currentTextChanged, this, [this] { cbCategoriaChange(); });
    connect(m_categoria, &QComboBox::currentIndexChanged, this, [this] { cbCategoriaChange(); });
    // Only an activated item resolves its key; an edit that merely changes the text leaves iCat as
    // it was.
    connect(m_categoria, &QComboBox::activated, this, &TfInsert::cbCategoriaClick);
    connect(m_rubrica, &QComboBox::activated, this, &TfInsert::cbRubricaClick);
    // A rubric change only rechecks which buttons are enabled; it sets no key.
    connect(m_rubrica, &QComboBox::currentTextChanged, this, [this] { updateActions(); });
    connect(m_rubrica, &QComboBox::currentIndexChanged, this, [this] { updateActions(); });
    connect(m_save, &QPushButton::clicked, this, &TfInsert::ActionSaveExecute);
    connect(m_cancel, &QPushButton::clicked, this, &TfInsert::ActionCancelExecute);
    connect(m_exit, &QPushButton::clicked, this, &TfInsert::ActionExitExecute);
}

void TfInsert::retranslate()
{
    setWindowTitle(tr("Corvanta - Inserir movimento da conta"));
    const QStringList captions = {tr("Data:"),      tr("Categoria:"), tr("Rubrica:"),
                                  tr("Descrição:"), tr("Receita:"),   tr("Despesa:")};
    // The loop is bounded by the six captions that addRow created, which match the six texts
    // above.
    for (int i = 0; i < m_captions.size(); ++i)
        m_captions[i]->setText(captions[i]);
    m_save->setText(tr("Guardar"));
    m_cancel->setText(tr("Cancelar"));
    m_exit->setText(tr("Sair"));
}

void TfInsert::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // The base class still handles every event, the language change included.
    QDialog::changeEvent(event);
}

void TfInsert::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // FormShow runs on the first show only, so showing the dialog again keeps what was entered.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TfInsert::FormShow()
{
    // No key is chosen until an item is activated.
    iCat = -1;
    iRub = -1;
    kit::runGuarded(this, [this] {
        // The pick lists open with the catalogue connection; open them if nothing has yet.
        for (kit::DataSet* list : {&m_categories, &m_items}) {
            if (!list->isActive())
                list->open();
        }
        // The shared query is left at the last record of the chronological list.
        LedgerQueries::reloadChronological(m_query);
        m_query.last();
    });
    // Without the blocker, clearing and filling the box would call cbCategoriaChange once per
    // change; it is called once at the end instead.
    const QSignalBlocker block(m_categoria);
    m_categoria->clear();
    m_categoria->addItems(store::Catalogue::categoryNames(m_categories));
    m_categoria->setCurrentIndex(-1);
    m_categoria->setEditText(QString());
    cbCategoriaChange();
}

// Gives the current index only when the edit text still equals that item. For example, with item 2
// "Casa" chosen and the text edited to "Cas", currentIndex is still 2, but the texts differ, so
// the result is -1.
int TfInsert::selectedIndex(const QComboBox* box) const
{
    const int index = box->currentIndex();
    return index >= 0 && box->itemText(index) == box->currentText() ? index : -1;
}

void TfInsert::cbCategoriaChange()
{
    // The blocker stops each clear and add from calling updateActions; the call at the end does it
    // once.
    const QSignalBlocker block(m_rubrica);
    m_rubrica->clear();
    const int selected = selectedIndex(m_categoria);
    // Only a category whose text matches exactly fills the rubric list; partial text leaves it
    // empty.
    if (selected >= 0)
        m_rubrica->addItems(store::Catalogue::rubricNames(m_items, m_categoria->itemText(selected)));
    m_rubrica->setCurrentIndex(-1);
    m_rubrica->setEditText(QString());
    updateActions();
}

void TfInsert::cbCategoriaClick(int index)
{
    // An index of -1 keeps the previous key.
    if (index >= 0)
        iCat = store::Catalogue::keyForName(m_categories, QStringLiteral("Category"),
                                            m_categoria->itemText(index));
    updateActions();
}

void TfInsert::cbRubricaClick(int index)
{
    if (index >= 0)
        iRub = store::Catalogue::keyForName(m_items, QStringLiteral("Item"), m_rubrica->itemText(index));
    updateActions();
}

void TfInsert::updateActions()
{
    // Cancel follows the same rule as Save: both boxes must show a listed item exactly.
    const bool both = selectedIndex(m_categoria) >= 0 && selectedIndex(m_rubrica) >= 0;
    m_save->setEnabled(both);
    m_cancel->setEnabled(both);
}

void TfInsert::ActionSaveExecute()
{
    // Everything is read before the store is touched, so bad input loses nothing.
    const QDate date = m_date->date();
    // The regional format first, as on the page: a German "1.000" is a thousand, not one.
    const auto receita = kit::ReadTypedAmount(m_receita->text(), locale());
    const auto despesa = kit::ReadTypedAmount(m_despesa->text(), locale());
    // The first failing field is the only one reported. For example, a date that is valid and an
    // income of "abc" report the income text, and store is never called.
    QString problem;
    if (!date.isValid())
        problem = tr("'%1' não é uma data válida.").arg(m_date->text());
    else if (!receita)
        problem = tr("'%1' não é um montante válido.").arg(m_receita->text());
    else if (!despesa)
        problem = tr("'%1' não é um montante válido.").arg(m_despesa->text());
    if (!problem.isEmpty()) {
        kit::Dialogs::standardError(this, problem);
        return;
    }
    // Any error from store, including one after the commit, lands here; the query is put back to
    // its display form first, and the entered values stay for another try.
    try {
        store(date, *receita, *despesa);
    } catch (const std::exception& error) {
        reloadDisplayQuietly();
        kit::Dialogs::standardError(this, QString::fromUtf8(error.what()));
    }
}

void TfInsert::store(const QDate& date, kit::Currency receita, kit::Currency despesa)
{
    // The query is reloaded and left at its last record before its statement is replaced.
    LedgerQueries::reloadChronological(m_query);
    m_query.last();
    kit::Database& account = *m_query.database();
    // Any exception from close to commit rolls the transaction back and is rethrown to
    // ActionSaveExecute.
    account.beginTransaction();
    try {
        m_query.close();
        m_query.clearParameters();
        m_query.setSql({insertStatement()});
        m_query.setParameter(QStringLiteral("data"), date);
        m_query.setParameter(QStringLiteral("iCategoria"), iCat);
        m_query.setParameter(QStringLiteral("iRubrica"), iRub);
        m_query.setParameter(QStringLiteral("descricao"), m_descricao->text());
        m_query.setParameter(QStringLiteral("receita"), QVariant::fromValue(receita));
        m_query.setParameter(QStringLiteral("despesa"), QVariant::fromValue(despesa));
        m_query.execSql();
        account.commit();
    } catch (...) {
        account.rollback();
        throw;
    }
    // The shared query still holds the INSERT, so it is turned back into the display list the page
    // shows.
    LedgerQueries::reloadDisplay(m_query);
}

void TfInsert::reloadDisplayQuietly()
{
    // An error here is dropped, so only the save's own message is shown.
    try {
        LedgerQueries::reloadDisplay(m_query);
    } catch (const std::exception&) {
        // The save's own error is the one the user needs to see.
    }
}

void TfInsert::ActionCancelExecute()
{
    m_date->setDate(QDate::currentDate());
    {
        // The rubric list keeps its items: only the selections go.
        const QSignalBlocker block(m_categoria);
        m_categoria->setCurrentIndex(-1);
        m_categoria->setEditText(QString());
    }
    // These changes are not blocked, so the rubric signals still call updateActions.
    m_rubrica->setCurrentIndex(-1);
    m_rubrica->setEditText(QString());
    m_descricao->setText(QStringLiteral("[descrição]"));
    // The amounts reset to "0.0", while the constructor starts them at "0".
    m_receita->setText(QStringLiteral("0.0"));
    m_despesa->setText(QStringLiteral("0.0"));
    // Both keys return to -1, as in FormShow.
    iCat = -1;
    iRub = -1;
    updateActions();
}

void TfInsert::ActionExitExecute()
{
    // Closing the dialog ends the exec call in the caller.
    close();
}

} // namespace ledger
