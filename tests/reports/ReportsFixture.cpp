/*
 * Gives each report test a folder of its own, holding copies of an account database and a
 * catalogue database, with the program's data module opened over it. The two seed files are built
 * at most once per process and only copied after that. The helpers write movements and catalogue
 * names straight into those copies through parameterized statements.
 */
#include "ReportsFixture.h"

#include "kit/data/Database.h"
#include "kit/data/Statement.h"
#include "kit/money/Currency.h"
#include "store/StorageSeed.h"

#include <QDate>
#include <QDir>
#include <QFile>

namespace {

QVariant amount(const char* text)
{
    // A null or empty text gives a null QVariant, so that column gets no amount.
    if (!text || !*text)
        return {};
    // The amount is stored as the integer count of units the parsed value holds; the text is
    // assumed to parse.
    return qlonglong(kit::ParseAmount(QString::fromUtf8(text))->units());
}

// The seed files are made once per run (a durable catalogue takes seconds) and copied.
const TempFolder& seed()
{
    // A function-local static is set up once, on the first call; the lambda builds both seed
    // databases.
    static const std::unique_ptr<TempFolder> folder = [] {
        auto made = std::make_unique<TempFolder>();
        store::StorageSeed::createPlainAccount(made->file(QStringLiteral("cc.mdb")));
        store::StorageSeed::createPlainCatalogue(made->file(QStringLiteral("classes.mdb")));
        return made;
    }();
    return *folder;
}

} // namespace

ReportsFixture::ReportsFixture()
{
    // The copies go under Data/, and the module is opened on the folder above it.
    QDir(m_folder.path()).mkpath(QStringLiteral("Data"));
    // Every fixture copies the seed files, so its changes never reach the seed or another fixture.
    for (const char* file : {"cc.mdb", "classes.mdb"})
        QFile::copy(seed().file(QLatin1String(file)),
                    m_folder.file(QStringLiteral("Data/") + QLatin1String(file)));
    m_module = std::make_unique<TDtMod>(m_folder.path());
}

void ReportsFixture::add(const QString& date, int category, int rubric, const QString& description,
                         const char* receita, const char* despesa, const char* saldo)
{
    kit::Statement insert(
        *m_module->ADOConConta,
        QStringLiteral("insert into conta (data, iCategoria, iRubrica, descricao, receita, despesa, "
                       "saldo) values (?, ?, ?, ?, ?, ?, ?)"));
    insert.run({date, category, rubric, description, amount(receita), amount(despesa), amount(saldo)});
}

void ReportsFixture::addMany(int count)
{
    kit::Database& db = *m_module->ADOConConta;
    // One transaction wraps all the inserts, which are committed together at the end.
    db.beginTransaction();
    // For example, i = 3 gives the date 2024-01-04, category 4, rubric 4 and income 100; i = 1
    // gives 2024-01-02, category 2, rubric 2 and expense 12.5. The balance is 1000 on every row.
    for (int i = 1; i <= count; ++i)
        add(QDate(2024, 1, 1).addDays(i).toString(Qt::ISODate), 1 + i % 13, 1 + i % 5,
            QStringLiteral("Movimento %1").arg(i), i % 3 == 0 ? "100" : "", i % 3 == 0 ? "" : "12.5", "1000");
    db.commit();
}

void ReportsFixture::rename(const char* table, int key, const QString& name)
{
    // Any table other than "Categorias" is updated through the column Rubrica.
    const QString column = QLatin1String(table) == QLatin1String("Categorias") ? QStringLiteral("Categoria")
                                                                               : QStringLiteral("Rubrica");
    kit::Statement update(
        *m_module->ADOConClasses,
        QStringLiteral("update %1 set %2 = ? where PK = ?").arg(QLatin1String(table), column));
    update.run({name, key});
}
