/*
 * Fills a read-only QTreeWidget from a catalogue table. bind records the table and its text field,
 * connects the table's reloaded and rowChanged signals to rebuild, and rebuilds at once. rebuild
 * clears the widget, asks CatalogueTree::build for the nested nodes and hands them to addNodes,
 * which recurses one level per child list. Each item keeps its node id under Qt::UserRole and
 * takes its icon from its depth. Dragging is switched off in the constructor, and every drag and
 * drop event is ignored as well.
 */
#include "info/widgets/CatalogueTreeView.h"

#include "info/CatalogueTree.h"
#include "kit/data/DataSet.h"

#include <QDragMoveEvent>
#include <QHeaderView>
#include <algorithm>

namespace info {
namespace {

// Top-level nodes come in at level 0; CatalogueTree::imageIndex turns the level into an index for
// nodeImage. Each item is owned by the parent item it is created under.
void addNodes(QTreeWidgetItem* parent, const std::vector<CatalogueNode>& nodes, int level)
{
    for (const CatalogueNode& node : nodes) {
        auto* item = new QTreeWidgetItem(parent, {node.text});
        item->setData(0, Qt::UserRole, node.id);
        item->setIcon(0, CatalogueTreeView::nodeImage(CatalogueTree::imageIndex(level)));
        // The flags leave out editing and drag and drop, so items can only be selected.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        addNodes(item, node.children, level + 1);
    }
}

} // namespace

CatalogueTreeView::CatalogueTreeView(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setDragEnabled(false);
    setAcceptDrops(false);
    setFrameShape(QFrame::NoFrame);
    setIconSize(QSize(16, 16));
    setUniformRowHeights(true);
    // Borderless on the page's own background, as the document above it.
    setStyleSheet(QStringLiteral("QTreeView { border: none; background: transparent; }"
                                 "QTreeView::item { padding: 3px 0; }"));
    viewport()->setAutoFillBackground(false);
}

void CatalogueTreeView::bind(kit::DataSet* table, const QString& textField)
{
    // Cuts every connection from the old table to this view, so that a rebind no longer rebuilds
    // on the old table's changes.
    if (m_table)
        disconnect(m_table, nullptr, this, nullptr);
    m_table = table;
    m_textField = textField;
    connect(table, &kit::DataSet::reloaded, this, &CatalogueTreeView::rebuild);
    connect(table, &kit::DataSet::rowChanged, this, &CatalogueTreeView::rebuild);
    rebuild();
}

void CatalogueTreeView::rebuild()
{
    clear();
    // With no table bound, the view stays empty.
    if (!m_table)
        return;
    const std::vector<CatalogueNode> nodes = CatalogueTree::build(*m_table, m_textField);
    addNodes(invisibleRootItem(), nodes, 0);
    // A flat list needs no room for expand signs.
    const bool nested = std::any_of(nodes.begin(), nodes.end(),
                                    [](const CatalogueNode& node) { return !node.children.empty(); });
    // Expand signs are shown only when some top-level node has children; three categories with no
    // children give false.
    setRootIsDecorated(nested);
    // The rebuilt tree starts with no current item.
    setCurrentItem(nullptr);
}

QIcon CatalogueTreeView::nodeImage(int index)
{
    static const char* const Images[] = {":/images/node-category.svg", ":/images/node-rubric.svg",
                                         ":/images/node-detail.svg"};
    // An index outside 0 to 2, such as -1 or 3, falls back to the first image.
    return QIcon(QLatin1String(Images[index >= 0 && index < 3 ? index : 0]));
}

// Nothing is ever dropped on a catalogue tree.
void CatalogueTreeView::dragEnterEvent(QDragEnterEvent* event)
{
    event->ignore();
}

void CatalogueTreeView::dragMoveEvent(QDragMoveEvent* event)
{
    event->ignore();
}

void CatalogueTreeView::dropEvent(QDropEvent* event)
{
    event->ignore();
}

} // namespace info
