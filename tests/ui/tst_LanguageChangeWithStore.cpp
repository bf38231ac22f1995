/*
 * Runs the language change against a real TDtMod over a StoreFolder of working copies, with the
 * RestartProgram starter and quitter replaced by recorders, and reads the catalogue tables back to
 * see what a rewrite wrote. One test follows the German switch through the window, one checks the
 * close question while the shared query holds an edit, and one calls prepareCatalogueRewrite and
 * rewriteCatalogueTables directly for every language and compares against the message list.
 */
#include "kit/data/DataSet.h"
#include "kit/language/LanguageDispatcher.h"
#include "store/StoreFolder.h"
#include "store/TDtMod.h"
#include "support/DialogRecorder.h"
#include "ui/MainMenuMessages.h"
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
        // The starter records the arguments instead of starting a process and reports success; the
        // quitter only counts its calls.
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
        // The real starter and quitter come back so that no later test runs with these recorders.
        ui::RestartProgram::restoreDefaults();
        ui::TfMSN::setPause(5000);
    }

    // Opens the table on first use and locates the row by key; a missing row yields "<no row N>",
    // so a failed lookup shows in the mismatch instead of comparing whatever row was current.
    QString nameOf(kit::DataSet* table, const QString& keyField, int key, const QString& field)
    {
        if (!table->isActive())
            table->open();
        return table->locate(keyField, key) ? table->value(field).toString()
                                            : QStringLiteral("<no row %1>").arg(key);
    }

    // Declared in dependency order: the folder before the module on its path, the recorder before
    // the window, the module before the window built on it; destruction runs in reverse.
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

    // When more boxes appeared, the second one's text is printed to show what went wrong.
    ASSERT_EQ(dialogs.count(), 1) << (dialogs.count() > 1 ? dialogs.requests()[1].text.toStdString() : "");
    EXPECT_EQ(module.siLangDispatcher->activeLanguage(), kit::Language::German);
    // The restart gets only "/pid:" followed by this process's id, and the quitter ran exactly
    // once.
    EXPECT_EQ(startedWith, QStringList{QStringLiteral("/pid:%1").arg(QCoreApplication::applicationPid())});
    EXPECT_EQ(quits, 1);

    // The same German names must appear across the category, tree and item tables, each under its
    // own key field.
    EXPECT_EQ(nameOf(module.ADOCategories, "PK", 1, "Category"), QStringLiteral("Lebensmittel"));
    EXPECT_EQ(nameOf(module.ADOTreeCategorias, "ID", 6, "Categoria"), QStringLiteral("Wohnen"));
    EXPECT_EQ(nameOf(module.ADOTreeRubricas, "ID", 13 + 27, "Rubrica"), QStringLiteral("Gas"));
    EXPECT_EQ(nameOf(module.ADOItems, "PK", 3, "Item"), QStringLiteral("Gastronomie"));
    EXPECT_EQ(nameOf(module.ADOItems, "PK", 27, "Category"), QStringLiteral("Wohnen"));
    // The rubric tree stays writable after the rewrite.
    EXPECT_FALSE(module.ADOTreeRubricas->isReadOnly());

    // The rubric pick list of a category is chosen by the category's name.
    QList<int> housing;
    for (module.ADOItems->first(); !module.ADOItems->eof(); module.ADOItems->next())
        if (module.ADOItems->value("Category").toString() == QStringLiteral("Wohnen"))
            housing << module.ADOItems->value("PK").toInt();
    // The ten items with keys 22 to 31 carry the category name Wohnen, the name that tree ID 6 has
    // after the switch.
    EXPECT_EQ(housing, (QList<int>{22, 23, 24, 25, 26, 27, 28, 29, 30, 31}));

    // The detail link from categories to rubrics follows the new names.
    ASSERT_TRUE(module.ADOCategorias->locate("Categoria", QStringLiteral("Wohnen")));
    // Locating the category moves the master row, and the linked ADORubricas then holds its 10
    // rubrics.
    EXPECT_EQ(module.ADORubricas->recordCount(), 10);

    // Movements keep their keys and show the German names.
    module.ADOqryConta->close();
    // The query is reopened with an explicit order, so the rows are visited in a fixed order.
    module.ADOqryConta->setSql(
        {QStringLiteral("select * from conta"), QStringLiteral("order by data ASC, ID ASC")});
    module.ADOqryConta->open();
    ASSERT_GT(module.ADOqryConta->recordCount(), 1);
    for (module.ADOqryConta->moveTo(1); !module.ADOqryConta->eof(); module.ADOqryConta->next()) {
        const int category = module.ADOqryConta->value("iCategoria").toInt();
        // A movement with iCategoria k must show the window's list entry at 13 + k.
        EXPECT_EQ(module.ADOqryConta->value("categoria").toString(), window.LMDStrList().at(13 + category));
    }
}

TEST_F(LanguageChangeWithStore, ClosingAsksWhileTheSharedQueryHoldsAnEdit)
{
    // An edit in progress on the shared query counts as unsaved: answering No to the close
    // question keeps the window and the edit, and once the edit is cancelled closing asks nothing
    // (the count stays 1).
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

// The names a language change writes are the message list's, in every table and every language,
// and a movement's category and rubric columns show them as far as their 20 characters go.
TEST_F(LanguageChangeWithStore, EveryLanguageWritesTheMessageListNamesIntoEveryCatalogueTable)
{
    using ui::MainMenuMessages;
    // One movement per rubric, dated 2030 so that the later date filter finds exactly these rows.
    QStringList oneMovementPerRubric;
    for (int r = 1; r <= MainMenuMessages::RubricCount; ++r)
        oneMovementPerRubric << QStringLiteral("INSERT INTO conta (data, iCategoria, iRubrica, descricao) "
                                               "VALUES ('2030-01-01', %1, %2, 'rubric %2')")
                                    .arg(MainMenuMessages::categoryOfRubric(r))
                                    .arg(r);
    // The rows go straight into the account file, not through the module.
    StoreFolder::exec(folder.account(), oneMovementPerRubric.join(u';'));

    // Six rewrites of 223 rows each: no need to wait for the disk after every row here.
    module.ADOConClasses->exec(QStringLiteral("PRAGMA synchronous = OFF"));

    const auto category = [](int k) { return MainMenuMessages::categoryName(k); };
    const auto rubric = [](int r) { return MainMenuMessages::rubricName(r); };
    // categoryOf(r) is the name of the category that rubric r belongs to.
    const auto categoryOf = [&](int r) { return category(MainMenuMessages::categoryOfRubric(r)); };
    // Languages run in turn over the same files, so each rewrite must replace the previous
    // language's names, not only the Portuguese originals.
    for (kit::Language language : kit::AllLanguages) {
        module.siLangDispatcher->setActiveLanguage(language);
        // Prepare and then rewrite, in the window's order, with the message list's entry function
        // giving the names; nullopt means success.
        module.prepareCatalogueRewrite();
        ASSERT_EQ(module.rewriteCatalogueTables(&MainMenuMessages::entry), std::nullopt) << kit::languageIndex(language);

        for (int k = 1; k <= MainMenuMessages::CategoryCount; ++k) {
            EXPECT_EQ(nameOf(module.ADOCategorias, "PK", k, "Categoria"), category(k)) << kit::languageIndex(language);
            EXPECT_EQ(nameOf(module.ADOCategories, "PK", k, "Category"), category(k)) << kit::languageIndex(language);
            EXPECT_EQ(nameOf(module.ADOTreeCategorias, "ID", k, "Categoria"), category(k)) << kit::languageIndex(language);
            // Tree IDs 1 to CategoryCount hold the category names.
            EXPECT_EQ(nameOf(module.ADOTreeRubricas, "ID", k, "Rubrica"), category(k)) << kit::languageIndex(language);
        }
        // The master link is cleared so ADORubricas holds every rubric, not only those of the
        // current category.
        module.ADORubricas->clearMasterLink();
        for (int r = 1; r <= MainMenuMessages::RubricCount; ++r) {
            EXPECT_EQ(nameOf(module.ADORubricas, "PK", r, "Categoria"), categoryOf(r)) << kit::languageIndex(language);
            EXPECT_EQ(nameOf(module.ADORubricas, "PK", r, "Rubrica"), rubric(r)) << kit::languageIndex(language);
            EXPECT_EQ(nameOf(module.ADOItems, "PK", r, "Category"), categoryOf(r)) << kit::languageIndex(language);
            EXPECT_EQ(nameOf(module.ADOItems, "PK", r, "Item"), rubric(r)) << kit::languageIndex(language);
            // Rubric r sits at tree ID 13 + r.
            EXPECT_EQ(nameOf(module.ADOTreeRubricas, "ID", 13 + r, "Rubrica"), rubric(r)) << kit::languageIndex(language);
        }

        module.ADOqryConta->close();
        // The date filter keeps only the inserted movements, so the count must equal RubricCount.
        module.ADOqryConta->setSql({QStringLiteral("select * from conta where data >= #01/01/2030#"),
                                    QStringLiteral("order by data ASC, ID ASC")});
        module.ADOqryConta->open();
        ASSERT_EQ(module.ADOqryConta->recordCount(), MainMenuMessages::RubricCount);
        for (module.ADOqryConta->first(); !module.ADOqryConta->eof(); module.ADOqryConta->next()) {
            const int r = module.ADOqryConta->value("iRubrica").toInt();
            // The columns keep at most 20 characters, so a 25-character name is expected cut to
            // its first 20.
            EXPECT_EQ(module.ADOqryConta->value("categoria").toString(), categoryOf(r).left(20)) << kit::languageIndex(language);
            EXPECT_EQ(module.ADOqryConta->value("rubrica").toString(), rubric(r).left(20)) << kit::languageIndex(language);
        }
    }
    // The test ends with Portuguese active again.
    module.siLangDispatcher->setActiveLanguage(kit::Language::Portuguese);
}
