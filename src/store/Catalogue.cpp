/*
 * Holds a fixed catalogue of 13 categories and 57 rubrics, each with a Portuguese and an English
 * name. The catalogue is readable by key or by an entry number that places the categories before
 * the rubrics. fill writes it into the database's category, rubric and tree tables, taking each
 * name from a NameSource by entry number. The remaining helpers read keys and names back from
 * loaded DataSets by column name.
 */
#include "store/Catalogue.h"

#include "kit/data/DataSet.h"
#include "kit/data/DatabaseError.h"
#include "kit/data/Statement.h"

#include <sqlite3.h>

namespace store {

namespace {

// The literals are UTF-8, so the accented names decode correctly into QString.
QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

const std::vector<CatalogueCategory>& Catalogue::categories()
{
    // Built once, on the first call. The keys run 1..13 in list order, so a key's index is key −
    // 1.
    static const std::vector<CatalogueCategory> list{
        {1, u8("Alimentação "), u8("Food")},
        {2, u8("Automóvel"), u8("Car")},
        {3, u8("Cuidados pessoais"), u8("Personal cares")},
        {4, u8("Despesas bancárias"), u8("Bank expenses")},
        {5, u8("Educação"), u8("Education")},
        {6, u8("Habitação"), u8("Housing")},
        {7, u8("Impostos"), u8("Taxes")},
        {8, u8("Juros"), u8("Interest")},
        {9, u8("Lazer"), u8("Leisure")},
        {10, u8("Rendimentos"), u8("Income")},
        {11, u8("Saúde"), u8("Health")},
        {12, u8("Telemóvel"), u8("Mobile phone")},
        {13, u8("Transportes"), u8("Transports")},
    };
    return list;
}

const std::vector<CatalogueRubric>& Catalogue::rubrics()
{
    // Each row holds the rubric key, the key of its category above, and the two names. The keys
    // run 1..57 in list order.
    static const std::vector<CatalogueRubric> list{
        {1, 1, u8("Cafetaria"), u8("Cafeteria")},
        {2, 1, u8("Mantimentos"), u8("Groceries")},
        {3, 1, u8("Restauração"), u8("Catering")},
        {4, 1, u8("Takeaway"), u8("Takeaway")},
        {5, 1, u8("Talho"), u8("Butcher")},
        {6, 1, u8("Peixaria"), u8("Fishmonger")},
        {7, 2, u8("Combustível"), u8("Fuel")},
        {8, 2, u8("Estacionamento"), u8("Parking")},
        {9, 2, u8("Inspecção"), u8("Inspection")},
        {10, 2, u8("Oficina"), u8("Auto repair")},
        {11, 2, u8("Portagens"), u8("Freeway tolls")},
        {12, 2, u8("Seguro automóvel"), u8("Auto insurance")},
        {13, 3, u8("Calçado"), u8("Shoe")},
        {14, 3, u8("Roupa"), u8("Clothing")},
        {15, 3, u8("Outros cuidados"), u8("Other care")},
        {16, 4, u8("Cheques"), u8("Bank checks")},
        {17, 4, u8("Comissão de crédito"), u8("Credit commission")},
        {18, 4, u8("Manutenção da conta"), u8("Account Maintenance")},
        {19, 5, u8("Escola"), u8("School")},
        {20, 5, u8("Infantário"), u8("Nursery school")},
        {21, 5, u8("Universidade"), u8("University")},
        {22, 6, u8("Água"), u8("Water")},
        {23, 6, u8("Condomínio"), u8("Condominium")},
        {24, 6, u8("Decoração"), u8("Decoration")},
        {25, 6, u8("Electricidade"), u8("Electricity")},
        {26, 6, u8("Electrodomésticos"), u8("Household appliances")},
        {27, 6, u8("Gás"), u8("Gas")},
        {28, 6, u8("Mobília"), u8("Furniture")},
        {29, 6, u8("Reparações"), u8("Repairs")},
        {30, 6, u8("Seguro da habitação"), u8("Housing insurance")},
        {31, 6, u8("TV & Internet"), u8("TV & Internet")},
        {32, 7, u8("Imposto de selo"), u8("Stamp tax")},
        {33, 7, u8("IRS"), u8("IRS")},
        {34, 7, u8("IUC"), u8("IUC")},
        {35, 8, u8("Crédito Automóvel"), u8("Auto Credit")},
        {36, 8, u8("Crédito Habitação"), u8("Mortgage Loan")},
        {37, 9, u8("Cinema"), u8("Cinema")},
        {38, 9, u8("Desporto"), u8("Sport")},
        {39, 9, u8("Discoteca"), u8("Discotheque")},
        {40, 9, u8("Museus"), u8("Museums")},
        {41, 10, u8("Aposentação"), u8("Retirement")},
        {42, 10, u8("Juros de aplicações"), u8("Application Interest")},
        {43, 10, u8("Pensão de alimentos"), u8("Alimony")},
        {44, 10, u8("Pensão de viuvez"), u8("Widow's Pension")},
        {45, 10, u8("Vencimento"), u8("Salaries")},
        {46, 10, u8("Outros rendimentos"), u8("Other income")},
        {47, 11, u8("Consultas"), u8("Doctor's appointments")},
        {48, 11, u8("Fisioterapia"), u8("Physiotherapy")},
        {49, 11, u8("Medicamentos"), u8("Medicines")},
        {50, 11, u8("Seguro de saúde"), u8("Health insurance")},
        {51, 11, u8("Urgências"), u8("Hospital emergencies")},
        {52, 12, u8("Carregamento"), u8("Loading")},
        {53, 12, u8("Prestação"), u8("Service provision")},
        {54, 12, u8("Seguro do telemóvel"), u8("Cellphone insurance")},
        {55, 13, u8("Avião"), u8("Airplane")},
        {56, 13, u8("Comboio"), u8("Train")},
        {57, 13, u8("Metro"), u8("Metro")},
    };
    return list;
}

int Catalogue::categoryOfRubric(int rubric)
{
    // Example: rubric 7 reads rubrics()[6] and returns category 2. An out-of-range rubric returns
    // 0, which no category key uses.
    return rubric >= 1 && rubric <= RubricCount ? rubrics()[size_t(rubric - 1)].category : 0;
}

QString Catalogue::portugueseEntry(int entry)
{
    // Entries from FirstCategoryEntry up to FirstRubricEntry index the categories, and the rest up
    // to LastEntry index the rubrics. FirstRubricEntry + 2 reads rubrics()[2]. Anything else gives
    // an empty string.
    if (entry >= FirstCategoryEntry && entry < FirstRubricEntry)
        return categories()[size_t(entry - FirstCategoryEntry)].portuguese;
    if (entry >= FirstRubricEntry && entry <= LastEntry)
        return rubrics()[size_t(entry - FirstRubricEntry)].portuguese;
    return {};
}

QString Catalogue::englishEntry(int entry)
{
    if (entry >= FirstCategoryEntry && entry < FirstRubricEntry)
        return categories()[size_t(entry - FirstCategoryEntry)].english;
    if (entry >= FirstRubricEntry && entry <= LastEntry)
        return rubrics()[size_t(entry - FirstRubricEntry)].english;
    return {};
}

void Catalogue::fill(sqlite3* db, const NameSource& names)
{
    using kit::Statement;
    // Key 1 maps to FirstCategoryEntry, the same numbering portugueseEntry and englishEntry use,
    // so a NameSource may be built on either of them.
    const auto category = [&](int key) { return names(FirstCategoryEntry - 1 + key); };
    const auto rubric = [&](int key) { return names(FirstRubricEntry - 1 + key); };
    // Each statement is prepared once and run again for every row.
    Statement categorias(db, "INSERT INTO Categorias (PK, Categoria) VALUES (?, ?)");
    Statement categoriesTable(db, "INSERT INTO Categories (PK, Category) VALUES (?, ?)");
    Statement treeCategorias(
        db, "INSERT INTO TreeCategorias (ID, Node, Categoria, isCategoria) VALUES (?, 0, ?, 1)");
    Statement treeRubricas(
        db, "INSERT INTO TreeRubricas (ID, Node, Rubrica, isCategoria, isRubrica) VALUES (?, ?, ?, ?, ?)");
    for (const CatalogueCategory& c : categories()) {
        categorias.run({c.key, category(c.key)});
        categoriesTable.run({c.key, category(c.key)});
        treeCategorias.run({c.key, category(c.key)});
        // Categories also enter TreeRubricas, as nodes under Node 0 flagged isCategoria.
        treeRubricas.run({c.key, 0, category(c.key), 1, 0});
    }
    Statement rubricas(db, "INSERT INTO Rubricas (PK, Categoria, Rubrica) VALUES (?, ?, ?)");
    Statement items(db, "INSERT INTO Items (PK, Category, Item) VALUES (?, ?, ?)");
    for (const CatalogueRubric& r : rubrics()) {
        // Rubric rows store their category's name, not its key, in the Categoria and Category
        // columns.
        rubricas.run({r.key, category(r.category), rubric(r.key)});
        items.run({r.key, category(r.category), rubric(r.key)});
        // Rubric tree IDs are shifted by CategoryCount so they do not clash with the category IDs.
        // Node is the category key, so Fuel (rubric 7, category 2) hangs under ID 2.
        treeRubricas.run({CategoryCount + r.key, r.category, rubric(r.key), 0, 1});
    }
}

int Catalogue::keyForName(const kit::DataSet& table, const QString& nameField, const QString& name)
{
    const int nameColumn = table.fieldIndex(nameField);
    const int keyColumn = table.fieldIndex(QStringLiteral("PK"));
    // A missing column or an unmatched name gives −1. With duplicate names, the first row wins.
    if (nameColumn < 0 || keyColumn < 0)
        return -1;
    for (int row = 0; row < table.recordCount(); ++row) {
        if (table.valueAt(row, nameColumn).toString() == name)
            return table.valueAt(row, keyColumn).toInt();
    }
    return -1;
}

QStringList Catalogue::categoryNames(const kit::DataSet& categories)
{
    QStringList names;
    const int column = categories.fieldIndex(QStringLiteral("Category"));
    // A missing Category column ends the loop at once and yields an empty list.
    for (int row = 0; column >= 0 && row < categories.recordCount(); ++row)
        names << categories.valueAt(row, column).toString();
    return names;
}

QStringList Catalogue::rubricNames(const kit::DataSet& items, const QString& category)
{
    QStringList names;
    const int column = items.fieldIndex(QStringLiteral("Item"));
    const int filter = items.fieldIndex(QStringLiteral("Category"));
    for (int row = 0; column >= 0 && filter >= 0 && row < items.recordCount(); ++row) {
        // Rows are matched on the exact category name text, not its key.
        if (items.valueAt(row, filter).toString() == category)
            names << items.valueAt(row, column).toString();
    }
    return names;
}

} // namespace store
