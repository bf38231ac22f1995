#include "ReportsFixture.h"
#include "kit/data/DataSet.h"
#include "kit/data/Database.h"
#include "kit/report/ReportDocument.h"
#include "kit/report/widgets/ReportProgressWindow.h"
#include "reports/TfRegistos.h"
#include "reports/widgets/ReportProducer.h"
#include "store/LedgerGenerator.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using reports::ReportProducer;
using reports::ReportRequest;

namespace {

const QStringList All = {QStringLiteral("select * from conta"),
                         QStringLiteral("order by data DESC, ID DESC")};

} // namespace

// The preview gets a report whose query is open, whose title is the producer's and whose
// footer already knows the page count.
TEST(ReportProducer, ThePreviewGetsAPreparedReport)
{
    ReportsFixture f;
    f.addMany(90);
    ReportProducer producer(f.module(), nullptr);
    bool previewed = false;
    producer.setPreview([&](reports::TfRegistos& report, kit::ReportDocument& document) {
        previewed = true;
        EXPECT_TRUE(report.qryRegistos->isActive());
        EXPECT_EQ(report.qryRegistos->recordCount(), 91);
        EXPECT_EQ(report.caption(QStringLiteral("QRLabel11")), QStringLiteral("3"));
        EXPECT_EQ(report.caption(QStringLiteral("QRLabel1")), QStringLiteral("Relatório de teste"));
        EXPECT_EQ(document.format().paper, QSize(21000, 29700));
        ASSERT_TRUE(report.generate(document));
        EXPECT_EQ(document.pageCount(), 3);
    });
    EXPECT_TRUE(producer.run({All, {}, QStringLiteral("Relatório de teste")}));
    EXPECT_TRUE(previewed);
}

// An error while the report is shown ends the producer's call, and the report is freed all
// the same; so is an error in the statement.
TEST(ReportProducer, TheReportIsFreedWhenAnErrorInterruptsIt)
{
    ReportsFixture f;
    ReportProducer producer(f.module(), nullptr);
    bool freed = false;
    producer.setPreview([&](reports::TfRegistos& report, kit::ReportDocument&) {
        QObject::connect(&report, &QObject::destroyed, [&] { freed = true; });
        throw std::runtime_error("the preview failed");
    });
    EXPECT_THROW(producer.run({All, {}, std::nullopt}), std::runtime_error);
    EXPECT_TRUE(freed);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy cursor is restored";
    EXPECT_ANY_THROW(producer.run({{"select * from nada"}, {}, std::nullopt}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A long account shows how far the preparation got; Esc stops it and nothing is shown.
TEST(ReportProducer, EscStopsALongPreparation)
{
    ReportsFixture f;
    store::LedgerGenerator::Options options;
    options.movements = 30000;
    store::LedgerGenerator::fill(f.module().ADOConConta->handle(), options);
    ReportProducer producer(f.module(), nullptr);
    bool previewed = false;
    producer.setPreview([&](reports::TfRegistos&, kit::ReportDocument&) { previewed = true; });
    bool pressed = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<kit::ReportProgressWindow*>(window);
                progress && progress->isVisible()) {
                QTest::keyClick(progress, Qt::Key_Escape);
                pressed = true;
            }
    });
    EXPECT_FALSE(producer.run({All, {}, std::nullopt}));
    EXPECT_TRUE(pressed);
    EXPECT_FALSE(previewed);
}
