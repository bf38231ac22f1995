#include "InfoFixture.h"
#include "info/CatalogueTree.h"
#include "kit/data/DataSet.h"
#include "kit/data/Database.h"
#include "store/StorageSeed.h"
#include "support/TempFolder.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <sqlite3.h>

using info::CatalogueNode;
using info::CatalogueTree;

namespace {

QStringList texts(const std::vector<CatalogueNode>& nodes)
{
    QStringList out;
    for (const CatalogueNode& node : nodes)
        out << node.text;
    return out;
}

const CatalogueNode* find(const std::vector<CatalogueNode>& nodes, const QString& text)
{
    for (const CatalogueNode& node : nodes)
        if (node.text == text)
            return &node;
    return nullptr;
}

} // namespace

// The category tree is the flat list of the 13 categories; the other has them at the top level,
// each with its rubrics, Habitação's ten from Água to TV & Internet in key order.
TEST(CatalogueTree, TheCatalogueTreesHaveTheirShape)
{
    InfoFixture f;
    f.module().ADOTreeCategorias->open();
    f.module().ADOTreeRubricas->open();
    const std::vector<CatalogueNode> categories =
        CatalogueTree::build(*f.module().ADOTreeCategorias, QStringLiteral("Categoria"));
    ASSERT_EQ(categories.size(), 13u);
    EXPECT_EQ(categories.front().text.toStdString(), "Alimentação ");
    EXPECT_EQ(categories.back().text.toStdString(), "Transportes");
    for (const CatalogueNode& node : categories)
        EXPECT_TRUE(node.children.empty()) << node.text.toStdString();

    const std::vector<CatalogueNode> rubrics =
        CatalogueTree::build(*f.module().ADOTreeRubricas, QStringLiteral("Rubrica"));
    ASSERT_EQ(rubrics.size(), 13u);
    EXPECT_EQ(texts(rubrics), texts(categories));
    const CatalogueNode* housing = find(rubrics, QStringLiteral("Habitação"));
    ASSERT_NE(housing, nullptr);
    EXPECT_EQ(texts(housing->children).join(u'|').toStdString(),
              "Água|Condomínio|Decoração|Electricidade|Electrodomésticos|Gás|Mobília|Reparações|"
              "Seguro da habitação|TV & Internet");
    EXPECT_EQ(housing->children.front().id, 13 + 22);
    size_t all = 0;
    for (const CatalogueNode& node : rubrics)
        all += node.children.size();
    EXPECT_EQ(all, 57u);
}

// Whatever order the rows come in, nodes stand in ID order; a row whose parent is missing, or a
// ring of rows that are each other's parents, is left out instead of hanging the page.
TEST(CatalogueTree, RowsOutOfOrderOrBadlyLinkedDoNotBreakTheTree)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("tree.db"));
    store::StorageSeed::createDatabase(path, [](sqlite3* db) {
        sqlite3_exec(db,
                     "create table T (ID integer primary key, Node smallint, Rubrica text);"
                     "insert into T values (5, 1, 'b'), (3, 1, 'a'), (1, 0, 'top'), (2, 0, 'second'),"
                     " (7, 9, 'orphan'), (8, 10, 'ring'), (10, 8, 'ring too'), (11, 11, 'itself');",
                     nullptr, nullptr, nullptr);
    });
    kit::Database db(QStringLiteral("tree"));
    db.setPath(path);
    kit::DataSet table(&db);
    table.setSql({QStringLiteral("select * from T order by Rubrica")});
    table.open();
    const std::vector<CatalogueNode> nodes = CatalogueTree::build(table, QStringLiteral("Rubrica"));
    ASSERT_EQ(texts(nodes).join(u'|').toStdString(), "top|second");
    EXPECT_EQ(texts(nodes[0].children).join(u'|').toStdString(), "a|b");

    table.close();
    EXPECT_TRUE(CatalogueTree::build(table, QStringLiteral("Rubrica")).empty())
        << "a closed table shows nothing";
}

TEST(CatalogueTree, TheNodeImageFollowsTheLevel)
{
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {7, 0}};
    for (const auto& [level, image] : cases)
        EXPECT_EQ(CatalogueTree::imageIndex(level), image) << level;
}
