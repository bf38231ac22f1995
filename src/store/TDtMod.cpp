/*
 * Builds the data module: one kit::Database for Data/cc.mdb, one for Data/classes.mdb, and the
 * data sets that read them. The constructor sets paths, connection strings and one shared dialect.
 * setUpAccount and setUpCatalogue then configure the data sets and hook each connection's opened
 * signal to open its tables. Account data sets get lookup fields that read names through the
 * catalogue connection, and the shared query refuses edits of the start record.
 * prepareCatalogueRewrite unlinks and unlocks the tables that rewriteCatalogueTables later writes;
 * rewriteCatalogueTables then refreshes the lookups.
 */
#include "store/TDtMod.h"

#include "kit/data/DataSet.h"
#include "kit/data/Database.h"
#include "kit/data/DatabaseError.h"
#include "kit/language/LanguageDispatcher.h"
#include "store/CatalogueRewrite.h"
#include "store/JetDialect.h"

#include <QDir>

namespace {

// Every column of conta; all of them are set as required fields of the shared query.
const QStringList ContaFields{"ID",        "data",    "iCategoria", "iRubrica",
                              "descricao", "receita", "despesa",    "saldo"};
constexpr int LookupSize = 20;

// Creates a data set over one table of db. The sort is applied only when one is given.
kit::DataSet* table(kit::Database* db, QObject* parent, const char* name, const char* tableName,
                    const char* sort = nullptr)
{
    auto* t = new kit::DataSet(db, parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setTable(QString::fromLatin1(tableName));
    if (sort)
        t->setSort(QString::fromLatin1(sort));
    return t;
}

} // namespace

// Members start in their declaration order in the header, so both connections exist before the
// data sets that take them. Declaring a data set above them there would hand it an uninitialised
// pointer.
TDtMod::TDtMod(const QString& programFolder, QObject* parent)
    : QObject(parent), ADOConConta(new kit::Database(QStringLiteral("ADOConConta"), this)),
      ADOConClasses(new kit::Database(QStringLiteral("ADOConClasses"), this)),
      ADOqryConta(new kit::DataSet(ADOConConta, this)), ADOtblConta(new kit::DataSet(ADOConConta, this)),
      ADOtblProcuraTexto(table(ADOConConta, this, "ADOtblProcuraTexto", "ProcuraTexto")),
      ADOCategorias(table(ADOConClasses, this, "ADOCategorias", "Categorias")),
      ADORubricas(table(ADOConClasses, this, "ADORubricas", "Rubricas", "Categoria")),
      ADOCategories(table(ADOConClasses, this, "ADOCategories", "Categories")),
      ADOItems(table(ADOConClasses, this, "ADOItems", "Items")),
      ADOTreeCategorias(table(ADOConClasses, this, "ADOTreeCategorias", "TreeCategorias", "ID")),
      ADOTreeRubricas(table(ADOConClasses, this, "ADOTreeRubricas", "TreeRubricas", "ID")),
      siLangDispatcher(new kit::LanguageDispatcher(this))
{
    setObjectName(QStringLiteral("DtMod"));
    // cleanPath drops redundant and trailing separators, so a folder of C:/Prog/ gives the path
    // C:/Prog/Data/cc.mdb.
    const QString folder = QDir::cleanPath(programFolder);
    m_programFolder = folder;
    ADOConConta->setPath(folder + QStringLiteral("/Data/cc.mdb"));
    ADOConConta->setConnectionString(connectionString(folder, QStringLiteral("cc.mdb")));
    ADOConClasses->setPath(folder + QStringLiteral("/Data/classes.mdb"));
    ADOConClasses->setConnectionString(connectionString(folder, QStringLiteral("classes.mdb")));
    // One dialect object serves both connections.
    const auto dialect = std::make_shared<const store::JetDialect>();
    ADOConConta->setDialect(dialect);
    ADOConClasses->setDialect(dialect);
    setUpAccount();
    setUpCatalogue();
}

TDtMod::~TDtMod() = default;

void TDtMod::setUpAccount()
{
    ADOqryConta->setObjectName(QStringLiteral("ADOqryConta"));
    ADOqryConta->setSql({QStringLiteral("select * from conta")});
    ADOqryConta->setRequiredFields(ContaFields);
    // The guard runs before each edit of the shared query, and its throw carries the refusal back
    // to the caller.
    ADOqryConta->setBeforeEdit([this](kit::DataSet& d) { guardStartRecord(d); });
    addNameLookups(ADOqryConta);

    ADOtblConta->setObjectName(QStringLiteral("ADOtblConta"));
    ADOtblConta->setTable(QStringLiteral("conta"));
    ADOtblConta->setSort(QStringLiteral("ID"));
    addNameLookups(ADOtblConta);

    // ADOtblConta is opened each time the account connection reports opened, not here in setup.
    connect(ADOConConta, &kit::Database::opened, this, [this] { ADOtblConta->open(); });
}

void TDtMod::setUpCatalogue()
{
    // Tree tables are keyed by ID and the others by PK, matching the columns Schema declares.
    for (kit::DataSet* t :
         {ADOCategorias, ADORubricas, ADOCategories, ADOItems, ADOTreeCategorias, ADOTreeRubricas})
        t->setKeyField(t == ADOTreeCategorias || t == ADOTreeRubricas ? QStringLiteral("ID")
                                                                      : QStringLiteral("PK"));
    // Links the rubric table to the category table through their Categoria columns.
    // prepareCatalogueRewrite removes this link.
    ADORubricas->setMasterLink(ADOCategorias, QStringLiteral("Categoria"), QStringLiteral("Categoria"));
    // The tree tables stay read-only until prepareCatalogueRewrite.
    ADOTreeCategorias->setReadOnly(true);
    ADOTreeRubricas->setReadOnly(true);
    connect(ADOConClasses, &kit::Database::opened, this, &TDtMod::openCatalogueTables);
}

void TDtMod::addNameLookups(kit::DataSet* dataSet)
{
    // categoria shows the Categoria of the Categorias row whose PK equals iCategoria, so
    // iCategoria 3 shows the name stored in row PK 3. rubrica does the same with iRubrica and
    // Rubricas.
    dataSet->addLookupField(QStringLiteral("categoria"), QStringLiteral("iCategoria"), ADOConClasses,
                            QStringLiteral("Categorias"), QStringLiteral("PK"), QStringLiteral("Categoria"),
                            LookupSize);
    dataSet->addLookupField(QStringLiteral("rubrica"), QStringLiteral("iRubrica"), ADOConClasses,
                            QStringLiteral("Rubricas"), QStringLiteral("PK"), QStringLiteral("Rubrica"),
                            LookupSize);
}

void TDtMod::openCatalogueTables()
{
    // Only these four open with the connection; the tree tables stay closed here.
    for (kit::DataSet* t : {ADOCategorias, ADORubricas, ADOCategories, ADOItems})
        t->open();
}

void TDtMod::guardStartRecord(kit::DataSet& dataSet)
{
    // ID 1 is the row that Schema::insertStartRecord writes.
    if (dataSet.value(QStringLiteral("ID")).toLongLong() == 1)
        throw startRecordRefusal();
}

store::StartRecordError TDtMod::startRecordRefusal() const
{
    const QStringList messages = LMDStrList();
    // The title is entry 0, and the body is entries 1 and 2 with a blank line between them. Entry
    // 3 is not used here.
    return {messages[0], messages[1] + QStringLiteral("\n\n") + messages[2]};
}

void TDtMod::prepareCatalogueRewrite()
{
    // The link goes first so the rewrite sees every rubric, and each tree table is closed before
    // it becomes writable.
    ADORubricas->clearMasterLink();
    for (kit::DataSet* tree : {ADOTreeCategorias, ADOTreeRubricas}) {
        tree->close();
        tree->setReadOnly(false);
    }
}

QStringList TDtMod::LMDStrList() const
{
    // tr runs on each call, so the texts follow whatever translator is installed at that moment.
    return {tr("Atenção"), tr("Este é o registo de início da conta."),
            tr("Não pode ser eliminado nem alterado!"), tr("Ocorreu um erro na ligação à base de dados.")};
}

bool TDtMod::hasPendingEdit() const
{
    const kit::DataSet::State state = ADOqryConta->state();
    // Only the shared query is checked; the state of ADOtblConta plays no part.
    return state == kit::DataSet::State::Edit || state == kit::DataSet::State::Insert;
}

void TDtMod::closeConnections()
{
    ADOConConta->close();
    ADOConClasses->close();
}

std::optional<QString> TDtMod::rewriteCatalogueTables(const store::Catalogue::NameSource& names)
{
    store::CatalogueRewrite rewrite(
        {ADOCategorias, ADORubricas, ADOTreeCategorias, ADOTreeRubricas, ADOCategories, ADOItems}, names);
    // Lookups are cleared whether or not run() failed, so names written before a failure also
    // show.
    const std::optional<QString> error = rewrite.run();
    // The movements show the new names as soon as the query is read again.
    ADOqryConta->invalidateLookups();
    ADOtblConta->invalidateLookups();
    return error;
}

QString TDtMod::connectionString(const QString& programFolder, const QString& databaseFile)
{
    QString folder = programFolder;
    while (folder.size() > 1 && (folder.endsWith(u'/') || folder.endsWith(u'\\')))
        folder.chop(1);
    const QString empty = QStringLiteral("\"\"");
    // Pairs are written in this order as key=value, each followed by a semicolon, the last one
    // included. The result starts Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data
    // Source=C:/Prog/Data/cc.mdb;. The value of empty is two quote marks, written literally.
    const QList<QPair<QString, QString>> pairs{
        {"Provider", "Microsoft.Jet.OLEDB.4.0"},
        {"User ID", "Admin"},
        {"Data Source", folder + QStringLiteral("/Data/") + databaseFile},
        {"Mode", "Share Deny None"},
        {"Jet OLEDB:System database", empty},
        {"Jet OLEDB:Registry Path", empty},
        {"Jet OLEDB:Database Password", empty},
        {"Jet OLEDB:Engine Type", "5"},
        {"Jet OLEDB:Database Locking Mode", "1"},
        {"Jet OLEDB:Global Partial Bulk Ops", "2"},
        {"Jet OLEDB:Global Bulk Transactions", "1"},
        {"Jet OLEDB:New Database Password", empty},
        {"Jet OLEDB:Create System Database", "False"},
        {"Jet OLEDB:Encrypt Database", "False"},
        {"Jet OLEDB:Don't Copy Locale on Compact", "False"},
        {"Jet OLEDB:Compact Without Replica Repair", "False"},
        {"Jet OLEDB:SFP", "False"},
    };
    QString text;
    for (const auto& [key, value] : pairs)
        text += key + u'=' + value + u';';
    return text;
}
