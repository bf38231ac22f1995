/*
 * Tests for the movements page, each built on a PageFixture that owns a LedgerFixture, a
 * DialogRecorder and the page. Rows are added to the fixture first. open() then opens the
 * catalogue, builds, sizes, shows and activates the page, which loads the list newest first. Tests
 * drive the page through named child widgets and public handlers such as JvDBGridCellClick,
 * TimerStatusTimer and the chrono calls. They check the stored rows, the balance label, the status
 * panels and the boxes the recorder caught. They cover loading, colours, the balance walk from a
 * marked movement, deletion with rebalancing, search and totals, editing, the alert button, and
 * layout fitting in every language.
 */
#include "kit/language/LanguageDispatcher.h"
#include "ledger/InterfaceLanguage.h"
#include "ledger/LedgerFixture.h"
#include "ledger/LedgerMessages.h"
#include "ledger/widgets/DesktopAlert.h"
#include "ledger/widgets/TfMovements.h"
#include "support/DialogRecorder.h"
#include "support/RealStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStatusTipEvent>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <gtest/gtest.h>

using ledger::TfMovements;

namespace {

// Wraps LedgerFixture::money, so expected texts are built with the same format() that the page's
// label uses.
kit::Currency money(const char* text)
{
    return LedgerFixture::money(text);
}

struct PageFixture
{
    LedgerFixture f;
    // Members are destroyed in reverse order, so the page goes first and the recorder and the
    // ledger outlive it.
    std::unique_ptr<DialogRecorder> boxes = std::make_unique<DialogRecorder>();
    std::unique_ptr<TfMovements> page;

    // Must be called after the rows are added, because the page loads the list when it is first
    // shown. Activation lets setFocus and key clicks reach its editors.
    void open()
    {
        f.openCatalogue();
        page = std::make_unique<TfMovements>(f.module());
        page->resize(900, 600);
        page->show();
        QApplication::setActiveWindow(page.get());
    }
    template <typename T = QWidget> T* child(const char* name)
    {
        return page->findChild<T*>(QLatin1String(name));
    }
    bool enabled(const char* button) { return child(button)->isEnabled(); }
    void click(const char* button) { child<QToolButton>(button)->click(); }
    // Returns an empty string when nothing was recorded, so back() is never called on an empty
    // list.
    QString lastBox() const { return boxes->count() ? boxes->requests().back().text : QString(); }
};

// Pixels drawn in the red of a negative balance.
int redPixels(QWidget* widget)
{
    // grab renders the widget into a pixmap even where it is covered on screen.
    const QImage image = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // Only strong reds count: (255,0,0) does, but blue (0,0,255) and green (0,128,0) do
            // not.
            if (colour.red() > 180 && colour.green() < 90 && colour.blue() < 90)
                ++count;
        }
    }
    return count;
}

// A small account whose balances follow the amounts: 100, 90, 95.
void addThree(LedgerFixture& f)
{
    // 100 on the start record, 10 spent leaves 90, and 5 received brings it to 95.
    f.add("1900-01-01", "100", "", "100", QStringLiteral("Saldo inicial"));
    f.add("2024-01-01", "", "10", "90", QStringLiteral("Luz janeiro"));
    f.add("2024-01-02", "5", "", "95", QStringLiteral("Reembolso"));
}

} // namespace

TEST(TfMovements, FirstShowingLoadsNewestFirstWithTheCurrentBalance)
{
    PageFixture p;
    addThree(p.f);
    p.open();
    EXPECT_EQ(p.f.query().value("descricao").toString(), QStringLiteral("Reembolso"));
    // iNum starts at the newest movement's ID, 3.
    EXPECT_EQ(p.page->iNum.value(), 3);
    EXPECT_EQ(p.child<QLabel>("JvlblSaldoActual")->text(), money("95").format());
    EXPECT_EQ(p.page->statusText(TfMovements::Panel::Changes), QString::fromUtf8("Sem alterações"));
    EXPECT_EQ(p.boxes->count(), 0);
    // With no edit pending, all five commands are available.
    for (const char* button : {"LMDsbNew", "LMDsbCancel", "LMDsbCalcSaldo", "LMDsbTotal", "LMDsbSeeAll"})
        EXPECT_TRUE(p.enabled(button)) << button;
    EXPECT_EQ(p.child<QToolButton>("LMDsbCalcSaldo")->toolTip(), QStringLiteral("saldo"));
    EXPECT_EQ(p.child<QToolButton>("LMDsbCalcSaldo")->statusTip(), QStringLiteral("actualizar o saldo"));
    EXPECT_FALSE(p.child("LMDsbAlert")->isVisible());
    p.page->TimerStatusTimer(); // reads the lock keys; off without a keyboard
    EXPECT_EQ(p.page->statusText(TfMovements::Panel::NumLock), QStringLiteral("NUM"));
    EXPECT_EQ(p.page->statusText(TfMovements::Panel::CapsLock), QStringLiteral("CAPS"));
}

// Drawn under the program's own style sheet, whose text colour would win over a palette.
TEST(TfMovements, NegativeBalanceIsDrawnRedAndWarns)
{
    RealStyle style;
    ASSERT_TRUE(style.applied());
    // A negative balance must draw red in the label and raise one information box. A positive
    // balance must do neither.
    for (const char* saldo : {"-10.5", "10.5"}) {
        SCOPED_TRACE(saldo);
        const bool negative = saldo[0] == '-';
        PageFixture p;
        p.f.add("1900-01-01", "", "", "0");
        p.f.add("2024-01-01", "", "10.5", saldo);
        p.open();
        EXPECT_EQ(redPixels(p.child("JvlblSaldoActual")) > 0, negative);
        ASSERT_EQ(p.boxes->count(), negative ? 1 : 0);
        if (!negative)
            continue;
        EXPECT_EQ(p.boxes->requests()[0].kind, kit::DialogKind::Information);
        EXPECT_EQ(p.boxes->requests()[0].caption, QString::fromUtf8("Informação"));
        EXPECT_EQ(p.lastBox(), QString::fromUtf8("Neste momento, o seu saldo é negativo."));
    }
}

TEST(TfMovements, UpdateTheBalanceWalksFromTheClickedMovement)
{
    PageFixture p;
    addThree(p.f);
    // The late movement gets ID 4, but its date sorts it between the start record and Luz.
    const int added = p.f.add("2023-12-31", "", "50", "", QStringLiteral("Novo antigo")); // entered late
    p.open();
    QSignalSpy busy(&p.f.module().busyState(), &kit::BusyState::busyChanged);
    bool controlsBlocked = false;
    // Samples the controls at the moment busy turns on: the navigator and the search box are
    // disabled, the group box is hidden and the page reports busy.
    QObject::connect(&p.f.module().busyState(), &kit::BusyState::busyChanged, [&](bool on) {
        if (on)
            controlsBlocked = !p.child("LMDDBNavigator")->isEnabled() &&
                              !p.child("JvEditSearch")->isEnabled() && !p.child("LMDGroupBox")->isVisible() &&
                              p.page->isBusy();
    });
    // The late movement has the highest ID: clicking it leaves the mark; clicking the older
    // movement lowers it so the walk covers the late one.
    p.page->JvDBGridCellClick(2); // rows newest first: Reembolso, Luz, Novo antigo, Saldo inicial
    // Clicking ID 4 sets the mark to 4; clicking Luz (ID 2) lowers it to 2.
    EXPECT_EQ(p.page->iNum.value(), 4);
    p.page->JvDBGridCellClick(1);
    EXPECT_EQ(p.page->iNum.value(), 2);
    p.click("LMDsbCalcSaldo");
    EXPECT_TRUE(controlsBlocked);
    // One change to busy and one back, so the walk runs in a single busy period.
    ASSERT_EQ(busy.count(), 2);
    EXPECT_FALSE(p.page->isBusy());
    // The walk in date order: 100 - 50 = 50 for the late row, then 50 - 10 = 40 for Luz, then 40 +
    // 5 = 45 for Reembolso (ID 3).
    EXPECT_EQ(p.f.storedSaldo(added), money("50"));
    EXPECT_EQ(p.f.storedSaldo(3), money("45"));
    EXPECT_EQ(p.page->iNum.value(), 4);
    EXPECT_TRUE(p.child("LMDGroupBox")->isVisible());
    EXPECT_TRUE(p.child("JvDBGrid")->isVisible());
    EXPECT_EQ(p.child<QLabel>("JvlblSaldoActual")->text(), money("45").format());
    EXPECT_EQ(p.boxes->count(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(TfMovements, StartRecordReachedMidWalkReportsAndRestoresThePage)
{
    PageFixture p;
    // The start record carries the newest date, so a walk from ID 3 reaches it after the older
    // rows.
    p.f.add("2024-01-05", "", "", "7", QStringLiteral("Saldo inicial"));
    p.f.add("2024-01-01", "", "", "0");
    p.f.add("2024-01-02", "3", "", "0");
    p.open();
    // Sets the walk's starting mark directly, without a grid click.
    p.page->iNum.moveTo(3);
    p.click("LMDsbCalcSaldo");
    // The store's own refusal, then the walk's report naming it in the user's language.
    const QString refusal =
        QString::fromUtf8("Este é o registo de início da conta.\n\nNão pode ser eliminado nem alterado!");
    // Trace: ID 3 gets 0 + 3 = 3 and is written. The next row is the start record, which the store
    // refuses with a warning, and the walk then reports that refusal in a plain box.
    ASSERT_EQ(p.boxes->count(), 2);
    EXPECT_EQ(p.boxes->requests()[0].kind, kit::DialogKind::Warning);
    EXPECT_EQ(p.boxes->requests()[0].text, refusal);
    EXPECT_EQ(p.boxes->requests()[1].kind, kit::DialogKind::Plain);
    EXPECT_EQ(p.lastBox(), QStringLiteral("Ocorreu um erro = ") + refusal);
    EXPECT_EQ(p.f.storedSaldo(3), money("3"));
    EXPECT_TRUE(p.child("LMDGroupBox")->isVisible());
    EXPECT_FALSE(p.page->isBusy());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(TfMovements, DeleteRefusesTheStartRecordAsksAndRebalances)
{
    PageFixture p;
    addThree(p.f);
    p.open();
    // Rows are newest first, so the last row is the start record dated 1900-01-01.
    p.f.query().last(); // the start record
    p.click("LMDsbDelete");
    ASSERT_EQ(p.boxes->count(), 1);
    EXPECT_EQ(p.boxes->requests()[0].kind, kit::DialogKind::Warning);
    EXPECT_EQ(
        p.lastBox(),
        QString::fromUtf8("Este é o registo de início da conta.\n\nNão pode ser eliminado nem alterado!"));
    EXPECT_EQ(p.f.rowCount(), 3);

    // No behaves as Cancel: the list is reloaded and "Cancelar" disabled.
    p.f.query().locate("ID", 2);
    // Cleared before each delete, so count and lastBox speak only of that click.
    p.boxes->clear();
    p.click("LMDsbDelete");
    ASSERT_EQ(p.boxes->count(), 1);
    EXPECT_EQ(p.boxes->requests()[0].kind, kit::DialogKind::Question);
    // The question's default button is No.
    EXPECT_EQ(p.boxes->requests()[0].defaultButton, QMessageBox::No);
    // The question quotes the description and the formatted expense of 10.
    EXPECT_EQ(p.lastBox(), QString::fromUtf8("Eliminar a referência \"Luz janeiro\"\n\nno montante de ") +
                               money("10").format() + QStringLiteral(" ?"));
    EXPECT_EQ(p.f.rowCount(), 3);
    EXPECT_FALSE(p.enabled("LMDsbCancel"));
    EXPECT_EQ(p.page->iNum.value(), 3);

    p.f.query().locate("ID", 2);
    p.boxes->clear();
    // The recorder answers Yes, so the delete goes ahead.
    p.boxes->answer(QMessageBox::Yes);
    p.click("LMDsbDelete");
    EXPECT_EQ(p.f.rowCount(), 2);
    // Without the 10 spent on Luz, Reembolso's balance becomes 100 + 5 = 105.
    EXPECT_EQ(p.f.storedSaldo(3), money("105"));
    EXPECT_EQ(p.child<QLabel>("JvlblSaldoActual")->text(), money("105").format());
    EXPECT_EQ(p.page->iNum.value(), 2);
}

TEST(TfMovements, SearchFindsLiterallyAndTotalsSumWhatItFound)
{
    PageFixture p;
    addThree(p.f);
    p.f.add("2024-01-03", "", "2", "", QStringLiteral("Luz 100% verde"));
    p.open();
    auto* search = p.child<QLineEdit>("JvEditSearch");
    p.click("LMDsbProcurar");
    EXPECT_EQ(p.lastBox(), QStringLiteral("Por favor, digite o texto."));
    EXPECT_FALSE(p.enabled("LMDsbSeeAll"));

    search->setText(QStringLiteral("luz"));
    search->setFocus();
    // Return in the search box runs the search. "luz" finds both "Luz janeiro" and "Luz 100%
    // verde", so matching ignores case.
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_TRUE(p.lastBox().startsWith(
        QString::fromUtf8("Resultado da pesquisa:\nencontrado(s) 2 registos com o texto\n luz")));
    EXPECT_EQ(p.f.query().recordCount(), 2);
    EXPECT_TRUE(p.enabled("LMDsbSeeAll"));
    EXPECT_TRUE(p.enabled("LMDsbTotal"));

    // The percent sign is searched as typed; only "Luz 100% verde" holds "0%".
    search->setText(QStringLiteral("0%"));
    p.click("LMDsbProcurar");
    EXPECT_EQ(p.f.query().recordCount(), 1);

    search->setText(QStringLiteral("luz"));
    p.click("LMDsbProcurar");
    p.click("LMDsbTotal");
    // Totals cover the 2 rows found: no income and 10 + 2 = 12 spent, giving a balance of -12.
    EXPECT_EQ(p.lastBox(), QString::fromUtf8("Número de movimentos registados: 2 ;\n\nTotal de Entradas: ") +
                               money("0").format() + QString::fromUtf8(" ;\n\nTotal de Saídas: ") +
                               money("12").format() + QStringLiteral(" ;\n\nSaldo: ") +
                               money("-12").format() + QStringLiteral(" ."));
    // After the totals all 4 rows are listed again, while the search text stays in the box.
    EXPECT_EQ(p.f.query().recordCount(), 4);
    EXPECT_EQ(search->text(), QStringLiteral("luz"));

    p.click("LMDsbSeeAll");
    EXPECT_TRUE(search->text().isEmpty());
    EXPECT_FALSE(p.enabled("LMDsbCancel"));
    EXPECT_EQ(p.page->statusText(TfMovements::Panel::Changes), QString::fromUtf8("Sem alterações"));
}

TEST(TfMovements, TypingIntoAnEmptyListStoresANewMovementAtOnce)
{
    PageFixture p;
    addThree(p.f);
    p.open();
    p.child<QLineEdit>("JvEditSearch")->setText(QStringLiteral("nada disto"));
    p.click("LMDsbProcurar");
    // The search matched nothing, so the grid is empty before typing.
    ASSERT_EQ(p.f.query().recordCount(), 0);
    p.boxes->clear();
    auto* descricao = p.child<QLineEdit>("DBDescricao");
    descricao->setFocus();
    // A single character typed into an empty list creates and stores a row at once, and that row
    // already has a date.
    QTest::keyClicks(descricao, QStringLiteral("C"));
    EXPECT_EQ(p.boxes->count(), 0);
    EXPECT_EQ(p.f.rowCount(QStringLiteral("where descricao = 'C' and data is not null")), 1);
    EXPECT_EQ(p.page->statusText(TfMovements::Panel::Changes), QString::fromUtf8("Com alterações"));
    EXPECT_TRUE(p.enabled("LMDsbCancel"));
    // While a change is pending, New and the balance update are disabled and Cancel is enabled.
    EXPECT_FALSE(p.enabled("LMDsbNew"));
    EXPECT_FALSE(p.enabled("LMDsbCalcSaldo"));
}

TEST(TfMovements, EditorsWriteAmountsWithAComma)
{
    PageFixture p;
    addThree(p.f);
    p.open();
    auto* receita = p.child<QLineEdit>("DBReceita");
    receita->setFocus();
    receita->selectAll();
    // The second separator '.' is refused, so "12,5.0" becomes "12,50".
    QTest::keyClicks(receita, QStringLiteral("12,5.0"));
    EXPECT_EQ(receita->text(), QStringLiteral("12,50"));
    EXPECT_EQ(p.page->iNum.value(), 3);       // editing the newest (ID 3) keeps the mark
    QTest::keyClick(receita, Qt::Key_Return); // Enter moves on as Tab does
    EXPECT_EQ(QApplication::focusWidget(), p.child("DBDespesa"));
    // The edit is still pending until it is posted; 12.5 is then stored as 125000.
    p.f.query().postPending();
    EXPECT_EQ(p.f.rowCount(QStringLiteral("where ID = 3 and receita = 125000")), 1);
}

TEST(TfMovements, HintsAndChronometerUseStatusPanelZero)
{
    PageFixture p;
    addThree(p.f);
    p.open();
    QStatusTipEvent tip(QStringLiteral("novo registo"));
    // A status tip sent to the page is shown in the hint panel.
    QApplication::sendEvent(p.page.get(), &tip);
    EXPECT_EQ(p.page->statusText(TfMovements::Panel::Hint), QStringLiteral("novo registo"));
    p.page->StartChrono();
    // A single tick right after the start shows zero elapsed time.
    p.page->TimerChronoTimer();
    EXPECT_EQ(p.page->statusText(TfMovements::Panel::Hint), QStringLiteral("Tempo -> 00h 00m 00s"));
    p.page->StopChrono();
}

TEST(TfMovements, AlertButtonAppearsOverUpdateTheBalance)
{
    PageFixture p;
    addThree(p.f);
    p.open();
    QEvent enter(QEvent::Enter);
    // Entering "Actualizar o saldo" shows the alert button next to it.
    QApplication::sendEvent(p.child("LMDsbCalcSaldo"), &enter);
    EXPECT_TRUE(p.child("LMDsbAlert")->isVisible());
    EXPECT_EQ(p.child("LMDsbAlert")->statusTip(), QString::fromUtf8("alerta para a actualização"));
    p.click("LMDsbAlert");
    // Clicking the alert creates a DesktopAlert as a child of the page, which findChild can reach.
    auto* alert = p.page->findChild<ledger::DesktopAlert*>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->header(), QStringLiteral("Antes de clicar na Actualização do Saldo:"));
    EXPECT_EQ(alert->text(),
              QString::fromUtf8(" \nColoque, na grade, o cursor do rato no primeiro movimento que inseriu "
                                "ou alterou nesta sessão.\nNão precisa de actualizar o saldo desde o "
                                "início."));
}

TEST(TfMovements, GridShowsThePagesColumnsAndColours)
{
    PageFixture p;
    p.f.add("1900-01-01", "", "", "0", QStringLiteral("Saldo inicial"));
    p.f.add("2024-01-01", "", "3", "-3");
    p.f.add("2024-01-02", "3", "", "0");
    p.open();
    auto* grid = p.child<QTableView>("JvDBGrid");
    QAbstractItemModel* model = grid->model();
    auto column = [&](const char* field) { return p.f.query().fieldIndex(QLatin1String(field)); };
    auto colour = [&](int row, const char* field) {
        return model->index(row, column(field)).data(Qt::ForegroundRole).value<QColor>();
    };
    // Row 0 is the newest row, whose balance is 0; row 1 holds the balance of -3.
    EXPECT_EQ(colour(0, "saldo"), QColor(0, 0, 255)); // exactly 0 is blue
    EXPECT_EQ(colour(1, "saldo"), QColor(255, 0, 0));
    EXPECT_EQ(colour(0, "receita"), QColor(0, 128, 0));
    EXPECT_EQ(colour(0, "despesa"), QColor(255, 0, 255));
    for (const char* hidden : {"ID", "iCategoria", "iRubrica"})
        EXPECT_TRUE(grid->isColumnHidden(column(hidden))) << hidden;
    QHeaderView* header = grid->horizontalHeader();
    const char* order[] = {"data", "categoria", "rubrica", "descricao", "receita", "despesa", "saldo"};
    // Compares each adjacent pair, from order[0] with order[1] through order[5] with order[6].
    for (int visual = 1; visual < 7; ++visual)
        EXPECT_LT(header->visualIndex(column(order[visual - 1])), header->visualIndex(column(order[visual])));
    EXPECT_EQ(model->headerData(column("descricao"), Qt::Horizontal).toString(),
              QString::fromUtf8("Descrição"));
}

TEST(TfMovements, NewMovementDialogOpensBelowAndRightOfTheWindowCorner)
{
    PageFixture p;
    addThree(p.f);
    p.open();
    p.page->move(100, 50);
    QPoint placed;
    // The zero-delay timer fires inside the modal dialog's own event loop. It records the dialog's
    // position and then closes it, so the click can return.
    QTimer::singleShot(0, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            placed = dialog->pos();
            dialog->close();
        }
    });
    p.click("LMDsbNew");
    // The dialog is placed 220 px right of and 60 px below the window's corner.
    EXPECT_EQ(placed, p.page->window()->pos() + QPoint(220, 60));
    // The list stays oldest first, on the newest movement, until something reloads it.
    EXPECT_EQ(p.f.query().recNo(), 2);
    EXPECT_EQ(p.f.query().value("descricao").toString(), QStringLiteral("Reembolso"));
}

TEST(TfMovements, TotalsOfTheWholeListLeaveTheCurrentBalanceShown)
{
    PageFixture p;
    addThree(p.f);
    p.open();
    p.click("LMDsbTotal");
    ASSERT_EQ(p.boxes->count(), 1);
    // The newest movement (an income of 5) is summed with the others.
    EXPECT_EQ(p.lastBox(), QString::fromUtf8("Número de movimentos registados: 3 ;\n\nTotal de Entradas: ") +
                               money("105").format() + QString::fromUtf8(" ;\n\nTotal de Saídas: ") +
                               money("10").format() + QStringLiteral(" ;\n\nSaldo: ") + money("95").format() +
                               QStringLiteral(" ."));
    // Showing the totals does not change the balance label.
    EXPECT_EQ(p.child<QLabel>("JvlblSaldoActual")->text(), money("95").format());
}

// Reloading the list drops what the editors hold; an edit typed but not yet written must reach
// the store before "Ver todos" or the new-movement dialog reloads it.
TEST(TfMovements, AnEditStillPendingIsWrittenBeforeTheListReloads)
{
    for (const char* button : {"LMDsbSeeAll", "LMDsbNew"}) {
        PageFixture p;
        addThree(p.f);
        p.open();
        auto* descricao = p.child<QLineEdit>("DBDescricao");
        descricao->setFocus();
        // Moves the cursor to the end without selecting, so " pago" is added to "Reembolso".
        descricao->end(false);
        QTest::keyClicks(descricao, QStringLiteral(" pago"));
        // The Edit state shows that the change has not yet been written when the button is
        // clicked.
        ASSERT_EQ(p.f.query().state(), kit::DataSet::State::Edit) << button;
        QTimer::singleShot(0, [] {
            if (QWidget* dialog = QApplication::activeModalWidget())
                dialog->close();
        });
        p.click(button);
        EXPECT_EQ(p.f.rowCount(QStringLiteral("where ID = 3 and descricao = 'Reembolso pago'")), 1) << button;
        EXPECT_EQ(p.boxes->count(), 0) << button;
    }
}

// A movement entered late with an older date lies before the base row that its ID names: its
// deletion must still take its amount out of every later balance.
TEST(TfMovements, DeletingALateEnteredOlderMovementRebalancesFromBeforeIt)
{
    PageFixture p;
    p.f.add("1900-01-01", "100", "", "100", QStringLiteral("Saldo inicial"));
    const int renda = p.f.add("2024-01-10", "", "10", "40", QStringLiteral("Renda"));
    const int reembolso = p.f.add("2024-01-20", "5", "", "45", QStringLiteral("Reembolso"));
    // The stored balances already include the late row: 100 - 50 - 10 = 40 and 40 + 5 = 45.
    const int late = p.f.add("2024-01-05", "", "50", "50", QStringLiteral("Esquecido"));
    p.open();
    p.f.query().locate("ID", late);
    p.boxes->answer(QMessageBox::Yes);
    p.click("LMDsbDelete");
    EXPECT_EQ(p.f.rowCount(), 3);
    // Without it, Renda becomes 100 - 10 = 90 and Reembolso 90 + 5 = 95.
    EXPECT_EQ(p.f.storedSaldo(renda), money("90"));
    EXPECT_EQ(p.f.storedSaldo(reembolso), money("95"));
    EXPECT_EQ(p.child<QLabel>("JvlblSaldoActual")->text(), money("95").format());
}

TEST(TfMovements, ChangesStateFitsItsPanelInEveryLanguage)
{
    PageFixture p;
    addThree(p.f);
    p.open();
    kit::LanguageDispatcher languages;
    auto* panel = p.child<QFrame>("JvStatusBarPanel2");
    for (kit::Language language : kit::AllLanguages) {
        languages.setActiveLanguage(language);
        QCoreApplication::processEvents(); // the language change reaches windows as a posted event
        for (int message : {ledger::LedgerMessages::WithChanges, ledger::LedgerMessages::WithoutChanges}) {
            const QString text = ledger::LedgerMessages::text(message);
            // Six pixels of the panel's contents are kept clear of the text.
            EXPECT_LE(panel->fontMetrics().horizontalAdvance(text), panel->contentsRect().width() - 6)
                << text.toStdString();
        }
    }
    // Portuguese is set again because the other tests expect Portuguese texts.
    languages.setActiveLanguage(kit::Language::Portuguese);
}

TEST(TfMovements, BalanceOnDateReadsAsMoney)
{
    PageFixture p;
    addThree(p.f);
    // The newest row is added with no balance, so the editor first shows it empty.
    p.f.add("2024-01-03", "", "1.2345", "", QStringLiteral("Sem saldo"));
    p.open();
    auto* saldo = p.child<QLineEdit>("DBSaldo");
    EXPECT_TRUE(saldo->isReadOnly());
    EXPECT_TRUE(saldo->text().isEmpty()); // a new movement has no balance yet
    p.f.query().locate("ID", 3);
    EXPECT_EQ(saldo->text(), money("95").format());
    // The stored integer is scaled by 10000, so -1234567 is shown as -123.4567.
    p.f.exec(QStringLiteral("update conta set saldo = -1234567 where ID = 3"));
    p.f.query().refresh();
    EXPECT_EQ(saldo->text(), money("-123.4567").format());
}

// On a large account the grid marks the navigator's row and scrolls to it, also after a reload.
TEST(TfMovements, GridFollowsTheNavigatorToRowsOffScreen)
{
    PageFixture p;
    p.f.add("1900-01-01", "100", "", "100", QStringLiteral("Saldo inicial"));
    // 80 daily movements plus the start record give 81 rows. Newest first, the start record is row
    // 80.
    for (int day = 1; day <= 80; ++day)
        p.f.add(QDate(2024, 1, 1).addDays(day).toString(Qt::ISODate), "", "1", "",
                QStringLiteral("Movimento %1").arg(day));
    p.open();
    auto* grid = p.child<QTableView>("JvDBGrid");
    auto* navigator = p.child("LMDDBNavigator");
    const int description = p.f.query().fieldIndex("descricao");
    auto shownAndMarked = [&](int row) {
        const QRect cell = grid->visualRect(grid->model()->index(row, description));
        // The row must be selected and its cell fully inside the viewport.
        return grid->selectionModel()->isRowSelected(row, {}) && grid->viewport()->rect().contains(cell);
    };
    EXPECT_TRUE(shownAndMarked(0));
    for (const char* reload : {"", "LMDsbSeeAll"}) {
        SCOPED_TRACE(reload);
        if (*reload)
            p.click(reload);
        navigator->findChild<QToolButton*>(QStringLiteral("last"))->click(); // the oldest movement
        EXPECT_EQ(p.child<QLineEdit>("DBDescricao")->text(), QStringLiteral("Saldo inicial"));
        EXPECT_TRUE(shownAndMarked(80));
        EXPECT_FALSE(shownAndMarked(0));
        navigator->findChild<QToolButton*>(QStringLiteral("first"))->click();
        EXPECT_TRUE(shownAndMarked(0));
    }
}

TEST(TfMovements, CommandColumnStaysPutWhenTheAlertComesAndGoes)
{
    PageFixture p;
    addThree(p.f);
    p.open();
    auto geometries = [&] {
        QCoreApplication::processEvents(); // the layout follows a shown or hidden child later
        QList<QRect> list;
        for (const char* button : {"LMDsbNew", "LMDsbCancel", "LMDsbDelete", "LMDsbCalcSaldo",
                                   "LMDsbPrintAll", "LMDsbTotal", "LMDsbSeeAll"})
            list << p.child(button)->geometry();
        return list;
    };
    const QList<QRect> before = geometries();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(p.child("LMDsbCalcSaldo"), &enter);
    ASSERT_TRUE(p.child("LMDsbAlert")->isVisible());
    EXPECT_TRUE(geometries() == before);
    // The alert button must sit beside "Actualizar o saldo", never over it.
    EXPECT_FALSE(p.child("LMDsbAlert")->geometry().intersects(p.child("LMDsbCalcSaldo")->geometry()));
    p.child("LMDsbAlert")->hide(); // what leaving "Actualizar o saldo" does five seconds later
    EXPECT_TRUE(geometries() == before);
}

// A change while editing leaves the buttons as they are, but an edit waiting to be written is a
// change: the panel says so until the row is written.
TEST(TfMovements, ChangesPanelTellsOfAPendingEdit)
{
    PageFixture p;
    addThree(p.f);
    p.open();
    auto* descricao = p.child<QLineEdit>("DBDescricao");
    descricao->setFocus();
    // One typed character leaves an edit pending, and the panel reports a change before anything
    // is written.
    QTest::keyClicks(descricao, QStringLiteral("!"));
    EXPECT_EQ(p.page->statusText(TfMovements::Panel::Changes), QString::fromUtf8("Com alterações"));
    p.f.query().postPending();
    EXPECT_EQ(p.page->statusText(TfMovements::Panel::Changes), QString::fromUtf8("Sem alterações"));
}

// Editors show amounts as a currency field's edit text in the regional format, read what is
// typed in that format first (group separators included) and ParseAmount's readings after it,
// and what they show reads back to the same amount.
TEST(TfMovements, AmountEditorsFollowTheRegionalFormat)
{
    struct Case
    {
        QLocale locale;
        const char* typed;
        std::int64_t stored;
        const char* shown;
    };
    const QLocale pt(QLocale::Portuguese, QLocale::Portugal);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    // In pt "1600" becomes 16000000 and is shown as "1600,00". In en "1.0001" keeps all four
    // decimals, stored as 10001. In de "12.5" is not a valid grouped number, so it is read as
    // 12.5, stored as 125000.
    const Case cases[] = {
        {pt, "1 000,5", 10005000, "1000,50"}, {pt, "12.5", 125000, "12,50"},
        {pt, "1600", 16000000, "1600,00"},    {en, "1,000.5", 10005000, "1000.50"},
        {en, "12,5", 125000, "12.50"},        {en, "1.0001", 10001, "1.0001"},
        {de, "1.000", 10000000, "1000,00"},   {de, "1.000,25", 10002500, "1000,25"},
        {de, "12.5", 125000, "12,50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString() + " " + c.typed);
        QLocale::setDefault(c.locale);
        PageFixture p;
        addThree(p.f);
        p.open();
        auto* receita = p.child<QLineEdit>("DBReceita");
        // The editor first shows the stored 5 as its edit text, and that text reads back to 5.
        EXPECT_EQ(receita->text(), money("5").toEditString(c.locale));
        EXPECT_EQ(kit::ReadTypedAmount(receita->text(), c.locale), money("5"));
        receita->setFocus();
        receita->selectAll();
        QTest::keyClicks(receita, QString::fromUtf8(c.typed));
        QTest::keyClick(receita, Qt::Key_Return);
        p.f.query().postPending();
        EXPECT_EQ(p.f.rowCount(QStringLiteral("where ID = 3 and receita = %1").arg(c.stored)), 1);
        // What is shown after writing carries no group separator, so it reads back in the same
        // locale.
        EXPECT_EQ(receita->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(p.boxes->count(), 0);
    }
    QLocale::setDefault(QLocale::system());
}

// Every column but the description is as wide as its widest text in every language, and all of
// them fit the main window's page area; the description alone may be cut, and then shows
// itself whole as tooltip. The search box keeps room to type in beside its caption.
TEST(TfMovements, GridColumnsAndSearchStripFitTheirTextsInEveryLanguage)
{
    RealStyle style;
    ASSERT_TRUE(style.applied());
    kit::LanguageDispatcher languages;
    const QString longDescription =
        QStringLiteral("Seguro anual da casa e do recheio, pago em duas prestações");
    for (kit::Language language : kit::AllLanguages) {
        SCOPED_TRACE(InterfaceLanguage::code(language).toStdString());
        languages.setActiveLanguage(language);
        // The language and the regional format are switched together, so dates and amounts take
        // that language's widths.
        QLocale::setDefault(InterfaceLanguage::regionalFormat(language));
        DialogRecorder boxes;
        LedgerFixture f(language);
        f.add("1900-01-01", "", "", "0", QStringLiteral("Saldo inicial"));
        // One row for each catalogue rubric, so every category and rubric name is measured.
        for (const store::CatalogueRubric& rubric : store::Catalogue::rubrics())
            f.exec(QStringLiteral("insert into conta (data, iCategoria, iRubrica, descricao, despesa, saldo) "
                                  "values ('2024-03-01', %1, %2, 'x', 10000, 0)")
                       .arg(rubric.category)
                       .arg(rubric.key));
        // Two times of day: some short formats drop leading zeros ("2/1/2024 9:05:00").
        f.exec(QStringLiteral("insert into conta (data, iCategoria, iRubrica, descricao, saldo) values "
                              "('2024-01-02 09:05:00', 1, 1, 'y', 0)"));
        f.exec(
            QStringLiteral("insert into conta (data, iCategoria, iRubrica, descricao, receita, saldo) values "
                           "('2024-12-28 23:58:58', 10, 46, '%1', 9876543210, -12345678900)")
                .arg(longDescription));
        f.openCatalogue();
        TfMovements page(f.module());
        // The size of the main window's page area, which all columns must fit.
        page.resize(806, 700); // the main window's page area
        page.show();
        QCoreApplication::processEvents();

        auto* grid = page.findChild<QTableView*>(QStringLiteral("JvDBGrid"));
        QHeaderView* header = grid->horizontalHeader();
        kit::DataSet& query = f.query();
        for (const char* field : {"data", "categoria", "rubrica", "receita", "despesa", "saldo"}) {
            const int column = query.fieldIndex(QLatin1String(field));
            int widest = header->sectionSizeHint(column);
            for (int row = 0; row < query.recordCount(); ++row)
                widest =
                    std::max(widest, grid->sizeHintForIndex(grid->model()->index(row, column)).width() + 1);
            // No column but the description may be narrower than its header or than any of its
            // cells.
            EXPECT_GE(grid->columnWidth(column), widest) << field;
        }
        const int saldo = query.fieldIndex(QStringLiteral("saldo"));
        // The balance, the rightmost column, must end inside the viewport.
        EXPECT_LE(header->sectionViewportPosition(saldo) + grid->columnWidth(saldo),
                  grid->viewport()->width());
        const int description = query.fieldIndex(QStringLiteral("descricao"));
        EXPECT_GE(grid->columnWidth(description), 80);

        // The newest movement, first in the list, has the long description.
        const QRect cell = grid->visualRect(grid->model()->index(0, description));
        // A tooltip event at the centre of the first description cell must show the whole long
        // text.
        QHelpEvent tip(QEvent::ToolTip, cell.center(), grid->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(grid->viewport(), &tip);
        EXPECT_EQ(QToolTip::text(), longDescription);
        QToolTip::hideText();

        auto* search = page.findChild<QLineEdit*>(QStringLiteral("JvEditSearch"));
        EXPECT_GE(search->width(), 140);
        // No caption may be squeezed below its minimum size.
        for (QLabel* caption : page.findChildren<QLabel*>())
            EXPECT_GE(caption->width(), caption->minimumSizeHint().width()) << caption->text().toStdString();
        EXPECT_LE(page.findChild<QWidget*>(QStringLiteral("LMDsbPrint"))->geometry().right(), page.width());
    }
    // The default locale and the language are reset so the tests that follow see Portuguese and
    // the system format.
    QLocale::setDefault(QLocale::system());
    languages.setActiveLanguage(kit::Language::Portuguese);
}
