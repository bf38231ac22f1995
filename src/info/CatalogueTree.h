#pragma once

#include <QString>
#include <vector>

namespace kit {
class DataSet;
}

namespace info {

// One node of a catalogue tree and the nodes under it.
struct CatalogueNode
{
    int id = 0;
    QString text;
    std::vector<CatalogueNode> children;
};

// A tree table of the catalogue (TreeCategorias, TreeRubricas) as the introduction page shows it:
// a row's parent is the row whose ID is its Node, rows whose Node is 0 are the top level, and
// nodes stand in ID order under their parent.
class CatalogueTree
{
public:
    static constexpr int TopLevelNode = 0;

    // The top-level nodes of the open table, each with its subtree. A row whose parent is
    // missing, or that would be its own ancestor, is left out.
    static std::vector<CatalogueNode> build(const kit::DataSet& table, const QString& textField);

    // The node image by depth: a rubric under its category (level 1) gets image 1, level 2
    // image 2, every other node image 0.
    static int imageIndex(int level);
};

} // namespace info
