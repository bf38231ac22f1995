#pragma once

#include "store/Catalogue.h"

#include <QString>
#include <optional>

namespace kit {
class DataSet;
}

namespace store {

// The table work of a language change: every category and rubric name of the six catalogue
// tables is overwritten with the name of the new language, row by row, each row found by its key.
// An error stops the work where it happened: rows saved before it keep their new names and the
// tables not yet reached stay closed with their old ones. The error is returned, not shown.
class CatalogueRewrite
{
public:
    struct Tables
    {
        kit::DataSet* categorias = nullptr;
        kit::DataSet* rubricas = nullptr;
        kit::DataSet* treeCategorias = nullptr;
        kit::DataSet* treeRubricas = nullptr;
        kit::DataSet* categories = nullptr;
        kit::DataSet* items = nullptr;
    };

    CatalogueRewrite(Tables tables, Catalogue::NameSource names);

    // Empty on success, else the text of the error that stopped the rewrite.
    std::optional<QString> run();

    int rowsPositioned() const { return m_rowsPositioned; }
    int fieldsAssigned() const { return m_fieldsAssigned; }

private:
    void closeAll();
    void rewriteTable(kit::DataSet& table, const QString& keyField, int lastKey,
                      const std::function<void(kit::DataSet&, int key)>& assign);
    void assign(kit::DataSet& table, const QString& field, const QString& name);
    QString categoryName(int category) const;

    Tables m_tables;
    Catalogue::NameSource m_names;
    int m_rowsPositioned = 0;
    int m_fieldsAssigned = 0;
};

} // namespace store
