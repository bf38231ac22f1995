#pragma once

#include "kit/app/BusyState.h"
#include "kit/app/RefusalError.h"
#include "store/Catalogue.h"

#include <QObject>
#include <QStringList>
#include <optional>

namespace kit {
class Database;
class DataSet;
class LanguageDispatcher;
} // namespace kit

namespace store {

// The start-record guard's refusal: the movement with ID 1 can be neither changed nor deleted.
class StartRecordError : public kit::RefusalError
{
public:
    using kit::RefusalError::RefusalError;
};

} // namespace store

// The data module: both database connections, every table object and the one shared account
// query of the program, the guard of the account's start record and the module's messages.
// Connections open on first use; the account database is Data/cc.mdb and the catalogue
// Data/classes.mdb under the program folder. Pages get it by reference.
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
    // The folder of the storage files, whose Data/ holds the working copies.
    QString programFolder() const { return m_programFolder; }
    bool hasPendingEdit() const; // the shared query holds an unsaved edit or insert
    void closeConnections();     // account first, then catalogue

    // Busy while a page walks or reloads the shared query; the main window watches it.
    kit::BusyState& busyState() { return m_busy; }

    // The refusal of a change to the start record, in the active language.
    store::StartRecordError startRecordRefusal() const;

    // Before a language switch: drops the rubric table's master link (the rewrite walks every
    // rubric), closes the two tree tables and makes them writable.
    void prepareCatalogueRewrite();

    // The catalogue tables' part of a language change, names from the main window's message list
    // (entries 14 to 83). Returns the error that stopped it, if any; showing it is the caller's.
    std::optional<QString> rewriteCatalogueTables(const store::Catalogue::NameSource& names);

    // Gives a data set over conta the lookup fields categoria and rubrica (catalogue names).
    void addNameLookups(kit::DataSet* dataSet);

    // The diagnostic connection string of a database file of the Data folder ("cc.mdb").
    static QString connectionString(const QString& programFolder, const QString& databaseFile);

private:
    void setUpAccount();
    void setUpCatalogue();
    void openCatalogueTables();
    void guardStartRecord(kit::DataSet& dataSet);

    kit::BusyState m_busy;
    QString m_programFolder;
};
