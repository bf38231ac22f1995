#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

struct sqlite3;

namespace store {

// Makes believable accounts for tests and benchmarks: movements spread over the years in date
// order, with descriptions, categories and rubrics that belong together, a monthly salary
// among the incomes, and expenses of every category.
class LedgerGenerator
{
public:
    struct Options
    {
        int movements = 1000; // besides the start record
        QDate firstDay = QDate(2005, 1, 1);
        int years = 20;
        bool computeBalances = true; // else saldo stays NULL, as after inserts from the dialog
        std::uint32_t seed = 1;
    };

    // Adds the start record (when conta is empty) and the movements to an account database.
    static void fill(sqlite3* db, const Options& options);

    // A new account database file with its tables and the generated movements.
    // Throws kit::DatabaseError; refuses to touch an existing file.
    static void createAccount(const QString& path, const Options& options);
};

} // namespace store
