/*
 * Drives the data module against a generated store folder. Connections open on the first use of
 * one of their data sets, lookup fields show catalogue names for each movement's keys, and the
 * start record refuses edits. A CatalogueRewrite walks six catalogue tables in a fixed order,
 * positions each row and assigns its names; an error stops it at that row and leaves the later
 * tables untouched and closed. Every message box is recorded, so tests can assert that the module
 * showed none.
 */
#include "kit/data/DataSet.h"
#include "kit/data/DatabaseError.h"
#include "kit/language/LanguageDispatcher.h"
#include "store/Catalogue.h"
#include "store/CatalogueRewrite.h"
#include "store/StoreFolder.h"
#include "store/TDtMod.h"
#include "support/DialogRecorder.h"

#include <QFile>
#include <gtest/gtest.h>

using kit::DataSet;
using store::Catalogue;

namespace {

class DataModule : public ::testing::Test
{
protected:
    // m_module is declared after m_folder, so the folder is built before its path is read;
    // reordering the members would call path() on an object not yet constructed.
    DataModule() : m_module(m_folder.path()) {}

    // Puts a movement with the given keys into the account and returns its ID.
    QString addMovement(int category, int rubric)
    {
        StoreFolder::exec(
            m_folder.account(),
            QStringLiteral("INSERT INTO conta (data, iCategoria, iRubrica, descricao, receita, despesa)"
                           " VALUES ('2030-01-01', %1, %2, 'teste', 0, 10000)")
                .arg(category)
                .arg(rubric));
        // max(ID) is the new row only because IDs grow and are never reused, as the schema test
        // checks.
        return StoreFolder::text(m_folder.account(), "SELECT max(ID) FROM conta");
    }

    void openQueryOn(const QString& id)
    {
        m_module.ADOqryConta->close();
        m_module.ADOqryConta->setSql({"select * from conta", "order by data DESC, ID DESC"});
        m_module.ADOqryConta->open();
        // ASSERT_TRUE inside this helper returns from the helper only; the calling test goes on
        // with the cursor wherever it was.
        ASSERT_TRUE(m_module.ADOqryConta->locate("ID", id.toInt()));
    }

    QString tableText(DataSet* table, const QString& keyField, int key, const QString& field)
    {
        // If locate fails, the expectation records it and the value comes from whatever row is
        // current, so the caller's comparison fails too.
        EXPECT_TRUE(table->locate(keyField, key)) << table->tableName().toStdString() << " " << key;
        return table->value(field).toString();
    }

    StoreFolder m_folder;
    TDtMod m_module;
    DialogRecorder m_dialogs;
};

TEST_F(DataModule, ConnectionsOpenOnFirstUseWithTheirTables)
{
    EXPECT_FALSE(m_module.ADOConConta->isOpen());
    EXPECT_FALSE(m_module.ADOConClasses->isOpen());

    m_module.ADOTreeCategorias->open(); // what the introduction page does first
    EXPECT_TRUE(m_module.ADOConClasses->isOpen());
    EXPECT_FALSE(m_module.ADOConConta->isOpen());
    // Opening the category tree opens the catalogue connection and the four flat catalogue tables
    // with it, but leaves the rubric tree closed.
    for (DataSet* t :
         {m_module.ADOCategorias, m_module.ADORubricas, m_module.ADOCategories, m_module.ADOItems})
        EXPECT_TRUE(t->isActive()) << t->objectName().toStdString();
    EXPECT_FALSE(m_module.ADOTreeRubricas->isActive());

    // The account query opens the account file and its table but not the text search table; 31
    // rows are the start record plus the fixture's movements.
    m_module.ADOqryConta->open();
    EXPECT_TRUE(m_module.ADOConConta->isOpen());
    EXPECT_TRUE(m_module.ADOtblConta->isActive());
    EXPECT_FALSE(m_module.ADOtblProcuraTexto->isActive());
    EXPECT_EQ(m_module.ADOqryConta->recordCount(), 31);
}

TEST_F(DataModule, TablesThatOpenWithTheirConnectionCanBeTheFirstUse)
{
    // Opening a table directly is also a valid first use: it opens its connection, and its first
    // row is the start record, ID 1.
    m_module.ADOtblConta->open();
    EXPECT_TRUE(m_module.ADOtblConta->isActive());
    EXPECT_EQ(m_module.ADOtblConta->recordCount(), 31);
    EXPECT_EQ(m_module.ADOtblConta->value("ID").toInt(), 1);

    // Opening Rubricas alone also brings up its master, since locating category 13 succeeds and
    // narrows the rubrics to that category's three.
    m_module.ADORubricas->open();
    ASSERT_TRUE(m_module.ADOCategorias->locate("PK", 13));
    EXPECT_EQ(m_module.ADORubricas->recordCount(), 3);
}

TEST_F(DataModule, ConnectionStringsAreComposedForDiagnostics)
{
    // The static helper places the file under the folder's Data subfolder; only the head and tail
    // of the string are compared.
    const QString s = TDtMod::connectionString(QStringLiteral("/opt/corvanta/"), QStringLiteral("cc.mdb"));
    EXPECT_TRUE(
        s.startsWith("Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data Source=/opt/corvanta/Data/cc.mdb;"
                     "Mode=Share Deny None;Jet OLEDB:System database=\"\";"));
    EXPECT_TRUE(s.endsWith("Jet OLEDB:Compact Without Replica Repair=False;Jet OLEDB:SFP=False;"));
    EXPECT_TRUE(m_module.ADOConClasses->connectionString().contains("Data Source=" + m_folder.path() +
                                                                    "/Data/classes.mdb;"));
}

TEST_F(DataModule, LookupsCutNamesToTwentyAndLeaveUnknownKeysEmpty)
{
    // The new name has 21 characters, one more than the lookup keeps, so the lookup shows it
    // without the final s.
    StoreFolder::exec(m_folder.catalogue(),
                      "UPDATE Rubricas SET Rubrica = 'Doctor''s appointments' WHERE PK = 47");
    const QString doctor = addMovement(11, 47);
    const QString unknown = addMovement(99, 99);
    const QString food = addMovement(1, 2);

    m_module.ADOqryConta->open();
    // Moving the Categorias master to category 9 shows that the lookups follow each movement's own
    // keys and not the master's position.
    ASSERT_TRUE(m_module.ADOCategorias->locate("PK", 9)); // the master on another category
    const struct
    {
        DataSet* dataSet;
        QString id;
        const char* categoria;
        const char* rubrica;
    } cases[] = {
        {m_module.ADOqryConta, doctor, "Saúde", "Doctor's appointment"},
        {m_module.ADOqryConta, unknown, "", ""},
        {m_module.ADOqryConta, food, "Alimentação ", "Mantimentos"},
        {m_module.ADOtblConta, doctor, "Saúde", "Doctor's appointment"},
        {m_module.ADOtblConta, unknown, "", ""},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.dataSet->locate("ID", c.id.toInt()));
        EXPECT_EQ(c.dataSet->value("categoria").toString(), QString::fromUtf8(c.categoria)) << c.rubrica;
        EXPECT_EQ(c.dataSet->value("rubrica").toString(), QString::fromUtf8(c.rubrica)) << c.rubrica;
    }
    EXPECT_EQ(m_module.ADOqryConta->fieldSize("rubrica"), 20);
}

TEST_F(DataModule, RubricsFollowTheCurrentCategoryByName)
{
    m_module.ADOCategorias->open();
    const struct
    {
        int category;
        int rubrics;
        int firstKey;
    } cases[] = {{1, 6, 1}, {6, 10, 22}, {10, 6, 41}, {13, 3, 55}};
    // Each case gives a category, how many rubrics it has and the key of one of them; because the
    // detail is filtered to that category, locating a key from another category would fail.
    for (const auto& c : cases) {
        ASSERT_TRUE(m_module.ADOCategorias->locate("PK", c.category));
        EXPECT_EQ(m_module.ADORubricas->recordCount(), c.rubrics) << c.category;
        EXPECT_TRUE(m_module.ADORubricas->locate("PK", c.firstKey)) << c.category;
    }
}

TEST_F(DataModule, StartRecordCannotBeEditedThroughTheSharedQuery)
{
    openQueryOn("1");
    // The module throws the refusal carrying its caption and text instead of showing a box, which
    // leaves the message to the caller; the query must stay in Browse, with no pending edit and
    // the stored row unchanged.
    try {
        m_module.ADOqryConta->edit();
        ADD_FAILURE() << "the start record went into edit";
    } catch (const store::StartRecordError& refusal) {
        EXPECT_EQ(refusal.caption(), QString::fromUtf8("Atenção"));
        EXPECT_EQ(refusal.text(),
                  QString::fromUtf8(
                      "Este é o registo de início da conta.\n\nNão pode ser eliminado nem alterado!"));
    }
    EXPECT_EQ(m_module.ADOqryConta->state(), DataSet::State::Browse);
    EXPECT_FALSE(m_module.hasPendingEdit());
    EXPECT_EQ(m_dialogs.count(), 0) << "the module itself shows nothing";
    EXPECT_EQ(StoreFolder::text(m_folder.account(), "SELECT descricao FROM conta WHERE ID = 1"),
              "Saldo inicial");

    // A movement other than the start record goes into Edit normally, and cancel then drops the
    // edit without writing it.
    openQueryOn("2");
    m_module.ADOqryConta->edit();
    EXPECT_EQ(m_module.ADOqryConta->state(), DataSet::State::Edit);
    EXPECT_TRUE(m_module.hasPendingEdit());
    EXPECT_EQ(m_dialogs.count(), 0);
    m_module.ADOqryConta->cancel();
}

TEST_F(DataModule, QueryNeedsEveryColumnOfConta)
{
    // Without the remaining columns of conta the open throws, and the query stays closed rather
    // than half open.
    m_module.ADOqryConta->setSql({"select ID, data, descricao from conta"});
    EXPECT_THROW(m_module.ADOqryConta->open(), kit::DatabaseError);
    EXPECT_FALSE(m_module.ADOqryConta->isActive());
}

TEST_F(DataModule, WorkingCopyThatIsNoDatabaseFailsAndStaysAsItWas)
{
    // The garbage replaces the working copy; open must throw, and the file must still hold exactly
    // these bytes afterwards.
    const QByteArray garbage = QByteArray("not a database, maybe deciphered with another key ").repeated(100);
    {
        QFile file(m_folder.account());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(garbage);
    }
    EXPECT_THROW(m_module.ADOqryConta->open(), kit::DatabaseError);
    QFile file(m_folder.account());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), garbage);
    file.close();

    // A missing catalogue must make open throw instead of creating an empty file in its place.
    QFile::remove(m_folder.catalogue());
    EXPECT_THROW(m_module.ADOCategorias->open(), kit::DatabaseError);
    EXPECT_FALSE(QFile::exists(m_folder.catalogue()));
}

TEST_F(DataModule, ConnectionsCloseAccountFirst)
{
    m_module.ADOqryConta->open();
    // aboutToClose fires on each connection, so the recorded order shows that the account closes
    // before the catalogue.
    QStringList order;
    QObject::connect(m_module.ADOConConta, &kit::Database::aboutToClose, [&] { order << "account"; });
    QObject::connect(m_module.ADOConClasses, &kit::Database::aboutToClose, [&] { order << "catalogue"; });
    m_module.closeConnections();
    EXPECT_EQ(order, QStringList({"account", "catalogue"}));
    EXPECT_FALSE(m_module.ADOConConta->isOpen());
    EXPECT_FALSE(m_module.ADOConClasses->isOpen());
}

TEST_F(DataModule, MessagesFollowTheLanguage)
{
    // Portuguese is the starting language; the list holds the caption, the two lines of the
    // start-record message and the connection error.
    EXPECT_EQ(
        m_module.LMDStrList(),
        QStringList({QString::fromUtf8("Atenção"), QString::fromUtf8("Este é o registo de início da conta."),
                     QString::fromUtf8("Não pode ser eliminado nem alterado!"),
                     QString::fromUtf8("Ocorreu um erro na ligação à base de dados.")}));
    m_module.siLangDispatcher->setActiveLanguage(kit::Language::English);
    const QStringList english = m_module.LMDStrList();
    m_module.siLangDispatcher->setActiveLanguage(kit::Language::Portuguese);
    EXPECT_EQ(english, QStringList({"Attention", "This is the account start record.",
                                    "It cannot be deleted or changed!",
                                    "There was an error connecting to the database."}));
}

class CatalogueRewriting : public DataModule
{
protected:
    // The rewrite needs the tree tables writable, and Categorias is opened so that the catalogue
    // connection and its tables are up before each test.
    void SetUp() override
    {
        m_module.ADOTreeCategorias->setReadOnly(false); // what the language change does first
        m_module.ADOTreeRubricas->setReadOnly(false);
        m_module.ADOCategorias->open();
    }

    // Reads straight from the catalogue file rather than through the module's data sets, so the
    // result shows what was written.
    QString stored(const char* sql) const
    {
        return StoreFolder::text(m_folder.catalogue(), QString::fromUtf8(sql));
    }
};

TEST_F(CatalogueRewriting, ToEnglishRenamesAllSixTables)
{
    // The movement keeps keys 11 and 47 through the rewrite, so its lookups must change language
    // while iRubrica stays 47.
    const QString movement = addMovement(11, 47);
    const std::optional<QString> error = m_module.rewriteCatalogueTables(Catalogue::englishEntry);
    ASSERT_FALSE(error) << error->toStdString();

    for (DataSet* t : {m_module.ADOCategorias, m_module.ADORubricas, m_module.ADOCategories,
                       m_module.ADOItems, m_module.ADOTreeCategorias, m_module.ADOTreeRubricas})
        EXPECT_TRUE(t->isActive()) << t->objectName().toStdString();
    EXPECT_EQ(tableText(m_module.ADOCategorias, "PK", 1, "Categoria"), "Food");
    EXPECT_EQ(tableText(m_module.ADOCategories, "PK", 1, "Category"), "Food");
    EXPECT_EQ(tableText(m_module.ADOTreeCategorias, "ID", 1, "Categoria"), "Food");
    EXPECT_EQ(tableText(m_module.ADOTreeRubricas, "ID", 1, "Rubrica"), "Food");
    // The English name of rubric 47 has 21 characters: the tree keeps it whole, while the movement
    // lookup below cuts it to 20.
    EXPECT_EQ(tableText(m_module.ADOTreeRubricas, "ID", 13 + 47, "Rubrica"), "Doctor's appointments");
    EXPECT_EQ(tableText(m_module.ADOItems, "PK", 1, "Category"), "Food");
    EXPECT_EQ(tableText(m_module.ADOItems, "PK", 1, "Item"), "Cafeteria");
    EXPECT_EQ(stored("SELECT Categoria || '/' || Rubrica FROM Rubricas WHERE PK = 1"), "Food/Cafeteria");
    EXPECT_EQ(stored("SELECT count(*) FROM Items WHERE Category = 'Housing'"), "10");

    ASSERT_TRUE(m_module.ADOCategorias->locate("PK", 6));
    EXPECT_EQ(m_module.ADORubricas->recordCount(), 10) << "the master link is back, by the new names";

    m_module.ADOqryConta->open();
    ASSERT_TRUE(m_module.ADOqryConta->locate("ID", movement.toInt()));
    EXPECT_EQ(m_module.ADOqryConta->value("categoria").toString(), "Health");
    EXPECT_EQ(m_module.ADOqryConta->value("rubrica").toString(), "Doctor's appointment");
    EXPECT_EQ(m_module.ADOqryConta->value("iRubrica").toInt(), 47);
}

TEST_F(CatalogueRewriting, CountsEveryRowAndNameAndComesBackToPortuguese)
{
    store::CatalogueRewrite rewrite({m_module.ADOCategorias, m_module.ADORubricas, m_module.ADOTreeCategorias,
                                     m_module.ADOTreeRubricas, m_module.ADOCategories, m_module.ADOItems},
                                    Catalogue::englishEntry);
    ASSERT_FALSE(rewrite.run());
    // The counts match 13 categories and 57 rubrics in each flat table, 13 category tree rows and
    // 70 rubric tree rows: 13 + 57 + 13 + 70 + 13 + 57 = 223 rows, and one name per category or
    // tree row plus two per rubric row gives 13 + 114 + 13 + 70 + 13 + 114 = 337.
    EXPECT_EQ(rewrite.rowsPositioned(), 223);
    EXPECT_EQ(rewrite.fieldsAssigned(), 337);

    // Rewriting back from English must restore every copy of the first category's name, including
    // its trailing space, as well as the rubric link that works by name.
    ASSERT_FALSE(m_module.rewriteCatalogueTables(Catalogue::portugueseEntry));
    for (const char* sql :
         {"SELECT Categoria FROM Categorias WHERE PK = 1", "SELECT Category FROM Categories WHERE PK = 1",
          "SELECT Categoria FROM TreeCategorias WHERE ID = 1",
          "SELECT Rubrica FROM TreeRubricas WHERE ID = 1", "SELECT Categoria FROM Rubricas WHERE PK = 6",
          "SELECT Category FROM Items WHERE PK = 6"})
        EXPECT_EQ(stored(sql), QString::fromUtf8("Alimentação ")) << sql;
    ASSERT_TRUE(m_module.ADOCategorias->locate("PK", 1));
    EXPECT_EQ(m_module.ADORubricas->recordCount(), 6);
}

TEST_F(CatalogueRewriting, ErrorInTheFourthTableStopsThereAndIsReported)
{
    // The trigger aborts the update of tree row 20, so the rewrite fails in its fourth table,
    // TreeRubricas, after the rows up to 19 were written.
    StoreFolder::exec(m_folder.catalogue(),
                      "CREATE TRIGGER fault BEFORE UPDATE ON TreeRubricas WHEN OLD.ID = 20 "
                      "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const std::optional<QString> error = m_module.rewriteCatalogueTables(Catalogue::englishEntry);
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains("disk full")) << error->toStdString();

    // The first three tables are fully English, TreeRubricas is English only below row 20, and
    // Categories and Items are still Portuguese.
    EXPECT_EQ(stored("SELECT count(*) FROM Categorias WHERE Categoria = 'Food' OR PK > 1"), "13");
    EXPECT_EQ(stored("SELECT Categoria FROM Categorias WHERE PK = 13"), "Transports");
    EXPECT_EQ(stored("SELECT Categoria FROM TreeCategorias WHERE ID = 13"), "Transports");
    EXPECT_EQ(stored("SELECT Categoria || '/' || Rubrica FROM Rubricas WHERE PK = 57"), "Transports/Metro");
    EXPECT_EQ(stored("SELECT Rubrica FROM TreeRubricas WHERE ID = 19"), "Fishmonger");
    EXPECT_EQ(stored("SELECT Rubrica FROM TreeRubricas WHERE ID = 20"), QString::fromUtf8("Combustível"));
    EXPECT_EQ(stored("SELECT Rubrica FROM TreeRubricas WHERE ID = 70"), "Metro");
    EXPECT_EQ(stored("SELECT Rubrica FROM TreeRubricas WHERE ID = 68"), QString::fromUtf8("Avião"));
    EXPECT_EQ(stored("SELECT Category FROM Categories WHERE PK = 1"), QString::fromUtf8("Alimentação "));
    EXPECT_EQ(stored("SELECT Category || '/' || Item FROM Items WHERE PK = 1"),
              QString::fromUtf8("Alimentação /Cafetaria"));

    // After the failure the finished tables stay open, TreeRubricas is not left in Edit, and the
    // tables the rewrite never reached stay closed.
    EXPECT_TRUE(m_module.ADOCategorias->isActive());
    EXPECT_TRUE(m_module.ADOTreeCategorias->isActive());
    EXPECT_TRUE(m_module.ADORubricas->isActive());
    EXPECT_NE(m_module.ADOTreeRubricas->state(), DataSet::State::Edit);
    EXPECT_FALSE(m_module.ADOCategories->isActive());
    EXPECT_FALSE(m_module.ADOItems->isActive());
}

TEST_F(CatalogueRewriting, MissingRowStopsWithoutNamingAnotherRow)
{
    // With category 5 gone, the rewrite must stop at the gap and name Categorias instead of giving
    // row 6 the name meant for 5; row 4 is already English and row 6 is still Portuguese.
    StoreFolder::exec(m_folder.catalogue(), "DELETE FROM Categorias WHERE PK = 5");
    const std::optional<QString> error = m_module.rewriteCatalogueTables(Catalogue::englishEntry);
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains("Categorias")) << error->toStdString();
    EXPECT_EQ(stored("SELECT Categoria FROM Categorias WHERE PK = 4"), "Bank expenses");
    EXPECT_EQ(stored("SELECT Categoria FROM Categorias WHERE PK = 6"), QString::fromUtf8("Habitação"));
}

} // namespace
