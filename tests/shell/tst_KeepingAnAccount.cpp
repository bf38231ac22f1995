/*
 * Drives the real program from end to end: a seeded folder is started with runProgram, and a
 * callback registered with whenMainMenuShown acts on the shown main window. The callback opens the
 * movements page, enters movements through the modal new-movement dialog, recomputes the balance
 * and closes the window. Because that dialog is modal, the clicks that open it do not return until
 * it closes, so the filling is queued on a zero timer beforehand. After the run the test compares
 * the balance read during it, deciphers the account to check each saved running balance, and
 * starts once more to see the same balance.
 */
#include "MainMenuDriver.h"
#include "ProgramFolder.h"
#include "ledger/widgets/TfInsert.h"
#include "ledger/widgets/TfMovements.h"
#include "shell/widgets/StartUp.h"
#include "store/StorageSeed.h"
#include "support/DialogRecorder.h"
#include "ui/widgets/TfMSN.h"
#include "ui/widgets/TfMainMenu.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using Role = ProgramFolder::Role;

namespace {

// Picks an entry by its exact text and also emits activated, because setCurrentIndex alone emits
// only currentIndexChanged, and handlers connected to activated would not run otherwise.
void choose(QComboBox* box, const QString& text)
{
    const int index = box->findText(text);
    // findText gives -1 for a text that is not listed; the assertion names that text and returns
    // from this helper only, so the caller goes on with its next field.
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// Fills the open new-movement dialog and saves once per movement, then leaves it.
void enterMovements(const QList<QStringList>& movements)
{
    // The dialog is found as the active modal widget, so this must run while the dialog is open,
    // from a timer queued before the click that opens it.
    auto* dialog = qobject_cast<ledger::TfInsert*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    for (const QStringList& m : movements) {
        // Each row gives the ISO date, category, rubric, description, income and expense in that
        // order; every field is set on each pass, so a row must hold all six.
        dialog->findChild<QDateEdit*>("JvDateEdit")->setDate(QDate::fromString(m[0], Qt::ISODate));
        choose(dialog->findChild<QComboBox*>("cbCategoria"), m[1]);
        choose(dialog->findChild<QComboBox*>("cbRubrica"), m[2]);
        dialog->findChild<QLineEdit*>("edtDescricao")->setText(m[3]);
        dialog->findChild<QLineEdit*>("edtReceita")->setText(m[4]);
        dialog->findChild<QLineEdit*>("edtDespesa")->setText(m[5]);
        // The same dialog pointer is reused for the next row, so Save must leave the dialog open.
        QTest::mouseClick(dialog->findChild<QPushButton*>("sbSave"), Qt::LeftButton);
    }
    // Exit ends the dialog's modal loop, which lets the click on the New button return in the
    // caller.
    QTest::mouseClick(dialog->findChild<QPushButton*>("sbExit"), Qt::LeftButton);
}

} // namespace

// A user keeps an account from end to end in the real program: enters movements, updates the
// balance, closes, and finds everything again at the next start.
TEST(KeepingAnAccount, MovementsAndBalancesSurviveTheNextStart)
{
    // The storage files are written under the keys the session uses for the account and the
    // catalogue, so the program started below can open them.
    ProgramFolder folder;
    store::StorageSeed::writeMissing(folder.path(), shell::StorageSession::keyText(Role::Account),
                                     shell::StorageSession::keyText(Role::Catalogue));
    DialogRecorder dialogs;
    // A zero pause keeps the notice from delaying the page; the setting is class-wide, so the test
    // sets it back to 5000 at its end.
    ui::TfMSN::setPause(0);

    QString balanceShown;
    QObject scope; // a run that ended early leaves no timer behind
    whenMainMenuShown(&scope, [&](ui::TfMainMenu* menu) {
        menu->JvXPBarContaCorrenteItems0Click();
        auto* page = menu->findChild<ledger::TfMovements*>();
        ASSERT_NE(page, nullptr);
        // The click on LMDsbNew below opens a modal dialog and blocks until it closes, so the
        // entry is queued first and runs inside that dialog's event loop.
        QTimer::singleShot(0, [] {
            enterMovements({{"2026-01-05", "Rendimentos", "Vencimento", "Ordenado", "1500,10", "0"},
                            {"2026-01-06", "Habitação", "Água", "Água de Janeiro", "0", "23.45"},
                            {"2026-01-07", "Alimentação ", "Cafetaria", "Café", "0", "0,65"}});
        });
        QTest::mouseClick(page->findChild<QWidget*>("LMDsbNew"), Qt::LeftButton);
        // Recomputes after the three rows: 1500,10 − 23.45 − 0,65 gives 1476.00.
        QTest::mouseClick(page->findChild<QWidget*>("LMDsbCalcSaldo"), Qt::LeftButton);
        // Read while the page still exists, before closing the menu ends the run.
        balanceShown = page->findChild<QLabel*>("JvlblSaldoActual")->text();
        menu->close();
    });
    // runProgram returns once its event loop ends; 0 is expected after the menu closes normally.
    EXPECT_EQ(shell::runProgram(folder.path(), {}), 0);

    // Amounts carry four decimal places, so 1476.00 is 14760000 units.
    EXPECT_EQ(balanceShown, kit::Currency::fromUnits(14760000).format());
    EXPECT_FALSE(QFileInfo::exists(folder.data()));
    const QString account = folder.decipher(Role::Account);
    // Each saldo is the running balance after its row: 15001000, then 15001000 − 234500 =
    // 14766500, then 14766500 − 6500 = 14760000; only rows with an ID above 1 are compared.
    EXPECT_EQ(
        ProgramFolder::query(account, "select descricao || '=' || saldo from conta where ID > 1 order by ID"),
        QStringLiteral("Ordenado=15001000,Água de Janeiro=14766500,Café=14760000"));

    // The next start shows the same balance.
    whenMainMenuShown(&scope, [&](ui::TfMainMenu* menu) {
        // The label is now looked up on the whole menu, and must show the balance read back from
        // the saved account.
        menu->JvXPBarContaCorrenteItems0Click();
        balanceShown = menu->findChild<QLabel*>("JvlblSaldoActual")->text();
        menu->close();
    });
    EXPECT_EQ(shell::runProgram(folder.path(), {}), 0);
    EXPECT_EQ(balanceShown, kit::Currency::fromUnits(14760000).format());
    // Puts back the notice pause that was set to zero at the start.
    ui::TfMSN::setPause(5000);
}
