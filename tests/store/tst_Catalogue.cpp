/*
 * Checks the delivered catalogue from two sides. A fixture seeds a fresh classes.mdb in a
 * temporary folder and opens its tables through kit::DataSet, and the tests compare those rows
 * with the in-memory Catalogue lists; one test checks the lists on their own. Further tests cover
 * the whole-name lookup of keys on pick lists and the store's refusal of a name longer than its
 * column.
 */
#include "kit/data/DataSet.h"
#include "kit/data/Database.h"
#include "kit/data/DatabaseError.h"
#include "store/Catalogue.h"
#include "store/StorageSeed.h"
#include "support/TempFolder.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using store::Catalogue;

namespace {

class CatalogueFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        store::StorageSeed::createPlainCatalogue(m_folder.file("classes.mdb"));
        m_db.setPath(m_folder.file("classes.mdb"));
    }

    // Sorts by the given key column so rows come in key order; the tests only read the returned
    // set, moving through it with locate.
    kit::DataSet* openTable(const QString& name, const QString& sort)
    {
        auto* t = new kit::DataSet(&m_db, &m_db);
        t->setTable(name);
        t->setSort(sort);
        t->open();
        return t;
    }

    TempFolder m_folder;
    kit::Database m_db{QStringLiteral("catalogue")};
};

TEST_F(CatalogueFixture, SixTablesHoldTheCatalogueInPortugueseWithTheirLinks)
{
    // Expected row counts per table: the rubric tree holds a node for each category plus one for
    // each rubric, so 13 + 57 = 70.
    const struct
    {
        const char* table;
        const char* key;
        int rows;
    } sizes[] = {{"Categorias", "PK", 13}, {"Rubricas", "PK", 57},       {"Categories", "PK", 13},
                 {"Items", "PK", 57},      {"TreeCategorias", "ID", 13}, {"TreeRubricas", "ID", 70}};
    for (const auto& s : sizes)
        EXPECT_EQ(openTable(QString::fromLatin1(s.table), QString::fromLatin1(s.key))->recordCount(), s.rows)
            << s.table;

    kit::DataSet* rubricas = openTable("Rubricas", "PK");
    kit::DataSet* items = openTable("Items", "PK");
    kit::DataSet* tree = openTable("TreeRubricas", "ID");
    // A rubric's category number is 1-based, hence the minus one when indexing categories. In
    // TreeRubricas, rubric IDs are offset by the 13 category nodes, so rubric 1 sits at ID 14 and
    // its Node holds its category number.
    for (const store::CatalogueRubric& r : Catalogue::rubrics()) {
        const QString category = Catalogue::categories()[size_t(r.category - 1)].portuguese;
        ASSERT_TRUE(rubricas->locate("PK", r.key));
        EXPECT_EQ(rubricas->value("Categoria").toString(), category);
        EXPECT_EQ(rubricas->value("Rubrica").toString(), r.portuguese);
        ASSERT_TRUE(items->locate("PK", r.key));
        EXPECT_EQ(items->value("Category").toString(), category);
        EXPECT_EQ(items->value("Item").toString(), r.portuguese);
        ASSERT_TRUE(tree->locate("ID", 13 + r.key));
        EXPECT_EQ(tree->value("Node").toInt(), r.category);
        EXPECT_EQ(tree->value("Rubrica").toString(), r.portuguese);
    }
    kit::DataSet* categorias = openTable("Categorias", "PK");
    kit::DataSet* treeCategorias = openTable("TreeCategorias", "ID");
    // Categories sit at the root of both trees with Node 0, and each one's key doubles as its tree
    // ID.
    for (const store::CatalogueCategory& c : Catalogue::categories()) {
        ASSERT_TRUE(categorias->locate("PK", c.key));
        EXPECT_EQ(categorias->value("Categoria").toString(), c.portuguese);
        ASSERT_TRUE(treeCategorias->locate("ID", c.key));
        EXPECT_EQ(treeCategorias->value("Node").toInt(), 0);
        ASSERT_TRUE(tree->locate("ID", c.key));
        EXPECT_EQ(tree->value("Node").toInt(), 0);
        EXPECT_EQ(tree->value("Rubrica").toString(), c.portuguese);
    }
    // The stored name of the first category keeps a trailing space, so any comparison against it
    // must not trim.
    ASSERT_TRUE(categorias->locate("PK", 1));
    EXPECT_EQ(categorias->value("Categoria").toString(), QString::fromUtf8("Alimentação "));
}

TEST(Catalogue, ContentsFollowTheTablesOfBothLanguages)
{
    ASSERT_EQ(Catalogue::categories().size(), 13u);
    ASSERT_EQ(Catalogue::rubrics().size(), 57u);
    // Rubric keys run through the categories in order: each category's rubrics are consecutive.
    const int firstRubric[] = {1, 7, 13, 16, 19, 22, 32, 35, 37, 41, 47, 52, 55, 58};
    // firstRubric holds 14 bounds for 13 categories, and the last bound, 58, closes category 13
    // after rubric 57. For example, k = 2 checks rubrics 7 to 12.
    for (int k = 1; k <= 13; ++k)
        for (int r = firstRubric[k - 1]; r < firstRubric[k]; ++r)
            EXPECT_EQ(Catalogue::categoryOfRubric(r), k) << r;
    // The test expects a name in both languages for entries between 14 and 83, and an empty name
    // just outside that range, at 13 and 84.
    const struct
    {
        int entry;
        const char* portuguese;
        const char* english;
    } entries[] = {{14, "Alimentação ", "Food"},
                   {26, "Transportes", "Transports"},
                   {27, "Cafetaria", "Cafeteria"},
                   {53, "Gás", "Gas"},
                   {73, "Consultas", "Doctor's appointments"},
                   {83, "Metro", "Metro"},
                   {57, "TV & Internet", "TV & Internet"}};
    for (const auto& e : entries) {
        EXPECT_EQ(Catalogue::portugueseEntry(e.entry), QString::fromUtf8(e.portuguese)) << e.entry;
        EXPECT_EQ(Catalogue::englishEntry(e.entry), QString::fromUtf8(e.english)) << e.entry;
    }
    EXPECT_TRUE(Catalogue::portugueseEntry(13).isEmpty());
    EXPECT_TRUE(Catalogue::portugueseEntry(84).isEmpty());
}

TEST_F(CatalogueFixture, PickListsFindAKeyByTheWholeName)
{
    // The German and Italian names where one rubric's name begins another's.
    m_db.exec(QStringLiteral("UPDATE Items SET Item = 'Gastronomie' WHERE PK = 3;"
                             "UPDATE Items SET Item = 'Gas' WHERE PK = 27;"
                             "UPDATE Items SET Item = 'Riparazione auto' WHERE PK = 10;"
                             "UPDATE Items SET Item = 'Riparazione' WHERE PK = 29;"));
    kit::DataSet* items = openTable("Items", "PK");
    kit::DataSet* categories = openTable("Categories", "PK");
    // The cursor is put on record 5 before the lookups so that the final check can show keyForName
    // leaves it there.
    items->moveTo(5);
    // The first four names pair up so that one is a prefix of the other. A key comes only from a
    // whole-name match, so "Ga" matches neither Gas nor Gastronomie and yields -1, the same as an
    // unknown category name.
    const struct
    {
        kit::DataSet* table;
        const char* field;
        const char* name;
        int key;
    } cases[] = {
        {items, "Item", "Gas", 27},
        {items, "Item", "Gastronomie", 3},
        {items, "Item", "Riparazione", 29},
        {items, "Item", "Riparazione auto", 10},
        {items, "Item", "Ga", -1},
        {categories, "Category", "Alimentação ", 1},
        {categories, "Category", "Saúde", 11},
        {categories, "Category", "Nothing", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Catalogue::keyForName(*c.table, QString::fromLatin1(c.field), QString::fromUtf8(c.name)),
                  c.key)
            << c.name;
    EXPECT_EQ(items->recNo(), 5) << "the lookup must not move the pick list";
}

// A 256-character name is one over the column's limit, so the store must throw a DatabaseError
// naming the column and its limit. Reaching the line after exec means the write was accepted.
TEST_F(CatalogueFixture, NamesLongerThanTheirColumnAreRefusedByTheStore)
{
    try {
        m_db.exec(
            QStringLiteral("UPDATE Categorias SET Categoria = '%1' WHERE PK = 1").arg(QString(256, u'x')));
        ADD_FAILURE() << "a 256-character name was stored";
    } catch (const kit::DatabaseError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("Categoria: at most 255 characters")) << e.what();
    }
}

} // namespace
