#include "kit/language/LanguageDispatcher.h"
#include "ledger/LedgerFixture.h"
#include "ledger/LedgerMessages.h"
#include "ledger/widgets/DesktopAlert.h"
#include "ledger/widgets/TfMovements.h"
#include "support/DialogRecorder.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStatusTipEvent>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using ledger::TfMovements;

namespace {

kit::Currency money(const char* text)
{
    return LedgerFixture::money(text);
}

struct PageFixture
{
    LedgerFixture f;
    std::unique_ptr<DialogRecorder> boxes = std::make_unique<DialogRecorder>();
    std::unique_ptr<TfMovements> page;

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
    QString lastBox() const { return boxes->count() ? boxes->requests().back().text : QString(); }
};

// A small account whose balances follow the amounts: 100, 90, 95.
void addThree(LedgerFixture& f)
{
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
    EXPECT_EQ(p.page->iNum.value(), 3);
    EXPECT_EQ(p.child<QLabel>("JvlblSaldoActual")->text(), money("95").format());
    EXPECT_EQ(p.page->statusText(TfMovements::Panel::Changes), QString::fromUtf8("Sem alterações"));
    EXPECT_EQ(p.boxes->count(), 0);
    for (const char* button : {"LMDsbNew", "LMDsbCancel", "LMDsbCalcSaldo", "LMDsbTotal", "LMDsbSeeAll"})
        EXPECT_TRUE(p.enabled(button)) << button;
    EXPECT_EQ(p.child<QToolButton>("LMDsbCalcSaldo")->toolTip(), QStringLiteral("saldo"));
    EXPECT_EQ(p.child<QToolButton>("LMDsbCalcSaldo")->statusTip(), QStringLiteral("actualizar o saldo"));
    EXPECT_FALSE(p.child("LMDsbAlert")->isVisible());
    p.page->TimerStatusTimer(); // reads the lock keys; off without a keyboard
    EXPECT_EQ(p.page->statusText(TfMovements::Panel::NumLock), QStringLiteral("NUM"));
    EXPECT_EQ(p.page->statusText(TfMovements::Panel::CapsLock), QStringLiteral("CAPS"));
}

TEST(TfMovements, NegativeBalanceTurnsTheLabelRedAndWarns)
{
    PageFixture p;
    p.f.add("1900-01-01", "", "", "0");
    p.f.add("2024-01-01", "", "10.5", "-10.5");
    p.open();
    auto* label = p.child<QLabel>("JvlblSaldoActual");
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    ASSERT_EQ(p.boxes->count(), 1);
    EXPECT_EQ(p.boxes->requests()[0].kind, kit::DialogKind::Information);
    EXPECT_EQ(p.boxes->requests()[0].caption, QString::fromUtf8("Informação"));
    EXPECT_EQ(p.lastBox(), QString::fromUtf8("Neste momento, o seu saldo é negativo."));
}

TEST(TfMovements, UpdateTheBalanceWalksFromTheClickedMovement)
{
    PageFixture p;
    addThree(p.f);
    const int added = p.f.add("2023-12-31", "", "50", "", QStringLiteral("Novo antigo")); // entered late
    p.open();
    QSignalSpy busy(&p.f.module().busyState(), &kit::BusyState::busyChanged);
    bool controlsBlocked = false;
    QObject::connect(&p.f.module().busyState(), &kit::BusyState::busyChanged, [&](bool on) {
        if (on)
            controlsBlocked = !p.child("LMDDBNavigator")->isEnabled() &&
                              !p.child("JvEditSearch")->isEnabled() && !p.child("LMDGroupBox")->isVisible() &&
                              p.page->isBusy();
    });
    // The late movement has the highest ID: clicking it leaves the mark; clicking the older
    // movement lowers it so the walk covers the late one.
    p.page->JvDBGridCellClick(2); // rows newest first: Reembolso, Luz, Novo antigo, Saldo inicial
    EXPECT_EQ(p.page->iNum.value(), 4);
    p.page->JvDBGridCellClick(1);
    EXPECT_EQ(p.page->iNum.value(), 2);
    p.click("LMDsbCalcSaldo");
    EXPECT_TRUE(controlsBlocked);
    ASSERT_EQ(busy.count(), 2);
    EXPECT_FALSE(p.page->isBusy());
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
    p.f.add("2024-01-05", "", "", "7", QStringLiteral("Saldo inicial"));
    p.f.add("2024-01-01", "", "", "0");
    p.f.add("2024-01-02", "3", "", "0");
    p.open();
    p.page->iNum.moveTo(3);
    p.click("LMDsbCalcSaldo");
    // The store's own refusal, then the walk's report naming it in the user's language.
    const QString refusal =
        QString::fromUtf8("Este é o registo de início da conta.\n\nNão pode ser eliminado nem alterado!");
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
    p.boxes->clear();
    p.click("LMDsbDelete");
    ASSERT_EQ(p.boxes->count(), 1);
    EXPECT_EQ(p.boxes->requests()[0].kind, kit::DialogKind::Question);
    EXPECT_EQ(p.boxes->requests()[0].defaultButton, QMessageBox::No);
    EXPECT_EQ(p.lastBox(), QString::fromUtf8("Eliminar a referência \"Luz janeiro\"\n\nno montante de ") +
                               money("10").format() + QStringLiteral(" ?"));
    EXPECT_EQ(p.f.rowCount(), 3);
    EXPECT_FALSE(p.enabled("LMDsbCancel"));
    EXPECT_EQ(p.page->iNum.value(), 3);

    p.f.query().locate("ID", 2);
    p.boxes->clear();
    p.boxes->answer(QMessageBox::Yes);
    p.click("LMDsbDelete");
    EXPECT_EQ(p.f.rowCount(), 2);
    EXPECT_EQ(p.f.storedSaldo(3), money("105"));
    EXPECT_EQ(p.child<QLabel>("JvlblSaldoActual")->text(), money("105").format());
    EXPECT_EQ(p.page->iNum.value(), 2);
}

TEST(TfMovements, SearchFindsLiterallyAndTotalsSumTheWholeAccount)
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
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_TRUE(p.lastBox().startsWith(
        QString::fromUtf8("Resultado da pesquisa:\nencontrado(s) 2 registos com o texto\n luz")));
    EXPECT_EQ(p.f.query().recordCount(), 2);
    EXPECT_TRUE(p.enabled("LMDsbSeeAll"));
    EXPECT_TRUE(p.enabled("LMDsbTotal"));

    search->setText(QStringLiteral("0%"));
    p.click("LMDsbProcurar");
    EXPECT_EQ(p.f.query().recordCount(), 1);

    search->setText(QStringLiteral("luz"));
    p.click("LMDsbProcurar");
    p.click("LMDsbTotal");
    EXPECT_EQ(p.lastBox(), QString::fromUtf8("Número de movimentos registados: 2 ;\n\nTotal de Entradas: ") +
                               money("105").format() + QString::fromUtf8(" ;\n\nTotal de Saídas: ") +
                               money("12").format() + QStringLiteral(" ;\n\nSaldo: ") + money("93").format() +
                               QStringLiteral(" ."));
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
    ASSERT_EQ(p.f.query().recordCount(), 0);
    p.boxes->clear();
    auto* descricao = p.child<QLineEdit>("DBDescricao");
    descricao->setFocus();
    QTest::keyClicks(descricao, QStringLiteral("C"));
    EXPECT_EQ(p.boxes->count(), 0);
    EXPECT_EQ(p.f.rowCount(QStringLiteral("where descricao = 'C' and data is not null")), 1);
    EXPECT_EQ(p.page->statusText(TfMovements::Panel::Changes), QString::fromUtf8("Com alterações"));
    EXPECT_TRUE(p.enabled("LMDsbCancel"));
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
    QTest::keyClicks(receita, QStringLiteral("12,5.0"));
    EXPECT_EQ(receita->text(), QStringLiteral("12,50"));
    EXPECT_EQ(p.page->iNum.value(), 3);       // editing the newest (ID 3) keeps the mark
    QTest::keyClick(receita, Qt::Key_Return); // Enter moves on as Tab does
    EXPECT_EQ(QApplication::focusWidget(), p.child("DBDespesa"));
    p.f.query().postPending();
    EXPECT_EQ(p.f.rowCount(QStringLiteral("where ID = 3 and receita = 125000")), 1);
}

TEST(TfMovements, HintsAndChronometerUseStatusPanelZero)
{
    PageFixture p;
    addThree(p.f);
    p.open();
    QStatusTipEvent tip(QStringLiteral("novo registo"));
    QApplication::sendEvent(p.page.get(), &tip);
    EXPECT_EQ(p.page->statusText(TfMovements::Panel::Hint), QStringLiteral("novo registo"));
    p.page->StartChrono();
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
    QApplication::sendEvent(p.child("LMDsbCalcSaldo"), &enter);
    EXPECT_TRUE(p.child("LMDsbAlert")->isVisible());
    EXPECT_EQ(p.child("LMDsbAlert")->statusTip(), QString::fromUtf8("alerta para a actualização"));
    p.click("LMDsbAlert");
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
    EXPECT_EQ(colour(0, "saldo"), QColor(0, 0, 255)); // exactly 0 is blue
    EXPECT_EQ(colour(1, "saldo"), QColor(255, 0, 0));
    EXPECT_EQ(colour(0, "receita"), QColor(0, 128, 0));
    EXPECT_EQ(colour(0, "despesa"), QColor(255, 0, 255));
    for (const char* hidden : {"ID", "iCategoria", "iRubrica"})
        EXPECT_TRUE(grid->isColumnHidden(column(hidden))) << hidden;
    QHeaderView* header = grid->horizontalHeader();
    const char* order[] = {"data", "categoria", "rubrica", "descricao", "receita", "despesa", "saldo"};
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
    QTimer::singleShot(0, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            placed = dialog->pos();
            dialog->close();
        }
    });
    p.click("LMDsbNew");
    EXPECT_EQ(placed, p.page->window()->pos() + QPoint(220, 60));
    // The list stays oldest first, on the newest movement, until something reloads it.
    EXPECT_EQ(p.f.query().recNo(), 2);
    EXPECT_EQ(p.f.query().value("descricao").toString(), QStringLiteral("Reembolso"));
}

TEST(TfMovements, TotalsLeaveTheCurrentBalanceShown)
{
    PageFixture p;
    addThree(p.f);
    p.open();
    p.click("LMDsbTotal");
    ASSERT_EQ(p.boxes->count(), 1);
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
        descricao->end(false);
        QTest::keyClicks(descricao, QStringLiteral(" pago"));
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
    const int late = p.f.add("2024-01-05", "", "50", "50", QStringLiteral("Esquecido"));
    p.open();
    p.f.query().locate("ID", late);
    p.boxes->answer(QMessageBox::Yes);
    p.click("LMDsbDelete");
    EXPECT_EQ(p.f.rowCount(), 3);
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
            EXPECT_LE(panel->fontMetrics().horizontalAdvance(text), panel->contentsRect().width() - 6)
                << text.toStdString();
        }
    }
    languages.setActiveLanguage(kit::Language::Portuguese);
}

TEST(TfMovements, BalanceOnDateReadsAsMoney)
{
    PageFixture p;
    addThree(p.f);
    p.f.add("2024-01-03", "", "1.2345", "", QStringLiteral("Sem saldo"));
    p.open();
    auto* saldo = p.child<QLineEdit>("DBSaldo");
    EXPECT_TRUE(saldo->isReadOnly());
    EXPECT_TRUE(saldo->text().isEmpty()); // a new movement has no balance yet
    p.f.query().locate("ID", 3);
    EXPECT_EQ(saldo->text(), money("95").format());
    p.f.exec(QStringLiteral("update conta set saldo = -1234567 where ID = 3"));
    p.f.query().refresh();
    EXPECT_EQ(saldo->text(), money("-123.4567").format());
}
