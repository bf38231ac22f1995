#include "kit/data/KeyedRows.h"

#include "kit/data/Database.h"
#include "kit/data/DatabaseError.h"

#include <QRegularExpression>
#include <algorithm>
#include <sqlite3.h>

namespace kit {

namespace {

// A screen of rows and some: what the first showing reads.
constexpr int FirstRows = 256;
// Rows read together when one of them is needed: neighbours are usually wanted next.
constexpr int Block = 512;
// Rows kept in the cache before it starts again; a walk over every row stays this small.
constexpr int CacheRows = 65536;
// Extreme values kept per column before they are reduced to the few that matter.
constexpr int WitnessRows = 48;

const QStringList Unkeyable{"join",      "group",  "having", "limit",   "offset", "union",
                            "intersect", "except", "window", "natural", "indexed"};

[[noreturn]] void fail(Database& db, const QString& what)
{
    throw DatabaseError(QStringLiteral("%1: %2").arg(what, db.lastError()).toStdString());
}

// Runs a prepared statement's steps to their end, handing every row to `take`.
template <typename Take> void eachRow(Database& db, sqlite3_stmt* stmt, const QString& what, Take take)
{
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        take(stmt);
    if (rc != SQLITE_DONE)
        fail(db, what);
}

struct Word
{
    QString text;
    int at = 0;
};

// The words of `text` outside quotes and parentheses, lower case, with their positions.
std::vector<Word> topLevelWords(const QString& text)
{
    std::vector<Word> words;
    int depth = 0;
    for (int i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            for (++i; i < text.size() && text[i] != close; ++i) {
            }
            ++i;
        } else if (c.isLetter() || c == u'_') {
            const int start = i;
            while (i < text.size() && (text[i].isLetterOrNumber() || text[i] == u'_' || text[i] == u'$'))
                ++i;
            if (depth == 0 && (start == 0 || text[start - 1] != u':'))
                words.push_back({text.mid(start, i - start).toLower(), start});
        } else {
            depth += c == u'(' ? 1 : c == u')' ? -1 : 0;
            ++i;
        }
    }
    return words;
}

QString quoted(const QString& identifier)
{
    QString inner = identifier;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

} // namespace

std::optional<KeyedRows::Shape> KeyedRows::shapeOf(const QString& sqliteSql)
{
    static const QRegularExpression head(
        QStringLiteral(R"(^\s*select\s+\*\s+from\s+("(?:[^"]|"")+"|\[[^\]]+\]|`[^`]+`|[A-Za-z_]\w*)(.*)$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // An order term that is a column number would name another column once the key is added.
    static const QRegularExpression numbered(QStringLiteral(R"((?:\bby|,)\s*\d+\s*(?:asc|desc)?\s*(?:,|$))"),
                                             QRegularExpression::CaseInsensitiveOption);
    QString text = sqliteSql.trimmed();
    while (text.endsWith(u';'))
        text = text.chopped(1).trimmed();
    const auto match = head.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QString rest = match.captured(2);
    const std::vector<Word> words = topLevelWords(rest);
    if (words.empty() || rest.left(words.front().at).trimmed().size() > 0)
        return std::nullopt;
    if (words.front().text != u"where" && words.front().text != u"order")
        return std::nullopt;
    int orderAt = -1;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (Unkeyable.contains(words[i].text))
            return std::nullopt;
        if (words[i].text == u"order" && i + 1 < words.size() && words[i + 1].text == u"by")
            orderAt = words[i].at;
    }
    if (orderAt < 0)
        return std::nullopt; // without an order the store may give any order: read it whole
    Shape shape;
    shape.table = match.captured(1);
    shape.order = rest.mid(orderAt).trimmed();
    if (numbered.match(shape.order).hasMatch())
        return std::nullopt;
    if (words.front().text == u"where") {
        const int from = words.front().at + 5;
        shape.condition = rest.mid(from, orderAt - from).trimmed();
    }
    return shape;
}

KeyedRows::KeyedRows(Database& db, Shape shape, Binder binder, std::vector<DataColumn>& columns)
    : m_db(db), m_shape(std::move(shape)), m_binder(std::move(binder)), m_columns(columns)
{
}

QString KeyedRows::select(const QString& what, const QString& tail) const
{
    QString text = QStringLiteral("select %1 from %2").arg(what, m_shape.table);
    if (!m_shape.condition.isEmpty())
        text += QStringLiteral(" where (%1)").arg(m_shape.condition);
    return tail.isEmpty() ? text : text + QLatin1Char(' ') + tail;
}

bool KeyedRows::open()
{
    const QString text = select(QStringLiteral("*, rowid"), m_shape.order);
    sqlite3_stmt* stmt = nullptr;
    try {
        stmt = m_db.prepare(text);
    } catch (const DatabaseError&) {
        return false; // read whole, which reports a real fault in the statement itself
    }
    const int count = sqlite3_column_count(stmt) - 1;
    for (int i = 0; i < count; ++i)
        if (!sqlite3_column_decltype(stmt, i)) {
            sqlite3_finalize(stmt);
            return false;
        }
    m_columns.clear();
    m_witnesses.clear();
    for (int i = 0; i < count; ++i) {
        const DataColumn defined =
            DataColumn::declared(sqlite3_column_name(stmt, i), sqlite3_column_decltype(stmt, i));
        m_columns.push_back(defined);
        m_witnesses.push_back(defined);
    }
    sqlite3_finalize(stmt);
    m_maxKeyAtOpen = scalar(QStringLiteral("select max(rowid) from %1").arg(m_shape.table));
    m_empty = scalar(QStringLiteral("select exists (%1)").arg(select(QStringLiteral("1")))) == 0;
    m_firstRowsRead = m_allKeys = m_counted = m_empty;
    return true;
}

int KeyedRows::count()
{
    if (!m_counted) {
        m_slots.assign(static_cast<std::size_t>(scalar(select(QStringLiteral("count(*)")))), -1);
        m_counted = true;
    }
    return static_cast<int>(m_slots.size());
}

std::int64_t KeyedRows::scalar(const QString& sqliteSql)
{
    sqlite3_stmt* stmt = m_db.prepare(sqliteSql);
    std::int64_t value = 0;
    try {
        m_binder(stmt, sqliteSql, 0);
        eachRow(m_db, stmt, sqliteSql, [&](sqlite3_stmt* s) { value = sqlite3_column_int64(s, 0); });
    } catch (...) {
        sqlite3_finalize(stmt);
        throw;
    }
    sqlite3_finalize(stmt);
    return value;
}

// More columns than bits are read together, all at once.
std::uint32_t KeyedRows::allColumns() const
{
    return m_columns.size() >= 32 ? ~0u : (1u << m_columns.size()) - 1;
}

bool KeyedRows::has(int row, std::uint32_t columns) const
{
    const int slot = m_slots[static_cast<std::size_t>(row)];
    return slot >= 0 && (m_read[static_cast<std::size_t>(slot)] & columns) == columns;
}

int KeyedRows::slotOf(int row, int column)
{
    if (row < 0 || row >= count())
        return -1;
    const std::uint32_t columns = column < 0 || column >= 32 ? allColumns() : 1u << column;
    m_asked |= columns;
    if (!has(row, columns)) {
        // The columns asked for since the last read are what the reader wants of each row:
        // the block reads them together.
        fetchBlock(row, columns | (m_asked & allColumns()));
        m_asked = 0;
        if (row >= count())
            return -1; // reading every key found that the store lost rows: this one is gone
    }
    return m_slots[static_cast<std::size_t>(row)];
}

void KeyedRows::knowKeysTo(int row)
{
    count();
    if (row < 0 || row < static_cast<int>(m_keys.size()) || m_allKeys)
        return;
    if (!m_firstRowsRead)
        loadFirstRows();
    if (row >= static_cast<int>(m_keys.size()))
        readAllKeys();
}

// One statement that stops after the first rows: through the order's index this costs the
// same for ten rows in the account as for a million.
void KeyedRows::loadFirstRows()
{
    m_firstRowsRead = true;
    const QString text =
        select(QStringLiteral("*, rowid"), m_shape.order + QStringLiteral(" limit %1").arg(FirstRows));
    sqlite3_stmt* stmt = m_db.prepare(text);
    const int keyColumn = static_cast<int>(m_columns.size());
    m_touched.clear();
    int stepped = 0;
    try {
        m_binder(stmt, text, 0);
        eachRow(m_db, stmt, text, [&](sqlite3_stmt* s) {
            ++stepped;
            const std::int64_t key = sqlite3_column_int64(s, keyColumn);
            const int row = static_cast<int>(m_keys.size());
            if (key > m_maxKeyAtOpen || row >= count())
                return; // added to the store since the open
            m_keys.push_back(key);
            takeRow(s, row, allColumns());
        });
    } catch (...) {
        sqlite3_finalize(stmt);
        throw;
    }
    sqlite3_finalize(stmt);
    if (stepped < FirstRows) {
        m_allKeys = true;
        if (m_keys.size() != m_slots.size()) {
            m_slots.resize(m_keys.size(), -1);
            if (m_countNotice)
                m_countNotice();
        }
    }
    noteExtremes(m_touched, allColumns());
}

// Every key in the statement's order. Rows known before keep their places (an edited row does
// not move, an inserted one stays where it was put); rows added to the store by others since
// the open stay out, as they would from a snapshot.
void KeyedRows::readAllKeys()
{
    std::vector<std::int64_t> keys;
    keys.reserve(static_cast<std::size_t>(count()) + 16);
    std::vector<std::int64_t> known = m_keys;
    std::sort(known.begin(), known.end());
    keys = m_keys;
    readKeysInto(keys, known);
    m_keys.swap(keys);
    m_allKeys = true;
    if (m_keys.size() != m_slots.size()) {
        m_slots.resize(m_keys.size(), -1);
        if (m_countNotice)
            m_countNotice();
    }
}

void KeyedRows::readKeysInto(std::vector<std::int64_t>& keys, const std::vector<std::int64_t>& known)
{
    const QString text = select(QStringLiteral("rowid"), m_shape.order);
    sqlite3_stmt* stmt = m_db.prepare(text);
    try {
        m_binder(stmt, text, 0);
        eachRow(m_db, stmt, text, [&](sqlite3_stmt* s) {
            const std::int64_t key = sqlite3_column_int64(s, 0);
            if (key <= m_maxKeyAtOpen && !std::binary_search(known.begin(), known.end(), key))
                keys.push_back(key);
        });
    } catch (...) {
        sqlite3_finalize(stmt);
        throw;
    }
    sqlite3_finalize(stmt);
}

void KeyedRows::fetchBlock(int row, std::uint32_t columns)
{
    // Neighbours whose keys are not known yet are left for later: reading every key is the
    // costly step, taken only for a row that needs it.
    knowKeysTo(row);
    const int begin = row - row % Block;
    const int end = std::min({count(), begin + Block, static_cast<int>(m_keys.size())});
    int withoutSlot = 0;
    for (int r = begin; r < end; ++r)
        withoutSlot += m_slots[static_cast<std::size_t>(r)] < 0 ? 1 : 0;
    makeRoom(withoutSlot);
    Wanted wanted;
    for (int r = begin; r < end; ++r)
        if (!has(r, columns) && m_keys[static_cast<std::size_t>(r)] != NoKey)
            wanted.emplace_back(m_keys[static_cast<std::size_t>(r)], r);
    if (wanted.empty())
        return;
    m_touched.clear();
    std::sort(wanted.begin(), wanted.end());
    // Keys close together (the usual order by date of movements entered in date order) are read
    // in one pass over the table; scattered ones one by one.
    // Unsigned: keys at both ends of the 64-bit range would overflow a signed difference.
    const std::uint64_t span =
        static_cast<std::uint64_t>(wanted.back().first) - static_cast<std::uint64_t>(wanted.front().first);
    if (span <= 4 * static_cast<std::uint64_t>(wanted.size()) + 64)
        fetchRange(wanted, columns);
    else
        fetchEach(wanted, columns);
    noteExtremes(m_touched, columns);
}

// Starts the cache again when it is full; a row not yet saved has no key to read it again by,
// so it is kept.
void KeyedRows::makeRoom(int rows)
{
    if (m_columns.empty() || m_columns.front().rowCount() + rows <= CacheRows)
        return;
    std::vector<std::pair<int, std::vector<QVariant>>> unsaved;
    for (std::size_t r = 0; r < m_keys.size(); ++r)
        if (m_keys[r] == NoKey && m_slots[r] >= 0) {
            std::vector<QVariant> values;
            for (const DataColumn& column : m_columns)
                values.push_back(column.variantAt(m_slots[r]));
            unsaved.emplace_back(static_cast<int>(r), std::move(values));
        }
    for (DataColumn& column : m_columns)
        column.clear();
    m_read.clear();
    std::fill(m_slots.begin(), m_slots.end(), -1);
    for (const auto& [row, values] : unsaved) {
        m_slots[static_cast<std::size_t>(row)] = m_columns.front().rowCount();
        m_read.push_back(allColumns());
        for (std::size_t c = 0; c < m_columns.size(); ++c)
            m_columns[c].appendValue(values[c]);
    }
}

QString KeyedRows::selectList(std::uint32_t columns) const
{
    if (columns == allColumns())
        return QStringLiteral("*, rowid");
    QStringList names;
    for (std::size_t c = 0; c < m_columns.size(); ++c)
        if (columns & (1u << c))
            names << quoted(m_columns[c].name());
    return names.join(QStringLiteral(", ")) + QStringLiteral(", rowid");
}

void KeyedRows::fetchRange(const Wanted& wanted, std::uint32_t columns)
{
    const QString text = QStringLiteral("select %1 from %2 where rowid between ? and ?")
                             .arg(selectList(columns), m_shape.table);
    sqlite3_stmt* stmt = m_db.prepareCached(text);
    sqlite3_bind_int64(stmt, 1, wanted.front().first);
    sqlite3_bind_int64(stmt, 2, wanted.back().first);
    const int keyColumn = sqlite3_column_count(stmt) - 1;
    std::size_t next = 0;
    try {
        eachRow(m_db, stmt, text, [&](sqlite3_stmt* s) {
            const std::int64_t key = sqlite3_column_int64(s, keyColumn);
            for (; next < wanted.size() && wanted[next].first < key; ++next)
                takeMissingRow(wanted[next].second, columns);
            if (next < wanted.size() && wanted[next].first == key)
                takeRow(s, wanted[next++].second, columns);
        });
    } catch (...) {
        sqlite3_reset(stmt);
        throw;
    }
    sqlite3_reset(stmt);
    for (; next < wanted.size(); ++next)
        takeMissingRow(wanted[next].second, columns);
}

void KeyedRows::fetchEach(const Wanted& wanted, std::uint32_t columns)
{
    const QString text =
        QStringLiteral("select %1 from %2 where rowid = ?").arg(selectList(columns), m_shape.table);
    sqlite3_stmt* stmt = m_db.prepareCached(text);
    for (const auto& [key, row] : wanted) {
        sqlite3_bind_int64(stmt, 1, key);
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW)
            takeRow(stmt, row, columns);
        else
            takeMissingRow(row, columns);
        sqlite3_reset(stmt);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            fail(m_db, text);
    }
}

// The row's slot, made (every value empty, none read) when it has none.
int KeyedRows::slotFor(int row)
{
    int& slot = m_slots[static_cast<std::size_t>(row)];
    if (slot < 0) {
        slot = m_columns.front().rowCount();
        for (DataColumn& column : m_columns)
            column.appendNull();
        m_read.push_back(0);
    }
    return slot;
}

// The statement's columns are the ones in `columns`, in order, then the key. A value read
// before (perhaps written by this data set since) is not read again.
void KeyedRows::takeRow(sqlite3_stmt* stmt, int row, std::uint32_t columns)
{
    const int slot = slotFor(row);
    std::uint32_t& read = m_read[static_cast<std::size_t>(slot)];
    int result = 0;
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        const std::uint32_t bit = c < 32 ? 1u << c : 0u;
        if (!(columns & bit) && columns != ~0u)
            continue;
        if (!(read & bit))
            m_columns[c].setResult(slot, stmt, result);
        ++result;
    }
    read |= columns;
    m_touched.push_back(slot);
}

// A row the store lost since the open (deleted elsewhere): it reads as empty.
void KeyedRows::takeMissingRow(int row, std::uint32_t columns)
{
    m_read[static_cast<std::size_t>(slotFor(row))] |= columns;
}

void KeyedRows::noteExtremes(const std::vector<int>& filled, std::uint32_t columns)
{
    if (filled.empty())
        return;
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        if (c < 32 && !(columns & (1u << c)))
            continue;
        DataColumn& witness = m_witnesses[c];
        for (const QVariant& value : m_columns[c].extremes(filled))
            witness.appendValue(value);
        if (witness.rowCount() > WitnessRows) {
            const QVariantList kept = extremes(static_cast<int>(c));
            witness.clear();
            for (const QVariant& value : kept)
                witness.appendValue(value);
        }
    }
    if (m_loadedNotice)
        m_loadedNotice();
}

QVariantList KeyedRows::extremes(int column) const
{
    const DataColumn& witness = m_witnesses[static_cast<std::size_t>(column)];
    std::vector<int> rows(static_cast<std::size_t>(witness.rowCount()));
    for (int r = 0; r < witness.rowCount(); ++r)
        rows[static_cast<std::size_t>(r)] = r;
    return witness.extremes(rows);
}

void KeyedRows::insertRow(int row, int slot)
{
    count();
    knowKeysTo(row - 1);
    if (row > static_cast<int>(m_keys.size()))
        readAllKeys();
    m_read.resize(static_cast<std::size_t>(slot) + 1, 0);
    m_read[static_cast<std::size_t>(slot)] = allColumns();
    m_keys.insert(m_keys.begin() + row, NoKey);
    m_slots.insert(m_slots.begin() + row, slot);
}

void KeyedRows::setKey(int row, std::int64_t rowid)
{
    knowKeysTo(row);
    m_keys[static_cast<std::size_t>(row)] = rowid;
}

void KeyedRows::removeRow(int row)
{
    knowKeysTo(row);
    m_keys.erase(m_keys.begin() + row);
    m_slots.erase(m_slots.begin() + row);
}

int KeyedRows::firstMatch(const QString& column, const std::function<void(sqlite3_stmt*, int)>& bindValue)
{
    // Every stored row holding the value, whatever the condition and the order say of it now:
    // the rows shown are those of the open, in their places, and the first of them is wanted.
    const QString text =
        QStringLiteral("select rowid from %1 where %2 = ?").arg(m_shape.table, quoted(column));
    sqlite3_stmt* stmt = m_db.prepare(text);
    std::vector<std::int64_t> matches;
    try {
        bindValue(stmt, 1);
        eachRow(m_db, stmt, text, [&](sqlite3_stmt* s) { matches.push_back(sqlite3_column_int64(s, 0)); });
    } catch (...) {
        sqlite3_finalize(stmt);
        throw;
    }
    sqlite3_finalize(stmt);
    if (matches.empty())
        return -1;
    std::sort(matches.begin(), matches.end());
    // A match among the keys known comes before every row whose key is not known yet.
    std::size_t from = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t r = from; r < m_keys.size(); ++r)
            if (std::binary_search(matches.begin(), matches.end(), m_keys[r]))
                return static_cast<int>(r);
        if (m_allKeys)
            break;
        from = m_keys.size();
        knowKeysTo(count() - 1);
    }
    return -1;
}

} // namespace kit
