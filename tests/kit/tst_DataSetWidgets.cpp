/*
 * Checks the data-aware widgets (model, grid, field editors, lookup boxes and navigator) against
 * one DataSet over the fixture's "conta" table. The fixture opens that query with two lookup
 * fields and a before-edit guard that refuses the record with ID 1, so tests can watch how each
 * widget reacts when an edit is refused. Widgets read and write through the shared DataSet, and
 * each test checks its cursor, state and values after simulated keys, clicks or emitted signals.
 * DialogRecorder counts the dialogs raised, so a refusal shows up as exactly one.
 */
#include "LedgerFixture.h"
#include "kit/app/RefusalError.h"
#include "kit/app/widgets/Dialogs.h"
#include "kit/data/DataSet.h"
#include "kit/data/Database.h"
#include "kit/data/DatabaseError.h"
#include "kit/data/DisplayFormat.h"
#include "kit/data/widgets/DataSetGrid.h"
#include "kit/data/widgets/DataSetModel.h"
#include "kit/data/widgets/DataSetNavigator.h"
#include "kit/data/widgets/DateFieldEdit.h"
#include "kit/data/widgets/FieldEdit.h"
#include "kit/data/widgets/LookupFieldBox.h"
#include "support/DialogRecorder.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using kit::Currency;
using kit::DataSet;

namespace {

class DataSetWidgetsTest : public ::testing::Test
{
protected:
    // Members build in declaration order, so m_fixture's file exists before the body points m_db
    // at it, and m_db exists before m_query takes its address.
    DataSetWidgetsTest() : m_db(QStringLiteral("conta")), m_query(&m_db)
    {
        // The C locale lets expected dates and currency be fixed strings; the destructor puts the
        // system locale back so later tests are unaffected.
        QLocale::setDefault(QLocale::c());
        m_db.setPath(m_fixture.file());
        // Newest first: row 0 is the latest movement, and the start record with ID 1 sorts last,
        // which is why tests reach it with last().
        m_query.setSql(
            {QStringLiteral("select * from conta"), QStringLiteral("order by data DESC, ID DESC")});
        // The display column "categoria" is filled by looking up iCategoria in Categorias.PK and
        // showing its Categoria text; "rubrica" below works the same way against Rubricas.
        m_query.addLookupField(QStringLiteral("categoria"), QStringLiteral("iCategoria"), &m_db,
                               QStringLiteral("Categorias"), QStringLiteral("PK"),
                               QStringLiteral("Categoria"), 20);
        m_query.addLookupField(QStringLiteral("rubrica"), QStringLiteral("iRubrica"), &m_db,
                               QStringLiteral("Rubricas"), QStringLiteral("PK"), QStringLiteral("Rubrica"),
                               20);
        // Any edit of the start record throws; the tests expect this to surface as one dialog,
        // with the data set left in Browse and its values unchanged.
        m_query.setBeforeEdit([](DataSet& set) {
            if (set.value(QStringLiteral("ID")).toInt() == 1)
                throw kit::RefusalError(QStringLiteral("Atenção"), QStringLiteral("start record"));
        });
        // Opening here means every test starts in Browse with the cursor on row 0.
        m_query.open();
    }
    ~DataSetWidgetsTest() override { QLocale::setDefault(QLocale::system()); }

    // Returns the display-role text, so it shows formatting and lookups, not raw values; model
    // columns follow the query's field indexes.
    QString display(kit::DataSetModel& model, int row, const QString& field)
    {
        return model.index(row, m_query.fieldIndex(field)).data().toString();
    }

    LedgerFixture m_fixture;
    kit::Database m_db;
    DataSet m_query;
    DialogRecorder m_dialogs;
};

} // namespace

// Each locale must show a four-digit year and add the time only for QDateTime values; en_US puts
// the month first and uses a 12-hour clock with AM.
TEST(DisplayFormat, DatesKeepTheCenturyAndShowTimeOnlyWhenStored)
{
    const struct
    {
        const char* locale;
        const char* date;
        const char* dateTime;
    } cases[] = {
        {"C", "05/03/2024", "05/03/2024 10:30:00"},     {"pt_PT", "05/03/2024", "05/03/2024 10:30:00"},
        {"de_DE", "05.03.2024", "05.03.2024 10:30:00"}, {"es_ES", "5/3/2024", "5/3/2024 10:30:00"},
        {"en_US", "3/5/2024", "3/5/2024 10:30:00 AM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const QLocale locale(QString::fromLatin1(c.locale));
        EXPECT_EQ(kit::DisplayFormat::text(QDate(2024, 3, 5), DataSet::FieldType::Date, locale),
                  QString::fromLatin1(c.date));
        EXPECT_EQ(kit::DisplayFormat::text(QDateTime(QDate(2024, 3, 5), QTime(10, 30)),
                                           DataSet::FieldType::Date, locale),
                  QString::fromUtf8(c.dateTime));
    }
    // A null currency shows as an empty cell rather than as zero.
    EXPECT_EQ(kit::DisplayFormat::text(QVariant(), DataSet::FieldType::Currency), QString());
}

TEST_F(DataSetWidgetsTest, ModelShowsFormattedCellsAndColoursWithoutMovingTheCursor)
{
    kit::DataSetModel model(&m_query);
    // Warning mode logs model-contract breaches instead of aborting, so the explicit expectations
    // below still run.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    ASSERT_EQ(model.rowCount(), 4);
    ASSERT_EQ(model.columnCount(), 10);
    const int saldo = m_query.fieldIndex(QStringLiteral("saldo"));
    // The callback reads with valueAt rather than moving the cursor: negative saldo gives red, any
    // other saldo blue, and other columns an invalid value so they keep the default colour.
    model.setForeground([&](int row, int field) -> QVariant {
        if (field != saldo)
            return {};
        return m_query.valueAt(row, field).value<Currency>() < Currency() ? QColor(Qt::red)
                                                                          : QColor(Qt::blue);
    });
    model.setTitle(QStringLiteral("descricao"), QStringLiteral("Descrição"));

    // Row 1 has a stored time and shows it; row 2 holds a plain date and shows no time.
    EXPECT_EQ(display(model, 1, QStringLiteral("data")), QStringLiteral("05/03/2024 10:30:00"));
    EXPECT_EQ(display(model, 2, QStringLiteral("data")), QStringLiteral("05/03/2024"));
    EXPECT_EQ(display(model, 2, QStringLiteral("rubrica")), QStringLiteral("Doctor's appointment"));
    // Row 1 has no rubric, so the lookup column is empty rather than showing a key.
    EXPECT_EQ(display(model, 1, QStringLiteral("rubrica")), QString());
    EXPECT_EQ(display(model, 2, QStringLiteral("despesa")), Currency::fromWhole(450).format(QLocale::c()));
    EXPECT_EQ(display(model, 2, QStringLiteral("receita")), QString());
    EXPECT_EQ(model.headerData(m_query.fieldIndex(QStringLiteral("descricao")), Qt::Horizontal).toString(),
              QStringLiteral("Descrição"));
    EXPECT_EQ(model.index(3, saldo).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
    EXPECT_FALSE(model.index(3, 0).data(Qt::ForegroundRole).isValid());
    // Cells are read-only; changes go through the bound editors.
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    // Formatting, colouring and headers above must not have moved the cursor from row 0.
    EXPECT_EQ(m_query.recNo(), 0);

    // The model follows edits, inserts, removals and reloads of its data set.
    m_query.moveTo(2);
    m_query.edit();
    m_query.setValue(QStringLiteral("saldo"), QVariant::fromValue(Currency::fromWhole(-5)));
    // The colour changes before post: the callback sees the edit buffer, and the model reports the
    // change as it happens.
    EXPECT_EQ(model.index(2, saldo).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    m_query.post();
    // An insert adds a model row at once, and cancel removes it again.
    m_query.insert();
    EXPECT_EQ(model.rowCount(), 5);
    m_query.cancel();
    EXPECT_EQ(model.rowCount(), 4);
    m_query.moveTo(0);
    m_query.remove();
    EXPECT_EQ(model.rowCount(), 3);
    m_query.close();
    // Closing empties the model; reopening shows 3 rows, so the removal was stored.
    EXPECT_EQ(model.rowCount(), 0);
    m_query.open();
    EXPECT_EQ(model.rowCount(), 3);
}

TEST_F(DataSetWidgetsTest, GridSelectionFollowsTheCurrentRowBothWays)
{
    kit::DataSetGrid grid;
    grid.setDataSet(&m_query);
    // ID is column 0, so hiding it by field name hides that column.
    grid.setFieldHidden(QStringLiteral("ID"), true);
    grid.resize(700, 200);
    EXPECT_TRUE(grid.isColumnHidden(0));
    EXPECT_EQ(grid.currentIndex().row(), 0);
    m_query.moveTo(2);
    EXPECT_EQ(grid.currentIndex().row(), 2);
    // Selection drives the cursor too; the column chosen does not matter, only the row.
    grid.setCurrentIndex(grid.model()->index(1, 4));
    EXPECT_EQ(m_query.recNo(), 1);
    m_query.close();
    m_query.open();
    // After a reopen the grid follows the cursor back to row 0.
    EXPECT_EQ(grid.currentIndex().row(), 0);
    // Saves an image of the grid for inspection; nothing is asserted on it.
    grid.grab().save(QStringLiteral(CORVANTA_BINARY_DIR "/kit_grid.png"));
}

TEST_F(DataSetWidgetsTest, TypingIntoABoundEditorStartsAnEditThroughTheGuard)
{
    kit::FieldEdit description;
    description.bind(&m_query, QStringLiteral("descricao"));
    kit::FieldEdit income;
    income.bind(&m_query, QStringLiteral("receita"));
    EXPECT_EQ(description.text(), QStringLiteral("Salário"));
    EXPECT_EQ(description.maxLength(), 100);
    // The editor shows the edit form of the currency, not the display form the grid uses.
    EXPECT_EQ(income.text(), Currency::fromWhole(1500).toEditString(QLocale::c()));

    // Selecting, copying and moving the caret change no text, so the data set must stay in Browse.
    description.selectAll();
    QTest::keySequence(&description, QKeySequence::Copy);
    QTest::keyClick(&description, Qt::Key_Home);
    EXPECT_EQ(m_query.state(), DataSet::State::Browse);
    description.setCursorPosition(0);
    // The first typed character starts the edit through the guard, and each keystroke reaches the
    // field at once: the value reads "Meu Salário" before any post.
    QTest::keyClicks(&description, QStringLiteral("Meu "));
    EXPECT_EQ(m_query.state(), DataSet::State::Edit);
    EXPECT_EQ(m_query.value(QStringLiteral("descricao")).toString(), QStringLiteral("Meu Salário"));
    income.clear();
    // Typing in two parts shows that the partial "12." is accepted mid-entry; 12.5 in the C locale
    // is stored as 125000 units.
    QTest::keyClicks(&income, QStringLiteral("12."));
    QTest::keyClicks(&income, QStringLiteral("5"));
    EXPECT_EQ(m_query.currency(QStringLiteral("receita")), Currency::fromUnits(125000));
    m_query.post();
    EXPECT_EQ(m_dialogs.count(), 0);

    // The start record: one box from the guard, no change.
    m_query.last();
    EXPECT_EQ(description.text(), QStringLiteral("Início"));
    // The refused keystroke raises one dialog, the editor reverts to the stored text, and nothing
    // is put into Edit.
    QTest::keyClicks(&description, QStringLiteral("x"));
    EXPECT_EQ(m_dialogs.count(), 1);
    EXPECT_EQ(description.text(), QStringLiteral("Início"));
    EXPECT_EQ(m_query.state(), DataSet::State::Browse);
}

TEST_F(DataSetWidgetsTest, TypingIntoAnEmptyResultStartsAnInsert)
{
    m_query.close();
    // ID < 0 matches no row, so the editors bind to an empty result.
    m_query.setSql({QStringLiteral("select * from conta where ID < 0")});
    m_query.open();
    kit::FieldEdit description;
    description.bind(&m_query, QStringLiteral("descricao"));
    kit::DateFieldEdit date;
    date.bind(&m_query, QStringLiteral("data"));
    EXPECT_TRUE(date.isEmpty());
    // With no record to edit, typing starts an insert and the data set gains its first row.
    QTest::keyClicks(&description, QStringLiteral("Novo"));
    EXPECT_EQ(m_query.state(), DataSet::State::Insert);
    EXPECT_EQ(m_query.recordCount(), 1);
    // A new record has no stored time, so the date editor writes a plain QDate.
    date.setDate(QDate(2024, 7, 1));
    EXPECT_EQ(m_query.value(QStringLiteral("data")), QVariant(QDate(2024, 7, 1)));
    m_query.post();
    // The posted row gets ID 5, the next key after the fixture's four rows.
    EXPECT_EQ(m_query.value(QStringLiteral("ID")).toInt(), 5);
    EXPECT_EQ(m_dialogs.count(), 0);
}

TEST_F(DataSetWidgetsTest, DateEditorKeepsTheTimeOfDay)
{
    kit::DateFieldEdit date;
    date.bind(&m_query, QStringLiteral("data"));
    // Row 1 is stored with the time 10:30.
    m_query.moveTo(1);
    EXPECT_EQ(date.date(), QDate(2024, 3, 5));
    // Only the date part is replaced; the stored 10:30 is kept in the written QDateTime.
    date.setDate(QDate(2024, 3, 4));
    EXPECT_EQ(m_query.value(QStringLiteral("data")), QVariant(QDateTime(QDate(2024, 3, 4), QTime(10, 30))));
    // Cancel restores the old value and the editor follows it.
    m_query.cancel();
    EXPECT_EQ(date.date(), QDate(2024, 3, 5));
}

TEST_F(DataSetWidgetsTest, LookupBoxesWriteKeysAndFollowTheMasterList)
{
    DataSet categorias(&m_db);
    categorias.setTable(QStringLiteral("Categorias"));
    categorias.setSort(QStringLiteral("PK"));
    categorias.setKeyField(QStringLiteral("PK"));
    categorias.open();
    DataSet rubricas(&m_db);
    rubricas.setTable(QStringLiteral("Rubricas"));
    rubricas.setSort(QStringLiteral("Categoria"));
    rubricas.setKeyField(QStringLiteral("PK"));
    rubricas.open();
    // The master link filters rubricas to rows whose Categoria matches the current row of
    // categorias, so moving categorias changes the rubric list.
    rubricas.setMasterLink(&categorias, QStringLiteral("Categoria"), QStringLiteral("Categoria"));

    kit::LookupFieldBox category;
    category.bind(&m_query, QStringLiteral("categoria"), QStringLiteral("iCategoria"), &categorias,
                  QStringLiteral("PK"), QStringLiteral("Categoria"));
    kit::LookupFieldBox rubric;
    rubric.bind(&m_query, QStringLiteral("rubrica"), QStringLiteral("iRubrica"), &rubricas,
                QStringLiteral("PK"), QStringLiteral("Rubrica"));
    ASSERT_EQ(category.count(), 3);
    EXPECT_EQ(category.currentText(), QStringLiteral("Alimentação"));
    // The rubric of the movement belongs to another category than the current one: still named.
    EXPECT_EQ(rubric.currentIndex(), -1);
    EXPECT_EQ(rubric.placeholderText(), QStringLiteral("Outros"));

    m_query.moveTo(2); // Saúde, Doctor's appointments
    const int saude = category.findText(QStringLiteral("Saúde"));
    const int food = category.findText(QStringLiteral("Alimentação "));
    EXPECT_EQ(category.currentIndex(), saude);
    // setCurrentIndex alone writes nothing; only the activated signal, as from a user pick, starts
    // the edit and writes the key.
    category.setCurrentIndex(food);
    emit category.activated(food);
    EXPECT_EQ(m_query.state(), DataSet::State::Edit);
    EXPECT_EQ(m_query.value(QStringLiteral("iCategoria")).toInt(), 1);
    // Choosing a category also moves categorias to that PK, and through the master link the rubric
    // box refills with its two rubrics.
    EXPECT_EQ(categorias.value(QStringLiteral("PK")).toInt(), 1);
    ASSERT_EQ(rubric.count(), 2);
    EXPECT_EQ(rubric.itemText(0), QStringLiteral("Supermercado"));
    // Activating item 1 writes its PK into iRubrica, and the lookup text follows.
    emit rubric.activated(1);
    EXPECT_EQ(m_query.value(QStringLiteral("iRubrica")).toInt(), 2);
    EXPECT_EQ(m_query.value(QStringLiteral("rubrica")).toString(), QStringLiteral("Restaurantes"));
    EXPECT_EQ(rubric.currentText(), QStringLiteral("Restaurantes"));

    m_query.cancel();
    m_query.last();
    // On the start record the guard refuses the pick: one dialog, Browse, and the box shows the
    // record's own category again.
    emit category.activated(saude);
    EXPECT_EQ(m_dialogs.count(), 1);
    EXPECT_EQ(m_query.state(), DataSet::State::Browse);
    EXPECT_EQ(category.currentText(), QStringLiteral("Alimentação "));
}

TEST_F(DataSetWidgetsTest, NavigatorMovesAndDisablesAtTheEnds)
{
    kit::DataSetNavigator navigator;
    navigator.setDataSet(&m_query);
    // Text before '|' becomes the tool tip and the rest the status tip; the first hint goes to the
    // First button.
    navigator.setHints({QStringLiteral("último|último registo"), QStringLiteral("seguinte|registo seguinte"),
                        QStringLiteral("anterior|registo anterior"),
                        QStringLiteral("primeiro|primeiro registo")});
    auto* first = navigator.button(kit::DataSetNavigator::First);
    auto* next = navigator.button(kit::DataSetNavigator::Next);
    auto* last = navigator.button(kit::DataSetNavigator::Last);
    EXPECT_EQ(first->toolTip(), QStringLiteral("último"));
    EXPECT_EQ(first->statusTip(), QStringLiteral("último registo"));
    // First is disabled on row 0, enabled once the cursor moves, and Next is disabled on the last
    // row, 3.
    EXPECT_FALSE(first->isEnabled());
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(m_query.recNo(), 1);
    EXPECT_TRUE(first->isEnabled());
    QTest::mouseClick(last, Qt::LeftButton);
    EXPECT_EQ(m_query.recNo(), 3);
    EXPECT_FALSE(next->isEnabled());
    QTest::mouseClick(navigator.button(kit::DataSetNavigator::Prior), Qt::LeftButton);
    EXPECT_EQ(m_query.recNo(), 2);
}
