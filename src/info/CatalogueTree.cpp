/*
 * Turns a flat catalogue table of ID, Node and text columns into a nested tree. Each row is
 * grouped under its parent's ID, and the tree is then walked from the top-level group. The walk
 * tracks which IDs lie on the current path so that a loop in the data ends instead of recursing
 * forever.
 */
#include "info/CatalogueTree.h"

#include "kit/data/DataSet.h"

#include <algorithm>
#include <map>
#include <set>

namespace info {
namespace {

struct Row
{
    int id;
    int parent;
    QString text;
};

using Children = std::map<int, std::vector<const Row*>>;

// Builds a node and its subtree depth-first. onPath holds the IDs of the node's ancestors, so a
// child that repeats one of them is skipped. For example, if 3 is under 5 and 5 is under 3, the
// walk stops at the second 3. The ID is erased on return, so the same ID can still appear on
// another branch.
CatalogueNode makeNode(const Row& row, const Children& children, std::set<int>& onPath)
{
    CatalogueNode node{row.id, row.text, {}};
    onPath.insert(row.id);
    if (const auto found = children.find(row.id); found != children.end()) {
        for (const Row* child : found->second) {
            if (!onPath.count(child->id))
                node.children.push_back(makeNode(*child, children, onPath));
        }
    }
    onPath.erase(row.id);
    return node;
}

} // namespace

std::vector<CatalogueNode> CatalogueTree::build(const kit::DataSet& table, const QString& textField)
{
    const int idColumn = table.fieldIndex(QStringLiteral("ID"));
    const int nodeColumn = table.fieldIndex(QStringLiteral("Node"));
    const int textColumn = table.fieldIndex(textField);
    // A closed table or any missing column gives an empty tree rather than a partial one.
    if (!table.isActive() || idColumn < 0 || nodeColumn < 0 || textColumn < 0)
        return {};
    std::vector<Row> rows;
    rows.reserve(size_t(table.recordCount()));
    for (int row = 0; row < table.recordCount(); ++row)
        rows.push_back({table.valueAt(row, idColumn).toInt(), table.valueAt(row, nodeColumn).toInt(),
                        table.valueAt(row, textColumn).toString()});
    // The stable sort keeps rows with equal IDs in table order, and each child list then follows
    // ID order.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.id < b.id; });
    Children children;
    // Pointers into rows are taken only after rows is full, so they stay valid. Rows whose parent
    // never appears stay in their group and are never reached.
    for (const Row& row : rows)
        children[row.parent].push_back(&row);
    std::vector<CatalogueNode> top;
    std::set<int> onPath;
    for (const Row* row : children[TopLevelNode])
        top.push_back(makeNode(*row, children, onPath));
    return top;
}

int CatalogueTree::imageIndex(int level)
{
    return level == 1 || level == 2 ? level : 0;
}

} // namespace info
