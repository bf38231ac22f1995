#pragma once

#include "store/Catalogue.h"

#include <QObject>
#include <QStringList>
#include <optional>

namespace kit {
class Database;
class DataSet;
class LanguageDispatcher;
} // namespace kit

// The data module: both database connections, every table object and the one shared account
// query of the program, the guard of the account's start record and the module's messages.
// Connections open on first use; the account database is Data/cc.mdb and the catalogue
// Data/classes.mdb under the program folder.
class TDtMod : public QObject
{
    Q_OBJECT
public:
    explicit TDtMod(const QString& programFolder, QObject* parent = nullptr);
    ~TDtMod() override;

    kit::Database* const ADOConConta;
    kit::Database* const ADOConClasses;
    kit::DataSet* const ADOqryConta;
    kit::DataSet* const ADOtblConta;
    kit::DataSet* const ADOtblProcuraTexto;
    kit::DataSet* const ADOCategorias;
    kit::DataSet* const ADORubricas;
    kit::DataSet* const ADOCategories;
    kit::DataSet* const ADOItems;
    kit::DataSet* const ADOTreeCategorias;
    kit::DataSet* const ADOTreeRubricas;
    kit::LanguageDispatcher* const siLangDispatcher;

    QStringList LMDStrList() const;
    bool hasPendingEdit() const; // the shared query holds an unsaved edit or insert
    void closeConnections();     // account first, then catalogue

    // The catalogue tables' part of a language change, names from the main window's message list
    // (entries 14 to 83). Returns the error that stopped it, if any; showing it is the caller's.
    std::optional<QString> rewriteCatalogueTables(const store::Catalogue::NameSource& names);

    // The diagnostic connection string of a database file of the Data folder ("cc.mdb").
    static QString connectionString(const QString& programFolder, const QString& databaseFile);

private:
    void setUpAccount();
    void setUpCatalogue();
    void addNameLookups(kit::DataSet* dataSet);
    void openCatalogueTables();
    void guardStartRecord(kit::DataSet& dataSet);
};

// The program's one data module, set while it exists.
extern TDtMod* DtMod;
