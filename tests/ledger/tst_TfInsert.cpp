/*
 * Tests for the dialog that inserts a movement, driven through child widgets found by object name.
 * DialogFixture fills the ledger with a start record and one movement, then opens the catalogue
 * and the display, and only then builds and shows the dialog on the fixture's module. choose and
 * fill pick combo items by their exact text and emit activated the way a click does. Category must
 * be chosen before rubric, because the rubric list is filled from the chosen category. A
 * DialogRecorder is read for the count and text of any boxes the dialog raised, so each test can
 * check both what was stored and what the user was told.
 */
#include "ledger/LedgerFixture.h"
#include "ledger/widgets/TfInsert.h"
#include "support/DialogRecorder.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using ledger::TfInsert;

namespace {

// Rows are added before the catalogue and display are opened, and the dialog is built last, so it
// starts on data that is already loaded. It is shown so that visibility and focus checks behave as
// they would on screen.
struct DialogFixture
{
    LedgerFixture f;
    std::unique_ptr<TfInsert> dialog;

    DialogFixture()
    {
        // The start record is dated 1900-01-01 with a balance of 0; the next row spends 5 and
        // leaves a balance of -5.
        f.add("1900-01-01", "", "", "0", QStringLiteral("Saldo inicial"));
        f.add("2024-01-01", "", "5", "-5", QStringLiteral("Renda"));
        f.openCatalogue();
        f.openDisplay();
        dialog = std::make_unique<TfInsert>(f.module());
        dialog->show();
    }
    // findChild returns null when no child has that object name, so every name used here must
    // match the dialog's.
    template <typename T> T* child(const char* name) { return dialog->findChild<T*>(QLatin1String(name)); }
    QComboBox* categoria() { return child<QComboBox>("cbCategoria"); }
    QComboBox* rubrica() { return child<QComboBox>("cbRubrica"); }
    QPushButton* save() { return child<QPushButton>("sbSave"); }

    // findText matches the whole, case-sensitive text by default. setCurrentIndex alone does not
    // emit activated, so the signal is emitted explicitly to reach the dialog's handler.
    void choose(QComboBox* box, const QString& text)
    {
        const int index = box->findText(text);
        // A failed ASSERT only returns from this helper. The calling test goes on, so the index is
        // never used when it is negative.
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    // The rubric is chosen after the category, because before a category is chosen the rubric list
    // is empty.
    void fill(const QString& category, const QString& rubric, const QString& receita, const QString& despesa)
    {
        choose(categoria(), category);
        choose(rubrica(), rubric);
        child<QLineEdit>("edtReceita")->setText(receita);
        child<QLineEdit>("edtDespesa")->setText(despesa);
    }
};

} // namespace

// Before any choice there are no rubrics and Save stays disabled. Casa lists 3 rubrics and Lazer
// lists 2. Save is enabled only once a rubric has been chosen.
TEST(TfInsert, ShowsTheCategoriesAndListsTheChosenCategorysRubrics)
{
    DialogFixture d;
    EXPECT_EQ(d.dialog->windowTitle(), QStringLiteral("Corvanta - Inserir movimento da conta"));
    EXPECT_EQ(d.categoria()->count(), 3);
    EXPECT_EQ(d.categoria()->currentIndex(), -1);
    EXPECT_EQ(d.rubrica()->count(), 0);
    EXPECT_FALSE(d.save()->isEnabled());
    EXPECT_EQ(d.f.query().value("descricao").toString(),
              QStringLiteral("Renda")); // oldest first, on the newest

    d.choose(d.categoria(), QStringLiteral("Casa"));
    EXPECT_EQ(d.rubrica()->count(), 3);
    d.choose(d.categoria(), QStringLiteral("Lazer"));
    ASSERT_EQ(d.rubrica()->count(), 2);
    EXPECT_EQ(d.rubrica()->itemText(0), QStringLiteral("Gastronomia"));
    EXPECT_EQ(d.rubrica()->currentIndex(), -1);
    EXPECT_FALSE(d.save()->isEnabled());
    d.choose(d.rubrica(), QStringLiteral("Gas"));
    EXPECT_TRUE(d.save()->isEnabled());
    EXPECT_EQ(d.dialog->iCat, 3);
    EXPECT_EQ(d.dialog->iRub, 5); // the whole name, not the first name beginning with it

    d.categoria()->setEditText(QStringLiteral("Cas")); // typed text that names no category
    // "Cas" is only the start of "Casa", so no category is taken: the rubrics empty and Save is
    // disabled again.
    EXPECT_EQ(d.rubrica()->count(), 0);
    EXPECT_FALSE(d.save()->isEnabled());
}

// Amounts are stored as integers scaled by 10000: "12,50" becomes 125000 and "0.5" becomes 5000. A
// comma and a dot are both accepted as the decimal mark.
TEST(TfInsert, SavesTheMovementTwiceWithoutBalanceAndStaysOpen)
{
    DialogFixture d;
    d.fill(QStringLiteral("Lazer"), QStringLiteral("Gas"), QStringLiteral("12,50"), QStringLiteral("0.5"));
    // A leap day must be stored exactly as '2024-02-29'.
    d.child<QDateEdit>("JvDateEdit")->setDate(QDate(2024, 2, 29));
    d.child<QLineEdit>("edtDescricao")->setText(QStringLiteral("Botija"));
    DialogRecorder boxes;
    d.dialog->ActionSaveExecute();
    // A second save with the same fields adds a second identical row. Nothing marks it as a
    // duplicate.
    d.dialog->ActionSaveExecute();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(
        d.f.rowCount(QStringLiteral("where descricao = 'Botija' and data = '2024-02-29' and iCategoria = 3 "
                                    "and iRubrica = 5 and receita = 125000 and despesa = 5000 "
                                    "and saldo is null")),
        2);
    EXPECT_TRUE(d.dialog->isVisible());
    EXPECT_EQ(d.child<QLineEdit>("edtReceita")->text(), QStringLiteral("12,50"));
    // After saving, the list is reloaded: 2 fixture rows plus 2 saved rows give 4.
    EXPECT_EQ(d.f.query().recordCount(), 4);
    EXPECT_EQ(d.f.query().value("descricao").toString(), QStringLiteral("Botija")); // newest first again
    EXPECT_FALSE(d.f.db().inTransaction());
    // The insert lists six columns and leaves out saldo, which is why the saved rows have a null
    // balance.
    EXPECT_EQ(
        TfInsert::insertStatement(),
        QStringLiteral(" Insert into conta (  data,  iCategoria,  iRubrica,  descricao,  receita,  despesa) "
                       "Values(:data,  :iCategoria,  :iRubrica,  :descricao,  :receita,  :despesa) "));
}

TEST(TfInsert, BadAmountsAndRefusedRowsStoreNothing)
{
    struct Case
    {
        const char* receita;
        const char* descricao;
        const char* message;
    };
    // Three amount texts that cannot be read, and one description, "boom", that the store is
    // expected to refuse. Each case must end in a single box and no new row.
    const Case cases[] = {
        {"", "x", "'' não é um montante válido."},
        {"1.2.3", "x", "'1.2.3' não é um montante válido."},
        {"1,000,50", "x", "'1,000,50' não é um montante válido."},
        {"5", "boom", "the store refused the movement"},
    };
    for (const Case& c : cases) {
        // A fresh fixture is built for each case, so the row count always starts at the two
        // fixture rows.
        DialogFixture d;
        d.fill(QStringLiteral("Casa"), QStringLiteral("Luz"), QString::fromUtf8(c.receita),
               QStringLiteral("0"));
        d.child<QLineEdit>("edtDescricao")->setText(QString::fromUtf8(c.descricao));
        DialogRecorder boxes;
        d.dialog->ActionSaveExecute();
        // An ASSERT failing inside the loop ends the whole test at the first failing case. The
        // streamed amount names that case.
        ASSERT_EQ(boxes.count(), 1) << c.receita;
        EXPECT_TRUE(boxes.requests()[0].text.contains(QString::fromUtf8(c.message)))
            << boxes.requests()[0].text.toStdString();
        EXPECT_EQ(d.f.rowCount(), 2) << c.receita;
        EXPECT_FALSE(d.f.db().inTransaction());
        EXPECT_EQ(d.f.query().recordCount(), 2) << "the list is loaded again after a failed save";
        // A failed save leaves the typed amount in its editor, so the user can correct it.
        EXPECT_EQ(d.child<QLineEdit>("edtReceita")->text(), QString::fromUtf8(c.receita));
    }
}

// Cancel clears the choices but keeps the 3 rubrics of Casa listed with none selected. It puts the
// placeholder description and "0.0" back, and sets today's date.
TEST(TfInsert, CancelClearsTheFormButKeepsTheRubricList)
{
    DialogFixture d;
    d.fill(QStringLiteral("Casa"), QStringLiteral("Luz"), QStringLiteral("3"), QStringLiteral("4"));
    d.dialog->ActionCancelExecute();
    EXPECT_EQ(d.dialog->iCat, -1);
    EXPECT_EQ(d.dialog->iRub, -1);
    EXPECT_EQ(d.categoria()->currentIndex(), -1);
    EXPECT_EQ(d.rubrica()->count(), 3);
    EXPECT_EQ(d.rubrica()->currentIndex(), -1);
    EXPECT_EQ(d.child<QLineEdit>("edtDescricao")->text(), QString::fromUtf8("[descrição]"));
    EXPECT_EQ(d.child<QLineEdit>("edtReceita")->text(), QStringLiteral("0.0"));
    EXPECT_EQ(d.child<QDateEdit>("JvDateEdit")->date(), QDate::currentDate());
    EXPECT_FALSE(d.child<QPushButton>("sbCancel")->isEnabled());
}

TEST(TfInsert, AmountEditorsTakeOneSeparator)
{
    DialogFixture d;
    auto* receita = d.child<QLineEdit>("edtReceita");
    receita->clear();
    receita->setFocus();
    // Trace of the typed keys: '-' is refused; '1', '2', ',' and '5' are taken; '.' is refused
    // because a separator is already there; '0' is taken; 'a' is refused. The result is "12,50".
    QTest::keyClicks(receita, QStringLiteral("-12,5.0a"));
    EXPECT_EQ(receita->text(), QStringLiteral("12,50"));

    // On X11 the Delete key carries the character 0x7f: it must still delete forward.
    receita->setCursorPosition(0);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f)));
    QApplication::sendEvent(receita, &del);
    // With the cursor at 0, a forward delete removes the '1'.
    EXPECT_EQ(receita->text(), QStringLiteral("2,50"));
}

TEST(TfInsert, DateEditorShowsTheRegionalFormatWithTheCentury)
{
    // The default locale is saved so it can be put back after the loop changes it.
    const QLocale before;
    for (const QLocale& regional : {QLocale(QLocale::English, QLocale::UnitedStates),
                                    QLocale(QLocale::Portuguese, QLocale::Portugal), QLocale::c()}) {
        QLocale::setDefault(regional);
        DialogFixture d;
        auto* date = d.child<QDateEdit>("JvDateEdit");
        // The date display format must show a four-digit year under US, Portuguese and C locales
        // alike.
        EXPECT_TRUE(date->displayFormat().contains(QStringLiteral("yyyy"))) << regional.name().toStdString();
        EXPECT_EQ(date->date(), QDate::currentDate());
    }
    QLocale::setDefault(before);
}

// A user who types the names and amounts instead of picking from the lists: a name typed in
// full and confirmed with Enter is chosen as a click chooses it, and the amounts are read in
// the regional format first.
TEST(TfInsert, KeyboardAloneEntersAMovement)
{
    struct Case
    {
        QLocale locale;
        const char* receita;
        const char* despesa;
        std::int64_t storedReceita;
        std::int64_t storedDespesa;
    };
    // Each amount is read in the locale's own format first. In pt "1 000,5" is 1000.5, stored as
    // 10005000. A dot there is still read as a decimal mark, so "12.5" gives 125000. In de "1.000"
    // is 1000, stored as 10000000.
    const Case cases[] = {
        {QLocale(QLocale::Portuguese, QLocale::Portugal), "1 000,5", "12.5", 10005000, 125000},
        {QLocale(QLocale::English, QLocale::UnitedStates), "1,000.5", "12,5", 10005000, 125000},
        {QLocale(QLocale::German, QLocale::Germany), "1.000", "0,25", 10000000, 2500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        QLocale::setDefault(c.locale);
        DialogFixture d;
        // The dialog is made the active window so that setFocus takes effect before keys are sent.
        QApplication::setActiveWindow(d.dialog.get());
        // Line edits are selected in full first, so typed text replaces their default text instead
        // of being added to it.
        auto type = [&](QWidget* into, const QString& text, Qt::Key then) {
            into->setFocus();
            if (auto* line = qobject_cast<QLineEdit*>(into))
                line->selectAll();
            QTest::keyClicks(into, text);
            QTest::keyClick(into, then);
        };
        // The full name confirmed with Return must set iCat just as a click does.
        type(d.categoria(), QStringLiteral("Lazer"), Qt::Key_Return);
        EXPECT_EQ(d.dialog->iCat, 3);
        ASSERT_EQ(d.rubrica()->count(), 2);
        EXPECT_FALSE(d.save()->isEnabled());
        type(d.rubrica(), QStringLiteral("Gastronomia"), Qt::Key_Return);
        EXPECT_EQ(d.dialog->iRub, 4);
        EXPECT_TRUE(d.save()->isEnabled());
        type(d.child<QLineEdit>("edtDescricao"), QStringLiteral("Jantar"), Qt::Key_Tab);
        type(d.child<QLineEdit>("edtReceita"), QString::fromUtf8(c.receita), Qt::Key_Tab);
        type(d.child<QLineEdit>("edtDespesa"), QString::fromUtf8(c.despesa), Qt::Key_Tab);
        DialogRecorder boxes;
        // A real mouse click on Save exercises the button's own connection, not a direct call to
        // the action.
        QTest::mouseClick(d.save(), Qt::LeftButton);
        EXPECT_EQ(boxes.count(), 0);
        EXPECT_EQ(
            d.f.rowCount(QStringLiteral("where descricao = 'Jantar' and iCategoria = 3 and iRubrica = 4 "
                                        "and receita = %1 and despesa = %2")
                             .arg(c.storedReceita)
                             .arg(c.storedDespesa)),
            1);
    }
    // The default is reset to the system locale, because the loop left it set to the last case.
    QLocale::setDefault(QLocale::system());
}
