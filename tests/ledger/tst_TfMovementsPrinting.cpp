#include "kit/data/DataSet.h"
#include "ledger/LedgerFixture.h"
#include "ledger/widgets/TfMovements.h"
#include "support/DialogRecorder.h"

#include <QApplication>
#include <QLineEdit>
#include <QToolButton>
#include <gtest/gtest.h>

using ledger::TfMovements;

namespace {

struct Printing
{
    LedgerFixture f;
    DialogRecorder boxes;
    std::unique_ptr<TfMovements> page;
    struct Call
    {
        QStringList statement;
        QVariantMap parameters;
        bool busy = false;
    };
    std::vector<Call> calls;

    Printing()
    {
        f.add("1900-01-01", "100", "", "100", QStringLiteral("Saldo inicial"));
        f.add("2024-01-01", "", "10", "90", QStringLiteral("Luz janeiro"));
        f.add("2024-02-01", "", "12", "78", QStringLiteral("luz fevereiro"));
        f.openCatalogue();
        page = std::make_unique<TfMovements>(f.module());
        page->setPrintService([this](const QStringList& statement, const QVariantMap& parameters) {
            calls.push_back({statement, parameters, page->isBusy()});
        });
        page->show();
    }
    template <typename T = QWidget> T* child(const char* name)
    {
        return page->findChild<T*>(QLatin1String(name));
    }
    void click(const char* button) { child<QToolButton>(button)->click(); }
};

} // namespace

// Printing the search needs a text: without one it says so, disables "Ver todos" and prints
// nothing.
TEST(TfMovementsPrinting, PrintingTheSearchAsksForAText)
{
    Printing p;
    p.click("LMDsbPrint");
    EXPECT_TRUE(p.calls.empty());
    ASSERT_EQ(p.boxes.count(), 1);
    EXPECT_EQ(p.boxes.requests()[0].kind, kit::DialogKind::Information);
    EXPECT_EQ(p.boxes.requests()[0].caption, QStringLiteral("Informação"));
    EXPECT_EQ(p.boxes.requests()[0].text, QStringLiteral("Por favor, digite o texto."));
    EXPECT_FALSE(p.child("LMDsbSeeAll")->isEnabled());
}

// The matches print oldest first, the text bound as a parameter and found literally; "Ver todos"
// is enabled; the page's own list is untouched and the window busy while the report shows.
TEST(TfMovementsPrinting, PrintingTheSearchPrintsTheMatchesOldestFirst)
{
    Printing p;
    const QStringList listed = p.f.query().sql();
    p.child<QLineEdit>("JvEditSearch")->setText(QStringLiteral("50%_luz"));
    p.click("LMDsbPrint");
    ASSERT_EQ(p.calls.size(), 1u);
    EXPECT_EQ(p.calls[0].statement.first(), QStringLiteral("select * from conta"));
    EXPECT_TRUE(p.calls[0].statement.value(1).startsWith(QStringLiteral("where descricao like :texto")));
    EXPECT_EQ(p.calls[0].statement.last(), QStringLiteral("order by data ASC, ID ASC"));
    EXPECT_EQ(p.calls[0].parameters.value(QStringLiteral("texto")).toString(),
              QStringLiteral("%50\\%\\_luz%"));
    EXPECT_TRUE(p.calls[0].busy);
    EXPECT_FALSE(p.page->isBusy());
    EXPECT_TRUE(p.child("LMDsbSeeAll")->isEnabled());
    EXPECT_EQ(p.f.query().sql(), listed);
    EXPECT_EQ(p.f.query().recordCount(), 3);
    EXPECT_EQ(p.boxes.count(), 0);
}

// "Imprimir todos" prints every movement newest first, and leaves "Ver todos" as it was.
TEST(TfMovementsPrinting, PrintAllPrintsEveryMovementNewestFirst)
{
    Printing p;
    p.click("LMDsbPrint");
    ASSERT_FALSE(p.child("LMDsbSeeAll")->isEnabled());
    p.click("LMDsbPrintAll");
    ASSERT_EQ(p.calls.size(), 1u);
    EXPECT_EQ(p.calls[0].statement, (QStringList{"select * from conta", "order by data DESC, ID DESC"}));
    EXPECT_TRUE(p.calls[0].parameters.isEmpty());
    EXPECT_FALSE(p.child("LMDsbSeeAll")->isEnabled());
}

// An error of the printing is shown once, and the page is no longer busy.
TEST(TfMovementsPrinting, APrintingErrorIsShownAndThePageGoesOn)
{
    Printing p;
    p.page->setPrintService(
        [](const QStringList&, const QVariantMap&) { throw std::runtime_error("no report"); });
    p.click("LMDsbPrintAll");
    ASSERT_EQ(p.boxes.count(), 1);
    EXPECT_EQ(p.boxes.requests()[0].text, QStringLiteral("no report"));
    EXPECT_FALSE(p.page->isBusy());
}
