#include "ReportsFixture.h"
#include "kit/data/DataSet.h"
#include "kit/data/Database.h"
#include "kit/data/DisplayFormat.h"
#include "kit/report/ReportDocument.h"
#include "reports/TfRegistos.h"
#include "reports/widgets/TfRelatorios.h"
#include "support/DialogRecorder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using reports::TfRelatorios;

namespace {

// The page shown, with the preview replaced by a record of what it was given.
struct ShownPage
{
    ReportsFixture f;
    QLocale system;
    std::unique_ptr<TfRelatorios> page;
    int previews = 0;
    QString title;
    QList<qint64> ids;

    ShownPage()
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
        page = std::make_unique<TfRelatorios>(f.module());
        page->setPreview([this](reports::TfRegistos& report, kit::ReportDocument&) {
            ++previews;
            title = report.caption(QStringLiteral("QRLabel1"));
            const int id = report.qryRegistos->fieldIndex(QStringLiteral("ID"));
            for (int row = 0; row < report.qryRegistos->recordCount(); ++row)
                ids << report.qryRegistos->valueAt(row, id).toLongLong();
        });
        page->show();
        // Keys reach a field only in the active window, as on the desktop.
        QApplication::setActiveWindow(page.get());
        (void)QTest::qWaitForWindowActive(page.get());
    }
    ~ShownPage() { QLocale::setDefault(system); }

    template <typename T> T* child(const char* name) { return page->findChild<T*>(QLatin1String(name)); }
    QComboBox* categories() { return child<QComboBox>("LMDComboBoxCat"); }
    QComboBox* rubrics() { return child<QComboBox>("LMDComboBoxRub"); }
    QCheckBox* ascending() { return child<QCheckBox>("JvCheckBoxAsc"); }
    QCheckBox* descending() { return child<QCheckBox>("JvCheckBoxDesc"); }

    // Types a date into a field as a user does: Tab into it (its day is selected), then the digits.
    void typeDate(const char* field, const QString& digits)
    {
        auto* edit = child<QDateEdit>(field);
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(edit, digits);
    }
    void chooseCategory(const QString& name)
    {
        categories()->setFocus();
        QTest::keyClicks(categories(), name);
    }
    void print() { QTest::mouseClick(child<QToolButton>("LMDsbPrint"), Qt::LeftButton); }
    // A click on a radio button's or check box's own mark.
    void click(const char* name)
    {
        auto* button = child<QAbstractButton>(name);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }
};

QStringList items(QComboBox* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->itemText(i);
    return out;
}

} // namespace

// The first showing resets the choices, lists the categories and selects the first with its
// rubrics; choosing "Saúde" by keyboard lists its five rubrics and selects "Consultas".
TEST(TfRelatorios, TheCategoryChoiceFillsTheRubrics)
{
    ShownPage p;
    EXPECT_EQ(p.page->typeIndex(), -1);
    EXPECT_FALSE(p.ascending()->isChecked() || p.descending()->isChecked());
    EXPECT_EQ(p.categories()->count(), 13);
    EXPECT_EQ(p.categories()->currentText().toStdString(), "Alimentação ");
    EXPECT_EQ(p.rubrics()->count(), 6);
    EXPECT_EQ(p.rubrics()->currentText().toStdString(), "Cafetaria");
    EXPECT_FALSE(p.f.module().ADOConConta->isOpen()) << "the page needs no movements until it prints";

    p.chooseCategory(QStringLiteral("Sa"));
    EXPECT_EQ(p.categories()->currentText().toStdString(), "Saúde");
    EXPECT_EQ(items(p.rubrics()).join(u'|').toStdString(),
              "Consultas|Fisioterapia|Medicamentos|Seguro de saúde|Urgências");
    EXPECT_EQ(p.rubrics()->currentText().toStdString(), "Consultas");

    const QDate today = QDate::currentDate();
    EXPECT_EQ(p.child<QDateEdit>("JvDateEditDe")->date(), today);
    EXPECT_EQ(p.child<QDateEdit>("JvDateEditAte")->date(), today);
    EXPECT_EQ(p.child<QDateEdit>("JvDateEditDe")->displayFormat(),
              kit::DisplayFormat::shortDateFormat(QLocale()));
}

// Checking one order box unchecks the other; unchecking the checked one leaves both unchecked, and
// Print then asks for an order and shows nothing.
TEST(TfRelatorios, TheOrderBoxesAreExclusiveAndMayBothBeUnchecked)
{
    ShownPage p;
    DialogRecorder boxes;
    p.click("LMDrgTipoItem0");
    p.click("JvCheckBoxAsc");
    EXPECT_TRUE(p.ascending()->isChecked());
    p.descending()->setFocus();
    QTest::keyClick(p.descending(), Qt::Key_Space);
    EXPECT_TRUE(p.descending()->isChecked());
    EXPECT_FALSE(p.ascending()->isChecked());
    QTest::keyClick(p.descending(), Qt::Key_Space);
    EXPECT_FALSE(p.descending()->isChecked() || p.ascending()->isChecked());
    p.print();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.requests()[0].kind, kit::DialogKind::Warning);
    EXPECT_EQ(boxes.requests()[0].text.toStdString(),
              "Defina se pretende por ordem crescente ou decrescente.");
    EXPECT_EQ(p.previews, 0);
}

// The whole way as a user goes: dates typed, type and order chosen, Print; the preview gets the
// movements of that day for the category and rubric, with the title of the type.
TEST(TfRelatorios, PrintShowsTheChosenMovements)
{
    ShownPage p;
    p.f.add("2024-03-05", 11, 47, "consulta", "", "50");
    p.f.add("2024-03-05", 11, 48, "fisioterapia", "", "30");
    p.f.add("2024-03-06", 11, 47, "outra consulta", "", "50");
    DialogRecorder boxes;
    p.typeDate("JvDateEditDe", QStringLiteral("05032024"));
    p.typeDate("JvDateEditAte", QStringLiteral("05032024"));
    p.click("LMDrgTipoItem0");
    p.chooseCategory(QStringLiteral("Sa"));
    p.click("JvCheckBoxAsc");
    p.print();
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.requests()[0].text.toStdString() : "");
    ASSERT_EQ(p.previews, 1);
    EXPECT_EQ(p.ids, (QList<qint64>{2}));
    EXPECT_EQ(p.title.toStdString(), "Movimentos da conta ordenados por Data");
}

// From after Until: the box ends with the From date as typed, and there is no preview; the
// choices stay as they were.
TEST(TfRelatorios, FromAfterUntilIsRefused)
{
    ShownPage p;
    DialogRecorder boxes;
    p.typeDate("JvDateEditDe", QStringLiteral("10032024"));
    p.typeDate("JvDateEditAte", QStringLiteral("09032024"));
    p.click("LMDrgTipoItem1");
    p.click("JvCheckBoxDesc");
    p.print();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.requests()[0].caption.toStdString(), "Atenção");
    EXPECT_EQ(
        boxes.requests()[0].text.toStdString(),
        "Não é possível mostrar o relatório:\n\na 2ª data -- 09/03/2024\n\né anterior à 1ª -- 10/03/2024");
    EXPECT_EQ(p.previews, 0);
    EXPECT_EQ(p.page->typeIndex(), 1);
    EXPECT_TRUE(p.descending()->isChecked());
}

// Without a type the first box asks for one, captioned "Informação" but with the exclamation icon
// as every box of the page.
TEST(TfRelatorios, WithoutATypeTheFirstBoxAsksForOne)
{
    ShownPage p;
    DialogRecorder boxes;
    p.print();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.requests()[0].kind, kit::DialogKind::Warning);
    EXPECT_EQ(boxes.requests()[0].caption.toStdString(), "Informação");
    EXPECT_EQ(boxes.requests()[0].text.toStdString(), "Escolha o relatório por DATA ou por DESCRIÇÃO.");
}

// A date half typed when Print is pressed is not silently replaced by the last whole one: Print
// reads the text the field shows and says it is not a date.
TEST(TfRelatorios, AHalfTypedDateIsToldAndNothingIsShown)
{
    ShownPage p;
    DialogRecorder boxes;
    p.click("LMDrgTipoItem0");
    p.click("JvCheckBoxAsc");
    p.typeDate("JvDateEditAte", QStringLiteral("05032024"));
    QTest::keyClick(p.child<QDateEdit>("JvDateEditAte"), Qt::Key_Backspace);
    p.print();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.requests()[0].caption.toStdString(), "Atenção");
    EXPECT_EQ(boxes.requests()[0].text.toStdString(), "05/03/202 : Esta data não está correcta.");
    EXPECT_EQ(p.previews, 0);
}
