#pragma once

#include "kit/data/DataSet.h"
#include "kit/data/Database.h"
#include "kit/language/Language.h"
#include "kit/money/Currency.h"
#include "store/TDtMod.h"
#include "support/TempFolder.h"

#include <QDate>
#include <QString>
#include <memory>
#include <optional>

// The program's data module over a small account and catalogue of the program's own schema,
// so the pages' statements go through the Jet dialect and the start-record guard refuses ID 1.
// The account starts empty: the first movement a test adds is the start record. The
// catalogue holds three categories with six rubrics, among them "Gas" and "Gas natural", or,
// when a language is given, the whole catalogue as a change to that language writes it.
class LedgerFixture
{
public:
    LedgerFixture();
    explicit LedgerFixture(kit::Language catalogueLanguage);

    TDtMod& module() { return *m_module; }
    kit::Database& db() { return *m_module->ADOConConta; }
    kit::DataSet& query() { return *m_module->ADOqryConta; }
    kit::DataSet& categories() { return *m_module->ADOCategories; }
    kit::DataSet& items() { return *m_module->ADOItems; }
    kit::DataSet& categorias() { return *m_module->ADOCategorias; }
    kit::DataSet& rubricas() { return *m_module->ADORubricas; }
    // Opens the catalogue connection, which opens its tables as at start.
    void openCatalogue();
    // Rows of the account file as committed, read on a separate connection.
    int rowCount(const QString& where = {}) const;
    QString path() const { return m_path; }

    // Adds a movement with raw SQL; amounts as text ("12.5"), empty for NULL. Returns its ID.
    int add(const QString& date, const char* receita, const char* despesa, const char* saldo = "",
            const QString& descricao = QStringLiteral("x"));
    // The stored balance of a movement, read on a separate connection (committed data only).
    std::optional<kit::Currency> storedSaldo(int id) const;
    void exec(const QString& sql);
    void openDisplay();

    static kit::Currency money(const char* text);

private:
    void createFiles(std::optional<kit::Language> catalogueLanguage);

    TempFolder m_folder;
    QString m_path;
    std::unique_ptr<TDtMod> m_module;
};
