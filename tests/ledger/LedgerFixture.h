#pragma once

#include "kit/money/Currency.h"
#include "kit/data/DataSet.h"
#include "kit/data/Database.h"
#include "support/TempFolder.h"

#include <QDate>
#include <QString>
#include <memory>
#include <optional>

// A small account file with the movements table and the catalogue pick lists, opened through
// a data set the way the page sees the shared query. The start-record guard refuses ID 1.
class LedgerFixture
{
public:
    LedgerFixture();

    kit::Database& db() { return *m_db; }
    kit::DataSet& query() { return *m_query; }
    kit::DataSet& categories() { return *m_categories; }
    kit::DataSet& items() { return *m_items; }
    kit::DataSet& categorias() { return *m_categorias; }
    kit::DataSet& rubricas() { return *m_rubricas; }
    void openCatalogue();
    // Rows of the account file as committed, read on a separate connection.
    int rowCount(const QString& where = {}) const;
    QString path() const { return m_path; }
    int guardRefusals() const { return m_guardRefusals; }

    // Adds a movement with raw SQL; amounts as text ("12.5"), empty for NULL. Returns its ID.
    int add(const QString& date, const char* receita, const char* despesa, const char* saldo = "",
            const QString& descricao = QStringLiteral("x"));
    // The stored balance of a movement, read on a separate connection (committed data only).
    std::optional<kit::Currency> storedSaldo(int id) const;
    void exec(const QString& sql);
    void openDisplay();

    static kit::Currency money(const char* text);

private:
    void createSchema();

    TempFolder m_folder;
    QString m_path;
    std::unique_ptr<kit::Database> m_db;
    std::unique_ptr<kit::DataSet> m_query;
    std::unique_ptr<kit::DataSet> m_categories;
    std::unique_ptr<kit::DataSet> m_items;
    std::unique_ptr<kit::DataSet> m_categorias;
    std::unique_ptr<kit::DataSet> m_rubricas;
    int m_guardRefusals = 0;
};
