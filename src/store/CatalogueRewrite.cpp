/*
 * Rewrites the names in the six catalogue tables in a fixed order. run closes every table and
 * drops the rubric link, then passes each table to rewriteTable with its key field, its last key
 * and a lambda that sets the name fields of one row. rewriteTable opens the table, finds each key
 * from 1 up, edits the row, lets the lambda assign and posts. Names come from the NameSource by
 * message-list entry, and the two counters only grow, across every call of run.
 */
#include "store/CatalogueRewrite.h"

#include "kit/data/DataSet.h"
#include "kit/data/DatabaseError.h"

namespace store {

namespace {

const QString PK = QStringLiteral("PK");
const QString ID = QStringLiteral("ID");
const QString CategoriaField = QStringLiteral("Categoria");

} // namespace

// closeAll dereferences all six table pointers, so none may be null when run is called.
CatalogueRewrite::CatalogueRewrite(Tables tables, Catalogue::NameSource names)
    : m_tables(tables), m_names(std::move(names))
{
}

std::optional<QString> CatalogueRewrite::run()
{
    // Tracks the table being worked on, so the catch below cancels the edit of that table only.
    kit::DataSet* current = nullptr;
    try {
        closeAll();
        const int categoryRows = Catalogue::CategoryCount;
        const int rubricRows = Catalogue::RubricCount;
        const int treeRows = Catalogue::CategoryCount + Catalogue::RubricCount;

        current = m_tables.categorias;
        rewriteTable(*current, PK, categoryRows,
                     [&](kit::DataSet& t, int key) { assign(t, CategoriaField, categoryName(key)); });

        current = m_tables.treeCategorias;
        rewriteTable(*current, ID, categoryRows,
                     [&](kit::DataSet& t, int key) { assign(t, CategoriaField, categoryName(key)); });
        current->setSort(ID);

        current = m_tables.rubricas;
        rewriteTable(*current, PK, rubricRows, [&](kit::DataSet& t, int key) {
            assign(t, CategoriaField, categoryName(Catalogue::categoryOfRubric(key)));
            assign(t, QStringLiteral("Rubrica"), m_names(Catalogue::FirstRubricEntry - 1 + key));
        });
        // The link removed in closeAll comes back only after every rubric row has been located and
        // posted.
        current->setMasterLink(m_tables.categorias, CategoriaField, CategoriaField);

        current = m_tables.treeRubricas;
        // The tree of rubrics holds categories and rubrics under one key range: the entry is 13 +
        // key, so keys 1..13 take entries 14..26 and keys 14..70 take entries 27..83.
        rewriteTable(*current, ID, treeRows, [&](kit::DataSet& t, int key) {
            assign(t, QStringLiteral("Rubrica"), m_names(Catalogue::FirstCategoryEntry - 1 + key));
        });
        current->setSort(ID);

        current = m_tables.categories;
        rewriteTable(*current, PK, categoryRows, [&](kit::DataSet& t, int key) {
            assign(t, QStringLiteral("Category"), categoryName(key));
        });

        current = m_tables.items;
        rewriteTable(*current, PK, rubricRows, [&](kit::DataSet& t, int key) {
            assign(t, QStringLiteral("Category"), categoryName(Catalogue::categoryOfRubric(key)));
            assign(t, QStringLiteral("Item"), m_names(Catalogue::FirstRubricEntry - 1 + key));
        });
        return std::nullopt;
    } catch (const std::exception& error) {
        // The row that failed must not stay half edited: its table keeps what was saved before.
        if (current && current->state() != kit::DataSet::State::Browse && current->isActive())
            current->cancel();
        const QString text = QString::fromUtf8(error.what());
        // An empty message is replaced, so a failure never returns an empty text.
        return text.isEmpty() ? QStringLiteral("Operation aborted") : text;
    }
}

void CatalogueRewrite::closeAll()
{
    m_tables.categorias->close();
    m_tables.rubricas->close();
    m_tables.rubricas->clearMasterLink();
    m_tables.treeCategorias->close();
    m_tables.treeRubricas->close();
    m_tables.categories->close();
    m_tables.items->close();
}

// Each key's row is found by its key, so a missing row stops the work instead of giving its
// name to another row.
void CatalogueRewrite::rewriteTable(kit::DataSet& table, const QString& keyField, int lastKey,
                                    const std::function<void(kit::DataSet&, int key)>& assignNames)
{
    table.open();
    for (int key = 1; key <= lastKey; ++key) {
        // Counted before the lookup, so a key that is not found still counts.
        ++m_rowsPositioned;
        if (!table.locate(keyField, key))
            throw kit::DatabaseError(QStringLiteral("%1: there is no row with %2 %3.")
                                         .arg(table.tableName(), keyField)
                                         .arg(key)
                                         .toStdString());
        table.edit();
        assignNames(table, key);
        table.post();
    }
}

void CatalogueRewrite::assign(kit::DataSet& table, const QString& field, const QString& name)
{
    table.setValue(field, name);
    ++m_fieldsAssigned;
}

QString CatalogueRewrite::categoryName(int category) const
{
    // Category key k names message-list entry 13 + k; key 1 gives entry 14.
    return m_names(Catalogue::FirstCategoryEntry - 1 + category);
}

} // namespace store
