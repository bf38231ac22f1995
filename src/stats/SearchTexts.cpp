/*
 * store() opens the table and checks the text against the stored rows under the store's case
 * folding. An over-long text, or one already covered by a remembered text, is skipped; anything
 * else is appended in its own transaction. list() reopens the table so it reads the rows as they
 * stand now.
 */
#include "stats/SearchTexts.h"

#include "kit/data/DataSet.h"
#include "kit/data/Database.h"
#include "store/JetLikePattern.h"

namespace stats {
namespace {

const QString Descricao = QStringLiteral("descricao");

} // namespace

bool SearchTexts::store(kit::DataSet& table, const QString& text)
{
    // The table is opened before remembered() reads its rows.
    table.open();
    if (remembered(table, text) || text.size() > MaxLength)
        return false;
    return append(table, text);
}

bool SearchTexts::remembered(const kit::DataSet& table, const QString& text)
{
    // Both sides are folded the same way and then compared as prefixes. Storing "casa" is refused
    // when "Casamento" is remembered, but "casamento" is still stored when only "casa" is there.
    const std::u32string wanted = store::JetLikePattern::fold(text);
    const int column = table.fieldIndex(Descricao);
    for (int row = 0; row < table.recordCount(); ++row) {
        const std::u32string stored = store::JetLikePattern::fold(table.valueAt(row, column).toString());
        if (stored.compare(0, wanted.size(), wanted) == 0)
            return true;
    }
    return false;
}

bool SearchTexts::append(kit::DataSet& table, const QString& text)
{
    kit::Database& db = *table.database();
    db.beginTransaction();
    try {
        table.last();
        table.insert();
        table.setValue(Descricao, text);
        table.post();
        db.commit();
    } catch (const std::exception&) {
        table.cancel();
        db.rollback();
        return false;
    }
    return true;
}

QStringList SearchTexts::list(kit::DataSet& table)
{
    // Closing before opening re-reads the rows, so texts appended since the last open appear.
    table.close();
    table.open();
    QStringList texts;
    const int column = table.fieldIndex(Descricao);
    for (int row = 0; row < table.recordCount(); ++row)
        texts << table.valueAt(row, column).toString();
    return texts;
}

} // namespace stats
