#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct sqlite3;

namespace kit {
class DataSet;
}

namespace store {

struct CatalogueCategory
{
    int key;
    QString portuguese;
    QString english;
};

struct CatalogueRubric
{
    int key;
    int category;
    QString portuguese;
    QString english;
};

// The fixed classification of movements: 13 categories, 57 rubrics, their keys, links and the
// names of the design language and of English. Other languages come from the main window's
// message list, where entry 13 + k names category k and entry 26 + r names rubric r.
class Catalogue
{
public:
    static constexpr int CategoryCount = 13;
    static constexpr int RubricCount = 57;
    static constexpr int FirstCategoryEntry = 14;
    static constexpr int FirstRubricEntry = 27;
    static constexpr int LastEntry = 83;

    using NameSource = std::function<QString(int entry)>;

    static const std::vector<CatalogueCategory>& categories();
    static const std::vector<CatalogueRubric>& rubrics();
    static int categoryOfRubric(int rubric); // 0 when the key is unknown

    static QString portugueseEntry(int entry); // message list entries 14..83 in Portuguese
    static QString englishEntry(int entry);

    // Writes every row of the six catalogue tables, with their tree links, into an empty catalogue
    // database, names taken from `names`. Throws kit::DatabaseError.
    static void fill(sqlite3* db, const NameSource& names);

    // The key of the row of a pick-list table (Categories or Items) whose name is the chosen name.
    // Whole names are compared, so "Gas" never finds "Gastronomie"; -1 when none. Does not move
    // the table's current row.
    static int keyForName(const kit::DataSet& table, const QString& nameField, const QString& name);

    // The names a pick list offers, in table order: every category of table Categories; the
    // rubrics of table Items whose category is exactly `category`.
    static QStringList categoryNames(const kit::DataSet& categories);
    static QStringList rubricNames(const kit::DataSet& items, const QString& category);
};

} // namespace store
