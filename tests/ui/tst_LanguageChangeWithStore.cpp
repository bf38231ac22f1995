#include "kit/data/DataSet.h"
#include "kit/language/LanguageDispatcher.h"
#include "store/StoreFolder.h"
#include "store/TDtMod.h"
#include "support/DialogRecorder.h"
#include "ui/RestartProgram.h"
#include "ui/widgets/TfMSN.h"
#include "ui/widgets/TfMainMenu.h"

#include <QAction>
#include <QApplication>
#include <gtest/gtest.h>

namespace {

// The main window on a real data module over fresh working copies; the restart only records.
class LanguageChangeWithStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ui::TfMSN::setPause(0);
        ui::RestartProgram::setStarter([this](const QString&, const QStringList& arguments) {
            startedWith = arguments;
            return true;
        });
        ui::RestartProgram::setQuitter([this] { ++quits; });
        module.ADOConClasses->open();
        window.show();
        QCoreApplication::processEvents();
    }

    void TearDown() override
    {
        ui::RestartProgram::restoreDefaults();
        ui::TfMSN::setPause(5000);
    }

    QString nameOf(kit::DataSet* table, const QString& keyField, int key, const QString& field)
    {
        if (!table->isActive())
            table->open();
        return table->locate(keyField, key) ? table->value(field).toString()
                                            : QStringLiteral("<no row %1>").arg(key);
    }

    StoreFolder folder;
    TDtMod module{folder.path()};
    DialogRecorder dialogs;
    ui::TfMainMenu window{module};
    QStringList startedWith;
    int quits = 0;
};

} // namespace

TEST_F(LanguageChangeWithStore, GermanRenamesTheCatalogueListsAndLookupsThenRestarts)
{
    dialogs.answer(QMessageBox::Yes);
    window.languageAction(kit::Language::German)->trigger();

    ASSERT_EQ(dialogs.count(), 1) << (dialogs.count() > 1 ? dialogs.requests()[1].text.toStdString() : "");
    EXPECT_EQ(module.siLangDispatcher->activeLanguage(), kit::Language::German);
    EXPECT_EQ(startedWith, QStringList{QStringLiteral("/pid:%1").arg(QCoreApplication::applicationPid())});
    EXPECT_EQ(quits, 1);

    EXPECT_EQ(nameOf(module.ADOCategories, "PK", 1, "Category"), QStringLiteral("Lebensmittel"));
    EXPECT_EQ(nameOf(module.ADOTreeCategorias, "ID", 6, "Categoria"), QStringLiteral("Wohnen"));
    EXPECT_EQ(nameOf(module.ADOTreeRubricas, "ID", 13 + 27, "Rubrica"), QStringLiteral("Gas"));
    EXPECT_EQ(nameOf(module.ADOItems, "PK", 3, "Item"), QStringLiteral("Gastronomie"));
    EXPECT_EQ(nameOf(module.ADOItems, "PK", 27, "Category"), QStringLiteral("Wohnen"));
    EXPECT_FALSE(module.ADOTreeRubricas->isReadOnly());

    // The rubric pick list of a category is chosen by the category's name.
    QList<int> housing;
    for (module.ADOItems->first(); !module.ADOItems->eof(); module.ADOItems->next())
        if (module.ADOItems->value("Category").toString() == QStringLiteral("Wohnen"))
            housing << module.ADOItems->value("PK").toInt();
    EXPECT_EQ(housing, (QList<int>{22, 23, 24, 25, 26, 27, 28, 29, 30, 31}));

    // The detail link from categories to rubrics follows the new names.
    ASSERT_TRUE(module.ADOCategorias->locate("Categoria", QStringLiteral("Wohnen")));
    EXPECT_EQ(module.ADORubricas->recordCount(), 10);

    // Movements keep their keys and show the German names.
    module.ADOqryConta->close();
    module.ADOqryConta->setSql(
        {QStringLiteral("select * from conta"), QStringLiteral("order by data ASC, ID ASC")});
    module.ADOqryConta->open();
    ASSERT_GT(module.ADOqryConta->recordCount(), 1);
    for (module.ADOqryConta->moveTo(1); !module.ADOqryConta->eof(); module.ADOqryConta->next()) {
        const int category = module.ADOqryConta->value("iCategoria").toInt();
        EXPECT_EQ(module.ADOqryConta->value("categoria").toString(), window.LMDStrList().at(13 + category));
    }
}

TEST_F(LanguageChangeWithStore, ClosingAsksWhileTheSharedQueryHoldsAnEdit)
{
    module.ADOqryConta->setSql(
        {QStringLiteral("select * from conta"), QStringLiteral("order by data DESC, ID DESC")});
    module.ADOqryConta->open();
    module.ADOqryConta->first();
    module.ADOqryConta->edit();
    module.ADOqryConta->setValue(QStringLiteral("descricao"), QStringLiteral("changed"));
    dialogs.answer(QMessageBox::No);
    window.close();
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(module.ADOqryConta->state(), kit::DataSet::State::Edit);
    module.ADOqryConta->cancel();
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(dialogs.count(), 1);
}
