/*
 * Keeps a query's or table's rows as an in-memory snapshot in DataColumns, with a cursor, an edit
 * buffer, lookup fields and an optional master filter. Open reads rows in one of two ways:
 * KeyedRows serves an ordered read of one table without a master, and every other statement is
 * read whole into m_base, the physical row numbers, while m_order holds the rows shown after the
 * master filter. An edit or insert collects values in m_pending and m_pendingChanged until post
 * writes them to the store by the key field and then copies them into the snapshot. Moving the
 * cursor, a master move or insert posts a pending change first. Each write tells the Database
 * which table changed, and lookups that read that table reload.
 */
#include "kit/data/DataSet.h"

#include "kit/data/Database.h"
#include "kit/data/DatabaseError.h"
#include "kit/data/KeyedRows.h"

#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>
#include <sqlite3.h>

namespace kit {

namespace {

// Every error in this file leaves as a thrown DatabaseError, so a failing step abandons the rest
// of the operation at that point and nothing is returned.
[[noreturn]] void fail(const QString& message)
{
    throw DatabaseError(message.toStdString());
}

// Doubles each inner double quote and wraps the name in quotes, so a"b becomes "a""b" and cannot
// end the identifier early inside a built statement.
QString quoted(const QString& identifier)
{
    QString inner = identifier;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

// Dates go in as ISO text and amounts as ten-thousandths, the forms the store keeps.
int bindValue(sqlite3_stmt* stmt, int index, const QVariant& value)
{
    if (value.isNull())
        return sqlite3_bind_null(stmt, index);
    // Tested before the switch because a Currency's type id matches none of the built-in cases
    // below and would otherwise fall to the text default.
    if (value.metaType() == QMetaType::fromType<Currency>())
        return sqlite3_bind_int64(stmt, index, value.value<Currency>().units());
    QByteArray text;
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        // A boolean binds as the integer 0 or 1.
        return sqlite3_bind_int64(stmt, index, value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(stmt, index, value.toDouble());
    case QMetaType::QDate:
        text = value.toDate().toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
        break;
    case QMetaType::QDateTime:
        text = value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
        break;
    default:
        text = value.toString().toUtf8();
    }
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because `text` is destroyed
    // when this function returns, before the statement is stepped.
    return sqlite3_bind_text(stmt, index, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Picks a kind from the storage class of an untyped column's first non-null value: an integer or a
// float keeps its class, and anything else, text or blob, becomes Text.
DataColumn::Kind kindOfValue(int sqliteType)
{
    switch (sqliteType) {
    case SQLITE_INTEGER:
        return DataColumn::Kind::Integer;
    case SQLITE_FLOAT:
        return DataColumn::Kind::Float;
    default:
        return DataColumn::Kind::Text;
    }
}

} // namespace

// When the database is about to close, an open edit or insert is cancelled, not posted, before the
// snapshot is dropped. Once the database object is destroyed, m_db is null and open reports that.
DataSet::DataSet(Database* db, QObject* parent) : QObject(parent), m_db(db)
{
    connect(m_db, &Database::aboutToClose, this, [this] {
        if (m_state == State::Edit || m_state == State::Insert)
            cancel();
        close();
    });
    connect(m_db, &QObject::destroyed, this, [this] { m_db = nullptr; });
}

DataSet::~DataSet() = default;

Database* DataSet::database() const
{
    return m_db;
}

// A new statement or table makes the old snapshot meaningless.
void DataSet::setSql(const QStringList& lines)
{
    // The table source is cleared here and setTable clears the statement, so a data set reads from
    // only one of the two.
    close();
    m_sql = lines;
    m_table.clear();
}

QStringList DataSet::sql() const
{
    return m_sql;
}
void DataSet::setParameter(const QString& name, const QVariant& value)
{
    m_params[name] = value;
}
void DataSet::clearParameters()
{
    m_params.clear();
}

// Runs the statement once through the database's statement cache. A statement that returns rows
// runs only as far as its first row. The count comes from sqlite3_changes, and only a statement
// with a "from" gets a change notice: "delete from Orders" announces Orders, while "update Orders
// set ..." announces nothing.
int DataSet::execSql()
{
    const QString text = m_db->dialect().translate(m_sql.join(QLatin1Char('\n'))).sql;
    sqlite3_stmt* stmt = m_db->prepareCached(text);
    bindParameters(stmt, text);
    const int rc = sqlite3_step(stmt);
    // Reset comes before the check so the cached statement is left reusable even when fail throws.
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        fail(QStringLiteral("%1: %2").arg(describe(), m_db->lastError()));
    const int changes = sqlite3_changes(m_db->handle());
    if (!tableName().isEmpty())
        m_db->notifyTableChanged(tableName());
    return changes;
}

void DataSet::setTable(const QString& table)
{
    close();
    m_table = table;
    m_sql.clear();
}

void DataSet::setSort(const QString& fieldList)
{
    m_sort = fieldList;
    // A statement source keeps the sort, but selectStatement ignores it, so only a table source
    // reloads here.
    if (isActive() && !m_table.isEmpty())
        refresh();
}

// A set table wins. Otherwise the first "from" in the statement decides: "select * from [Orders]
// o" gives Orders. With no "from", the result is empty, and requireWritable then refuses every
// write.
QString DataSet::tableName() const
{
    if (!m_table.isEmpty())
        return m_table;
    // Only the first "from" followed by a plain identifier, bracketed or not, is seen; later
    // tables in joins or subqueries are not.
    static const QRegularExpression from(QStringLiteral(R"(\bfrom\s+\[?([A-Za-z_][\w]*)\]?)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto m = from.match(m_sql.join(QLatin1Char('\n')));
    return m.hasMatch() ? m.captured(1) : QString();
}

void DataSet::setKeyField(const QString& field)
{
    m_keyField = field;
}
QString DataSet::keyField() const
{
    return m_keyField;
}
void DataSet::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
}
bool DataSet::isReadOnly() const
{
    return m_readOnly;
}

// Lookups add their names after the real columns, so they are read-only fields. With
// UniqueConnection, several lookups on one source database share a single connection, and
// onDatabaseTableChanged checks all of them. On an open set the lookup resolves at once, which
// throws if its key field is missing.
void DataSet::addLookupField(const QString& name, const QString& keyField, Database* sourceDb,
                             const QString& sourceTable, const QString& sourceKeyField,
                             const QString& resultField, int size)
{
    Lookup lookup;
    lookup.name = name;
    lookup.keyField = keyField;
    lookup.sourceDb = sourceDb;
    lookup.sourceTable = sourceTable;
    lookup.sourceKeyField = sourceKeyField;
    lookup.resultField = resultField;
    lookup.size = size;
    m_lookups.push_back(std::move(lookup));
    connect(sourceDb, &Database::tableChanged, this, &DataSet::onDatabaseTableChanged, Qt::UniqueConnection);
    if (isActive())
        resolveLookups();
}

void DataSet::invalidateLookups()
{
    // Marks every map stale. On an open set resolveLookups rereads them now and views are told; on
    // a closed set the reread waits for the next open.
    for (auto& lookup : m_lookups)
        lookup.loaded = false;
    if (isActive()) {
        resolveLookups();
        emit reloaded();
        emit dataChanged();
    }
}

void DataSet::onDatabaseTableChanged(const QString& table)
{
    // Only a lookup whose own database sent the notice counts, so a table of the same name in
    // another database causes no reload. Names compare case-insensitively.
    const bool concerned = std::any_of(m_lookups.begin(), m_lookups.end(), [&](const Lookup& l) {
        return l.sourceDb == sender() && l.sourceTable.compare(table, Qt::CaseInsensitive) == 0;
    });
    if (concerned)
        invalidateLookups();
}

void DataSet::setMasterLink(DataSet* master, const QString& masterField, const QString& detailField)
{
    // Any earlier master is disconnected first. A cursor move, a reload and a posted row of the
    // master each refilter this detail.
    clearMasterLink();
    m_master = master;
    m_masterField = masterField;
    m_detailField = detailField;
    m_masterConnection = connect(master, &DataSet::currentChanged, this, &DataSet::onMasterCurrentChanged);
    connect(master, &DataSet::reloaded, this, &DataSet::onMasterCurrentChanged);
    connect(master, &DataSet::rowChanged, this, &DataSet::onMasterCurrentChanged);
    // A detail filters every row: one read by key is read whole again.
    if (isActive() && m_keyed)
        refresh();
    else if (isActive())
        onMasterCurrentChanged();
}

void DataSet::clearMasterLink()
{
    // Disconnects every signal from the old master to this set. On an open set applyFilter then
    // finds no master and shows all rows again.
    if (m_master)
        disconnect(m_master, nullptr, this, nullptr);
    m_master = nullptr;
    m_masterField.clear();
    m_detailField.clear();
    if (isActive())
        onMasterCurrentChanged();
}

void DataSet::onMasterCurrentChanged()
{
    if (!isActive())
        return;
    // A pending edit is posted before the rows change under it. If that post throws, the filter
    // and cursor stay as they were.
    postPending();
    applyFilter();
    m_current = recordCount() == 0 ? -1 : 0;
    m_bof = true;
    m_eof = recordCount() == 0;
    emit reloaded();
    emit currentChanged(m_current);
    emit dataChanged();
}

// Exact comparison: a name with a trailing blank is a different name.
bool DataSet::rowMatchesMaster(const DataColumn& column, int physical, const QVariant& wanted,
                               const QByteArray& wantedText) const
{
    if (column.isNull(physical))
        return false;
    // Text compares UTF-8 bytes against the value encoded once by the caller, so no QString is
    // built per row.
    if (column.kind() == DataColumn::Kind::Text)
        return column.textEquals(physical, wantedText);
    return column.variantAt(physical) == wanted;
}

void DataSet::applyFilter()
{
    // openKeyed refuses to run when a master is set, so a keyed read never has a filter to apply.
    if (m_keyed)
        return;
    if (!m_master || m_detailField.isEmpty()) {
        m_order = m_base;
        return;
    }
    const int detail = fieldIndex(m_detailField);
    // An index past the real columns is a lookup field, which cannot carry the link.
    if (detail < 0 || detail >= static_cast<int>(m_columns.size()))
        fail(QStringLiteral("%1 has no field %2 to link to its master.").arg(describe(), m_detailField));
    m_order.clear();
    // An inactive or empty master leaves the detail with no rows.
    if (!m_master->isActive() || m_master->recordCount() == 0)
        return;
    if (m_master->fieldIndex(m_masterField) < 0)
        fail(QStringLiteral("The master of %1 has no field %2.").arg(describe(), m_masterField));
    const DataColumn& column = m_columns[static_cast<std::size_t>(detail)];
    const QVariant master = m_master->value(m_masterField);
    // A name longer than the detail field cannot match; it must not raise a size error here.
    const QVariant wanted = column.kind() == DataColumn::Kind::Text ? QVariant(master.toString())
                                                                    : convertForField(column, master);
    // A null master value matches no row. A blank string also converts to null for a non-text
    // detail field. For non-text fields, convertForField throws when the master value does not
    // fit, for example "abc" for an Integer field.
    if (wanted.isNull())
        return;
    const QByteArray wantedText = wanted.toString().toUtf8();
    for (int physical : m_base)
        if (rowMatchesMaster(column, physical, wanted, wantedText))
            m_order.push_back(physical);
}

void DataSet::setBeforeEdit(std::function<void(DataSet&)> guard)
{
    m_beforeEdit = std::move(guard);
}
void DataSet::setRequiredFields(const QStringList& fields)
{
    m_required = fields;
}

QString DataSet::selectStatement() const
{
    // A statement source goes through the database dialect exactly as execSql sends it.
    if (m_table.isEmpty())
        return m_db->dialect().translate(m_sql.join(QLatin1Char('\n'))).sql;
    QString text = QStringLiteral("select * from %1").arg(quoted(m_table));
    QStringList order;
    // Sort items are split on commas or semicolons, and only the word after the field is checked.
    // For example, "name desc; id" gives order by "name" desc, "id", and any word other than desc
    // means ascending.
    for (const QString& part : m_sort.split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts)) {
        QStringList words = part.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        QString item = quoted(words.takeFirst());
        if (!words.isEmpty() && words.first().compare(u"desc", Qt::CaseInsensitive) == 0)
            item += QStringLiteral(" desc");
        order << item;
    }
    if (!order.isEmpty())
        text += QStringLiteral(" order by ") + order.join(QStringLiteral(", "));
    return text;
}

// Opening an open set does nothing; refresh rereads. The state becomes Browse only at the end, so
// any throw leaves the set Inactive.
void DataSet::open()
{
    if (isActive())
        return;
    if (!m_db)
        fail(QStringLiteral("The data set has no database."));
    // A statement made only of blank lines counts as no statement.
    if (m_table.isEmpty() && m_sql.join(QString()).trimmed().isEmpty())
        fail(QStringLiteral("%1 has no statement to open.").arg(describe()));
    const QString text = selectStatement();
    if (!openKeyed(text)) {
        // This statement runs once, so it is prepared outside the cache and finalized here on both
        // the success and the failure path.
        sqlite3_stmt* stmt = m_db->prepare(text);
        try {
            bindParameters(stmt, text);
            defineColumns(stmt);
            readRows(stmt);
        } catch (...) {
            sqlite3_finalize(stmt);
            m_columns.clear();
            throw;
        }
        sqlite3_finalize(stmt);
    }
    try {
        // These steps run for both kinds of read, and a failure in any of them undoes whichever
        // snapshot was built.
        checkRequiredFields();
        resolveLookups();
        applyFilter();
    } catch (...) {
        m_keyed.reset();
        m_columns.clear();
        m_base.clear();
        m_order.clear();
        throw;
    }
    // Whether there is a row at all, without counting a million of them.
    const bool empty = m_keyed ? m_keyed->isEmpty() : recordCount() == 0;
    m_current = empty ? -1 : 0;
    m_bof = true;
    m_eof = empty;
    setState(State::Browse);
    emit reloaded();
    emit currentChanged(m_current);
    emit dataChanged();
}

// A detail of a master filters every row, so it is read whole; so is any statement that is not
// an ordered read of one table.
bool DataSet::openKeyed(const QString& sqliteSql)
{
    // A false result covers two cases, a statement KeyedRows cannot serve and a keyed open that
    // failed. In both the caller falls back to a whole read.
    const std::optional<KeyedRows::Shape> shape = m_master ? std::nullopt : KeyedRows::shapeOf(sqliteSql);
    if (!shape)
        return false;
    auto keyed = std::make_unique<KeyedRows>(
        *m_db, *shape,
        [this](sqlite3_stmt* stmt, const QString& text, int own) { bindParameters(stmt, text, own); },
        m_columns);
    if (!keyed->open()) {
        // The columns are cleared so the whole read starts defining them from nothing.
        m_columns.clear();
        return false;
    }
    keyed->setLoadedNotice([this] { announceRowsLoaded(); });
    keyed->setCountNotice([this] { announceCountChanged(); });
    // In keyed mode the row order lives in KeyedRows; recordCount and physicalRow ask it instead
    // of these lists.
    m_base.clear();
    m_order.clear();
    m_keyed = std::move(keyed);
    return true;
}

// Rows are read while a view draws or a page reads them: the views hear of it afterwards.
void DataSet::announceRowsLoaded()
{
    // The flag merges every load in one turn of the event loop into a single rowsLoaded. A view
    // that draws forty rows, each read on demand, causes one signal, not forty.
    if (m_loadNoticePending)
        return;
    m_loadNoticePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_loadNoticePending = false;
            if (isActive())
                emit rowsLoaded();
        },
        Qt::QueuedConnection);
}

// The store lost rows of this snapshot before they were read (deleted through another
// connection or data set): views learn the new count from the event loop.
void DataSet::announceCountChanged()
{
    // The cursor is clamped at once, and only the signals wait for the event loop. For example, if
    // the count drops from 10 to 7, a cursor on 9 moves to 6; at count 0 it becomes -1.
    if (m_current >= recordCount())
        m_current = recordCount() - 1;
    m_eof = m_eof || recordCount() == 0;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!isActive())
                return;
            emit reloaded();
            emit currentChanged(m_current);
            emit dataChanged();
        },
        Qt::QueuedConnection);
}

// Kind and size come from each column's declared type. An expression has none, so it is defined as
// Text with no size, and readRows may retype it.
void DataSet::defineColumns(sqlite3_stmt* stmt)
{
    m_columns.clear();
    const int count = sqlite3_column_count(stmt);
    for (int i = 0; i < count; ++i) {
        const char* declared = sqlite3_column_decltype(stmt, i);
        int size = 0;
        const auto kind = DataColumn::kindOfDeclared(QString::fromUtf8(declared ? declared : ""), size);
        m_columns.emplace_back(QString::fromUtf8(sqlite3_column_name(stmt, i)), kind, size);
    }
}

void DataSet::readRows(sqlite3_stmt* stmt)
{
    m_base.clear();
    const int count = static_cast<int>(m_columns.size());
    // Marks the expression columns, the ones without a declared type, that are still waiting for a
    // first non-null value to fix their kind.
    std::vector<bool> untyped(m_columns.size());
    for (int i = 0; i < count; ++i)
        untyped[i] = sqlite3_column_decltype(stmt, i) == nullptr;
    int rc;
    int row = 0;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        for (int i = 0; i < count; ++i) {
            DataColumn& column = m_columns[static_cast<std::size_t>(i)];
            if (untyped[i] && sqlite3_column_type(stmt, i) != SQLITE_NULL) {
                // An expression: its first value decides the type of the whole column.
                DataColumn typed(column.name(), kindOfValue(sqlite3_column_type(stmt, i)), 0);
                // Rows read before the first value were stored as nulls in the old column. The
                // same number of nulls goes into the new column so every column keeps one entry
                // per row. For example, three null rows and then an integer give an Integer column
                // that starts with three nulls. A column whose values are all null stays Text.
                for (int r = 0; r < row; ++r)
                    typed.appendNull();
                column = std::move(typed);
                untyped[i] = false;
            }
            column.appendResult(stmt, i);
        }
        // Physical row numbers are 0 to n-1 in read order; m_base keeps that order and applyFilter
        // copies or filters it into m_order.
        m_base.push_back(row++);
    }
    if (rc != SQLITE_DONE)
        fail(QStringLiteral("%1: %2").arg(describe(), m_db->lastError()));
}

void DataSet::checkRequiredFields() const
{
    for (const QString& field : m_required)
        if (fieldIndex(field) < 0)
            fail(QStringLiteral("%1 lacks the field %2.").arg(describe(), field));
}

// Each parameter is looked up by its name without the first character, SQLite's ":", "@" or "$"
// prefix, so ":cust" needs the value "cust". An unnamed "?" looks up the empty name. Every
// parameter must have a value, values no parameter uses are ignored, and ownIndex skips the one
// KeyedRows binds itself.
void DataSet::bindParameters(sqlite3_stmt* stmt, const QString& sqlText, int ownIndex) const
{
    const int count = sqlite3_bind_parameter_count(stmt);
    for (int i = 1; i <= count; ++i) {
        if (i == ownIndex)
            continue;
        const char* rawName = sqlite3_bind_parameter_name(stmt, i);
        const QString name = rawName ? QString::fromUtf8(rawName + 1) : QString();
        auto found = m_params.constFind(name);
        if (found == m_params.constEnd())
            fail(QStringLiteral("%1: the parameter %2 has no value.\n%3").arg(describe(), name, sqlText));
        const int rc = bindValue(stmt, i, *found);
        if (rc != SQLITE_OK)
            fail(QStringLiteral("%1: cannot bind the parameter %2.").arg(describe(), name));
    }
}

void DataSet::resolveLookups()
{
    for (auto& lookup : m_lookups) {
        // The key column is found again on every open because a new read can place fields
        // differently. The source maps are reread only when stale.
        lookup.keyColumn = fieldIndex(lookup.keyField);
        if (lookup.keyColumn < 0 || lookup.keyColumn >= static_cast<int>(m_columns.size()))
            fail(QStringLiteral("%1 has no field %2 for the lookup %3.")
                     .arg(describe(), lookup.keyField, lookup.name));
        if (!lookup.loaded)
            loadLookup(lookup);
    }
}

// All rows of the source table, read straight from the store: a master link on some data set
// of that table must not hide names.
void DataSet::loadLookup(Lookup& lookup) const
{
    if (!lookup.sourceDb)
        fail(QStringLiteral("The lookup %1 has lost its database.").arg(lookup.name));
    lookup.byNumber.clear();
    lookup.byText.clear();
    const QString text =
        QStringLiteral("select %1, %2 from %3")
            .arg(quoted(lookup.sourceKeyField), quoted(lookup.resultField), quoted(lookup.sourceTable));
    sqlite3_stmt* stmt = lookup.sourceDb->prepareCached(text);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        QString result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)),
                                           sqlite3_column_bytes(stmt, 1));
        // A size above zero caps the text in characters: with size 10, "International" becomes
        // "Internatio".
        if (lookup.size > 0 && result.size() > lookup.size)
            result.truncate(lookup.size);
        // Keys are split by their stored class to match lookupValue, which picks the map by the
        // key column's kind: integer keys go to byNumber and all others to byText.
        if (sqlite3_column_type(stmt, 0) == SQLITE_INTEGER)
            lookup.byNumber.insert(sqlite3_column_int64(stmt, 0), result);
        else
            lookup.byText.insert(
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                                  sqlite3_column_bytes(stmt, 0)),
                result);
    }
    // The message is taken before the reset so it describes the failed step.
    const QString why = lookup.sourceDb->lastError();
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE)
        fail(QStringLiteral("The lookup %1 cannot read %2: %3").arg(lookup.name, lookup.sourceTable, why));
    lookup.loaded = true;
}

QVariant DataSet::lookupValue(const Lookup& lookup, int physical) const
{
    const DataColumn& key = m_columns[static_cast<std::size_t>(lookup.keyColumn)];
    // A null key, or no row at all, shows as empty text. A key missing from the source gives the
    // map's default, also an empty string.
    if (physical < 0 || key.isNull(physical))
        return QString();
    if (key.kind() == DataColumn::Kind::Text)
        return lookup.byText.value(key.textAt(physical));
    return lookup.byNumber.value(key.intAt(physical));
}

void DataSet::close()
{
    if (!isActive())
        return;
    // The snapshot and any pending change are dropped without a write. The lookup maps and the
    // master link stay for the next open.
    m_keyed.reset();
    m_columns.clear();
    m_base.clear();
    m_order.clear();
    m_pending.clear();
    m_pendingChanged.clear();
    m_current = -1;
    m_bof = m_eof = true;
    setState(State::Inactive);
    emit reloaded();
    emit currentChanged(-1);
    emit dataChanged();
}

bool DataSet::isActive() const
{
    return m_state != State::Inactive;
}

void DataSet::refresh()
{
    QVariant key;
    // The current row's key value is kept across the reopen so the cursor can return to that row.
    // If the key field is unset or the row is gone, the cursor stays on the first row. The close
    // discards any pending change unposted.
    if (isActive() && recordCount() > 0 && fieldIndex(m_keyField) >= 0)
        key = value(m_keyField);
    close();
    open();
    if (key.isValid())
        locate(m_keyField, key);
}

int DataSet::recordCount() const
{
    if (m_keyed)
        return m_keyed->count();
    return static_cast<int>(m_order.size());
}
int DataSet::recNo() const
{
    return m_current;
}
bool DataSet::eof() const
{
    return m_eof;
}
bool DataSet::bof() const
{
    return m_bof;
}

// Leaving a row writes its pending change first, as moving off an edited row does; when that
// fails the cursor stays where it was.
void DataSet::setCurrent(int row, bool bof, bool eof)
{
    if (row != m_current)
        postPending();
    // The current row is the row an edit or a delete goes to: its key is fixed now, whatever
    // the store does before it is read.
    if (m_keyed && row >= 0) {
        m_keyed->knowKeysTo(row);
        row = std::min(row, recordCount() - 1); // the store lost rows of the open meanwhile
    }
    // Computed after the clamp, so a clamp that lands back on the current row emits nothing, but
    // bof and eof are still updated.
    const bool moved = row != m_current;
    m_current = row;
    m_bof = bof;
    m_eof = eof;
    if (moved) {
        emit currentChanged(row);
        emit dataChanged();
    }
}

void DataSet::first()
{
    // An empty set gives -1 with both bof and eof true.
    setCurrent(recordCount() == 0 ? -1 : 0, true, recordCount() == 0);
}
void DataSet::last()
{
    setCurrent(recordCount() - 1, recordCount() == 0, true);
}

void DataSet::next()
{
    // At the last row the cursor stays put and only eof is set, so a loop that runs until eof
    // still handles the last row.
    if (m_current + 1 < recordCount())
        setCurrent(m_current + 1, false, false);
    else
        m_eof = true;
}

void DataSet::prior()
{
    if (m_current > 0)
        setCurrent(m_current - 1, false, false);
    else
        m_bof = true;
}

void DataSet::moveTo(int row)
{
    // An out-of-range row is ignored without an error.
    if (row >= 0 && row < recordCount())
        setCurrent(row, false, false);
}

bool DataSet::locate(const QString& field, const QVariant& value)
{
    const int index = requireFieldIndex(field);
    // A lookup field is matched on its shown text row by row, through valueAt.
    if (index >= static_cast<int>(m_columns.size())) {
        for (int row = 0; row < recordCount(); ++row)
            if (valueAt(row, index) == value) {
                moveTo(row);
                return true;
            }
        return false;
    }
    const DataColumn& column = m_columns[static_cast<std::size_t>(index)];
    if (value.isNull())
        return false;
    if (m_keyed)
        return locateKeyed(index, value);
    // The value is converted once and then compared in stored form: text as bytes, dates and
    // floats as variants, and integers, currency and flags as int64. If amounts are
    // ten-thousandths, "12.50" matches a stored 125000. A value that does not fit the field throws
    // instead of returning false.
    const QVariant wanted = convertForField(column, value);
    const QByteArray wantedText =
        column.kind() == DataColumn::Kind::Text ? wanted.toString().toUtf8() : QByteArray();
    const std::int64_t wantedInt = column.kind() == DataColumn::Kind::Text ? 0
                                   : column.kind() == DataColumn::Kind::Currency
                                       ? wanted.value<Currency>().units()
                                       : wanted.toLongLong();
    for (int row = 0; row < recordCount(); ++row) {
        const int physical = m_order[static_cast<std::size_t>(row)];
        if (column.isNull(physical))
            continue;
        bool match;
        switch (column.kind()) {
        case DataColumn::Kind::Text:
            match = column.textEquals(physical, wantedText);
            break;
        case DataColumn::Kind::Date:
        case DataColumn::Kind::Float:
            match = column.variantAt(physical) == wanted;
            break;
        default:
            match = column.intAt(physical) == wantedInt;
        }
        if (match) {
            moveTo(row);
            return true;
        }
    }
    return false;
}

// The store finds the rows holding the value; the first of them among the rows shown is the one
// moved to. Values are compared as the store keeps them, as the rows read whole compare them.
bool DataSet::locateKeyed(int index, const QVariant& value)
{
    const DataColumn& column = m_columns[static_cast<std::size_t>(index)];
    const QVariant wanted = convertForField(column, value);
    // firstMatch binds the wanted value through bindValue, so the store compares it in the same
    // form it writes, and gives a shown row or a negative number.
    const int row =
        m_keyed->firstMatch(column.name(), [&](sqlite3_stmt* stmt, int at) { bindValue(stmt, at, wanted); });
    if (row < 0)
        return false;
    moveTo(row);
    return true;
}

QStringList DataSet::fieldNames() const
{
    // Real columns come first, then lookups, the same order fieldIndex and valueAt number them in.
    QStringList names;
    for (const auto& column : m_columns)
        names << column.name();
    for (const auto& lookup : m_lookups)
        names << lookup.name;
    return names;
}

int DataSet::fieldCount() const
{
    return static_cast<int>(m_columns.size() + m_lookups.size());
}

int DataSet::fieldIndex(const QString& field) const
{
    // Names match without regard to case, and the first match wins, so a lookup named like a
    // column is hidden by the column. With three columns, the second lookup has index 4.
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].name().compare(field, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    for (std::size_t i = 0; i < m_lookups.size(); ++i)
        if (m_lookups[i].name.compare(field, Qt::CaseInsensitive) == 0)
            return static_cast<int>(m_columns.size() + i);
    return -1;
}

int DataSet::requireFieldIndex(const QString& field) const
{
    const int index = fieldIndex(field);
    if (index < 0)
        fail(QStringLiteral("%1 has no field %2.").arg(describe(), field));
    return index;
}

DataSet::FieldType DataSet::fieldTypeAt(int index) const
{
    if (index < 0 || index >= fieldCount())
        fail(QStringLiteral("%1 has no field number %2.").arg(describe()).arg(index));
    if (index >= static_cast<int>(m_columns.size()))
        return FieldType::Text;
    // The cast requires FieldType to list its values in the same order as DataColumn::Kind. Lookup
    // fields are always Text.
    return static_cast<FieldType>(m_columns[static_cast<std::size_t>(index)].kind());
}

DataSet::FieldType DataSet::fieldType(const QString& field) const
{
    return fieldTypeAt(requireFieldIndex(field));
}

int DataSet::fieldSize(const QString& field) const
{
    const int index = requireFieldIndex(field);
    if (index >= static_cast<int>(m_columns.size()))
        return m_lookups[static_cast<std::size_t>(index) - m_columns.size()].size;
    return m_columns[static_cast<std::size_t>(index)].size();
}

bool DataSet::isLookupField(int index) const
{
    return index >= static_cast<int>(m_columns.size()) && index < fieldCount();
}

int DataSet::physicalRow(int row, int column) const
{
    if (row < 0 || row >= recordCount())
        return -1;
    // In keyed mode the column tells KeyedRows which field to read for that row. In a whole read
    // the column plays no part and the shown row maps through m_order.
    return m_keyed ? m_keyed->slotOf(row, column) : m_order[static_cast<std::size_t>(row)];
}

int DataSet::currentPhysical() const
{
    return physicalRow(m_current);
}

QVariant DataSet::valueAt(int row, int index) const
{
    if (index < 0 || index >= fieldCount())
        return {};
    // Read by key, a row is read one field at a time: a walk over two fields reads no others.
    const int stored = index < static_cast<int>(m_columns.size())
                           ? index
                           : m_lookups[static_cast<std::size_t>(index) - m_columns.size()].keyColumn;
    const int physical = physicalRow(row, stored);
    if (physical < 0)
        return {};
    // A pending value overrides the snapshot only on the current row during Edit or Insert.
    const bool pending = row == m_current && (m_state == State::Edit || m_state == State::Insert);
    if (index >= static_cast<int>(m_columns.size())) {
        const Lookup& lookup = m_lookups[static_cast<std::size_t>(index) - m_columns.size()];
        // A lookup whose key was just edited shows the name for the pending key: changing a
        // customer id from 7 to 9 shows customer 9's name before post.
        if (pending && m_pendingChanged[static_cast<std::size_t>(lookup.keyColumn)]) {
            const QVariant key = m_pending[static_cast<std::size_t>(lookup.keyColumn)];
            if (key.isNull())
                return QString();
            return m_columns[static_cast<std::size_t>(lookup.keyColumn)].kind() == DataColumn::Kind::Text
                       ? lookup.byText.value(key.toString())
                       : lookup.byNumber.value(key.toLongLong());
        }
        return lookupValue(lookup, physical);
    }
    if (pending && m_pendingChanged[static_cast<std::size_t>(index)])
        return m_pending[static_cast<std::size_t>(index)];
    return m_columns[static_cast<std::size_t>(index)].variantAt(physical);
}

QVariant DataSet::value(const QString& field) const
{
    return valueAt(m_current, requireFieldIndex(field));
}

bool DataSet::isNull(const QString& field) const
{
    return value(field).isNull();
}

Currency DataSet::currency(const QString& field) const
{
    const QVariant v = value(field);
    if (v.isNull())
        return {};
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>();
    // A double is rounded half away from zero into units. If Scale were 10000, -1.23456 would give
    // -12345.6 - 0.5, which truncates to -12346.
    if (v.typeId() == QMetaType::Double)
        return Currency::fromUnits(
            static_cast<std::int64_t>(v.toDouble() * Currency::Scale + (v.toDouble() < 0 ? -0.5 : 0.5)));
    // Any other value is taken as a count of units, not of whole amounts.
    return Currency::fromUnits(v.toLongLong());
}

QVariantList DataSet::extremeValues(const QString& field) const
{
    const int index = requireFieldIndex(field);
    // A lookup field reports every name in its source, whether or not a shown row uses it.
    if (isLookupField(index)) {
        const Lookup& lookup = m_lookups[static_cast<std::size_t>(index) - m_columns.size()];
        QVariantList names;
        for (const QString& name : lookup.byNumber)
            names << name;
        for (const QString& name : lookup.byText)
            names << name;
        return names;
    }
    // The first rows are what a grid shows first: read them, so a column fits them at once.
    if (m_keyed && recordCount() > 0)
        m_keyed->slotOf(0);
    const bool pending = m_state == State::Edit || m_state == State::Insert;
    QVariantList values =
        m_keyed ? m_keyed->extremes(index) : m_columns[static_cast<std::size_t>(index)].extremes(m_order);
    // The value being typed also counts, so a column can grow to fit it before it is posted.
    if (pending && m_pendingChanged[static_cast<std::size_t>(index)])
        values << m_pending[static_cast<std::size_t>(index)];
    return values;
}

QVariant DataSet::convertForField(const DataColumn& column, const QVariant& value) const
{
    if (value.isNull())
        return {};
    // An emptied editor means "no value" for every field but text.
    if (column.kind() != DataColumn::Kind::Text && value.typeId() == QMetaType::QString &&
        value.toString().trimmed().isEmpty())
        return {};
    // fail never returns, so each refuse() ends the conversion by throwing.
    const auto refuse = [&]() -> QVariant {
        fail(QStringLiteral("%1: the value \"%2\" does not fit the field %3.")
                 .arg(describe(), value.toString(), column.name()));
    };
    switch (column.kind()) {
    case DataColumn::Kind::Currency: {
        if (value.metaType() == QMetaType::fromType<Currency>())
            return value;
        if (value.typeId() == QMetaType::QString) {
            if (const auto amount = ParseAmount(value.toString().trimmed()))
                return QVariant::fromValue(*amount);
        }
        return refuse();
    }
    case DataColumn::Kind::Date: {
        if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime)
            return value;
        const QString text = value.toString().trimmed();
        // Plain ISO dates must be exactly ten characters. Anything longer has to match the full
        // date-and-time form below.
        if (const QDate d = QDate::fromString(text, Qt::ISODate); d.isValid() && text.size() == 10)
            return d;
        if (const QDateTime dt = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            dt.isValid())
            return dt;
        return refuse();
    }
    case DataColumn::Kind::Integer: {
        bool ok = false;
        // Text such as "12" converts, while "12.5" or "abc" is refused.
        const qlonglong n = value.toLongLong(&ok);
        if (!ok)
            return refuse();
        return n;
    }
    case DataColumn::Kind::Boolean:
        // Never refuses: text is false only for "0", "false" and the like, and true otherwise.
        // Blank text was already turned into null above.
        return value.toBool();
    case DataColumn::Kind::Float: {
        bool ok = false;
        const double d = value.toDouble(&ok);
        if (!ok)
            return refuse();
        return d;
    }
    case DataColumn::Kind::Text: {
        const QString text = value.toString();
        // Size counts QString characters. With size 5, "abcdef" throws instead of being cut short.
        if (column.size() > 0 && text.size() > column.size())
            fail(QStringLiteral("The field %1 takes at most %2 characters.")
                     .arg(column.name())
                     .arg(column.size()));
        return text;
    }
    }
    return value;
}

void DataSet::setValue(const QString& field, const QVariant& value)
{
    if (m_state != State::Edit && m_state != State::Insert)
        fail(QStringLiteral("%1 is not being edited: cannot set %2.").arg(describe(), field));
    // Conversion can throw before anything is marked, which leaves the buffer unchanged.
    const int index = requireFieldIndex(field);
    if (index >= static_cast<int>(m_columns.size()))
        fail(QStringLiteral("The field %1 is computed and cannot be set.").arg(field));
    // The key says which stored row a save goes to; the store never changes it.
    if (m_state == State::Edit && index == fieldIndex(m_keyField))
        fail(QStringLiteral("%1: the field %2 identifies the row and cannot be changed.")
                 .arg(describe(), m_columns[static_cast<std::size_t>(index)].name()));
    const auto i = static_cast<std::size_t>(index);
    m_pending[i] = convertForField(m_columns[i], value);
    m_pendingChanged[i] = true;
    emit fieldChanged(m_columns[i].name());
    // Each lookup keyed on this column is announced as changed as well, since its shown name
    // follows the pending key.
    for (const auto& lookup : m_lookups)
        if (lookup.keyColumn == index)
            emit fieldChanged(lookup.name);
    emit dataChanged();
}

DataSet::State DataSet::state() const
{
    return m_state;
}

void DataSet::setState(State state)
{
    // Emits only on a real change, so repeated calls are silent.
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void DataSet::requireActive(const char* operation) const
{
    if (!isActive())
        fail(QStringLiteral("%1 is closed: cannot %2.").arg(describe(), QString::fromLatin1(operation)));
}

void DataSet::requireWritable() const
{
    if (m_readOnly)
        fail(QStringLiteral("%1 is read-only.").arg(describe()));
    // A statement source is writable only when tableName finds a table in it.
    if (tableName().isEmpty())
        fail(QStringLiteral("%1 has no table to write to.").arg(describe()));
}

void DataSet::edit()
{
    requireActive("edit");
    if (m_state == State::Edit || m_state == State::Insert)
        return;
    requireWritable();
    if (recordCount() == 0)
        fail(QStringLiteral("%1 has no row to edit.").arg(describe()));
    // Reads the current row before editing so its stored values and key are at hand for
    // writeUpdate.
    if (m_keyed)
        m_keyed->slotOf(m_current);
    // The guard may throw to veto the edit. The state is still Browse at that point, so nothing
    // changes.
    if (m_beforeEdit)
        m_beforeEdit(*this);
    m_pending.assign(m_columns.size(), QVariant());
    m_pendingChanged.assign(m_columns.size(), false);
    setState(State::Edit);
    emit dataChanged();
}

void DataSet::insert()
{
    requireActive("insert");
    // Posting comes first, and a failed post stops the insert, so at most one pending change
    // exists at any time.
    postPending();
    requireWritable();
    // The new row goes in at the cursor and pushes the current row down. An empty set inserts at
    // row 0.
    const int row = std::max(m_current, 0);
    if (m_keyed)
        m_keyed->knowKeysTo(row);
    for (auto& column : m_columns)
        column.appendNull();
    // Each column just grew by one null, so the new row's physical slot is the last one; with no
    // columns it is 0.
    const int physical = m_columns.empty() ? 0 : m_columns.front().rowCount() - 1;
    if (m_keyed) {
        m_keyed->insertRow(row, physical);
    } else {
        // The new slot goes into m_base just before the current row's physical number, so the
        // unfiltered order keeps the same neighbours. For example, with m_order [4,7,9], cursor 1
        // and new slot 10, m_order becomes [4,10,7,9] and 10 lands before 7 in m_base. Past the
        // end, it is appended.
        const int baseAt = row < recordCount()
                               ? static_cast<int>(std::find(m_base.begin(), m_base.end(),
                                                            m_order[static_cast<std::size_t>(row)]) -
                                                  m_base.begin())
                               : static_cast<int>(m_base.size());
        m_base.insert(m_base.begin() + baseAt, physical);
        m_order.insert(m_order.begin() + row, physical);
    }
    m_pending.assign(m_columns.size(), QVariant());
    m_pendingChanged.assign(m_columns.size(), false);
    m_current = row;
    m_bof = m_eof = false;
    // Set directly, without setState, so stateChanged is not emitted before the row is complete.
    m_state = State::Insert;
    const int detail = m_master ? fieldIndex(m_detailField) : -1;
    // A detail's link field starts with the master's value and is marked changed, so the insert
    // writes it.
    if (detail >= 0 && detail < static_cast<int>(m_columns.size()) && m_master->recordCount() > 0) {
        const auto i = static_cast<std::size_t>(detail);
        m_pending[i] = convertForField(m_columns[i], m_master->value(m_masterField));
        m_pendingChanged[i] = true;
    }
    // Signals go out once the new row is complete: a handler may post it at once.
    emit rowInserted(row);
    emit stateChanged(m_state);
    emit currentChanged(row);
    emit dataChanged();
}

void DataSet::post()
{
    // A failed write throws before the buffer is cleared, so the set stays in Edit or Insert with
    // its values, ready to be corrected or cancelled.
    if (m_state == State::Edit)
        writeUpdate();
    else if (m_state == State::Insert)
        writeInsert();
    else
        return;
    m_pending.clear();
    m_pendingChanged.clear();
    setState(State::Browse);
    emit rowChanged(m_current);
    emit dataChanged();
    // The table change notice reaches every lookup that reads this table, including lookups on
    // this set.
    announceTableChanged();
}

void DataSet::writeUpdate()
{
    // Only changed non-key fields are written, matched by the key value held in the snapshot. For
    // example: update "T" set "a" = ?, "b" = ? where "id" = ?, with the pending values bound first
    // and the key last.
    const int key = fieldIndex(m_keyField);
    if (key < 0 || key >= static_cast<int>(m_columns.size()))
        fail(QStringLiteral("%1 has no key field %2 to write by.").arg(describe(), m_keyField));
    QStringList sets;
    std::vector<int> changed;
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        if (m_pendingChanged[i] && static_cast<int>(i) != key) {
            sets << quoted(m_columns[i].name()) + QStringLiteral(" = ?");
            changed.push_back(static_cast<int>(i));
        }
    // With nothing changed no statement runs, but post still returns to Browse and sends its
    // notices.
    if (changed.empty())
        return;
    const int physical = currentPhysical();
    const QString text = QStringLiteral("update %1 set %2 where %3 = ?")
                             .arg(quoted(tableName()), sets.join(QStringLiteral(", ")), quoted(m_keyField));
    sqlite3_stmt* stmt = m_db->prepareCached(text);
    int n = 0;
    for (int i : changed)
        bindValue(stmt, ++n, m_pending[static_cast<std::size_t>(i)]);
    bindValue(stmt, ++n, m_columns[static_cast<std::size_t>(key)].variantAt(physical));
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE)
        fail(QStringLiteral("%1: cannot save the row: %2").arg(describe(), m_db->lastError()));
    // No row with that key (deleted meanwhile, or an empty key): the change went nowhere.
    if (sqlite3_changes(m_db->handle()) == 0)
        fail(QStringLiteral("%1: the row being saved is no longer in the database.").arg(describe()));
    // The snapshot takes the new values only after the store has accepted them.
    storePending(physical);
}

void DataSet::storePending(int physical)
{
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        if (m_pendingChanged[i])
            m_columns[i].set(physical, m_pending[i]);
}

void DataSet::writeInsert()
{
    QStringList names;
    std::vector<int> given;
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        if (m_pendingChanged[i]) {
            names << quoted(m_columns[i].name());
            given.push_back(static_cast<int>(i));
        }
    const QString table = quoted(tableName());
    // Only the fields given a value are named, so the store fills the rest with its defaults. With
    // none given, "default values" inserts a row of defaults.
    const QString text = given.empty()
                             ? QStringLiteral("insert into %1 default values").arg(table)
                             : QStringLiteral("insert into %1 (%2) values (%3)")
                                   .arg(table, names.join(QStringLiteral(", ")),
                                        QStringList(static_cast<int>(given.size()), QStringLiteral("?"))
                                            .join(QStringLiteral(", ")));
    sqlite3_stmt* stmt = m_db->prepareCached(text);
    int n = 0;
    for (int i : given)
        bindValue(stmt, ++n, m_pending[static_cast<std::size_t>(i)]);
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE)
        fail(QStringLiteral("%1: cannot save the new row: %2").arg(describe(), m_db->lastError()));
    const qint64 rowId = sqlite3_last_insert_rowid(m_db->handle());
    const int physical = currentPhysical();
    storePending(physical);
    // Rereads the stored row so keys and defaults filled in by the store replace the nulls in the
    // snapshot. KeyedRows then learns the row's rowid.
    readBackRow(rowId, physical);
    if (m_keyed)
        m_keyed->setKey(m_current, rowId);
}

// The store gives the key and the column defaults; the snapshot takes them from the new row.
void DataSet::readBackRow(qint64 rowId, int physical)
{
    // If no row has that rowid, the step gives no row and the snapshot keeps the pending values as
    // posted.
    const QString text = QStringLiteral("select * from %1 where rowid = ?").arg(quoted(tableName()));
    sqlite3_stmt* stmt = m_db->prepareCached(text);
    sqlite3_bind_int64(stmt, 1, rowId);
    if (sqlite3_step(stmt) != SQLITE_ROW) {
        sqlite3_reset(stmt);
        return;
    }
    const int count = sqlite3_column_count(stmt);
    // Result columns are matched to snapshot fields by name, and those not in the snapshot are
    // skipped. Each value passes through a one-row scratch column so it reaches set in the
    // column's own converted form.
    for (int c = 0; c < count; ++c) {
        const int index = fieldIndex(QString::fromUtf8(sqlite3_column_name(stmt, c)));
        if (index < 0 || index >= static_cast<int>(m_columns.size()))
            continue;
        DataColumn& column = m_columns[static_cast<std::size_t>(index)];
        DataColumn cell(column.name(), column.kind(), column.size());
        cell.appendResult(stmt, c);
        column.set(physical, cell.variantAt(0));
    }
    sqlite3_reset(stmt);
}

void DataSet::cancel()
{
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    const bool inserting = m_state == State::Insert;
    m_pending.clear();
    m_pendingChanged.clear();
    setState(State::Browse);
    // A cancelled insert removes its row from the shown order. The null slot appended to the
    // columns stays, but no order list refers to it.
    if (inserting) {
        dropCurrentRow();
        return;
    }
    // An edit leaves the snapshot untouched, and rowChanged makes views redraw the row's original
    // values.
    emit rowChanged(m_current);
    emit dataChanged();
}

void DataSet::remove()
{
    requireActive("delete");
    // Deleting an unsaved row only cancels it, with no statement.
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    requireWritable();
    if (recordCount() == 0)
        fail(QStringLiteral("%1 has no row to delete.").arg(describe()));
    // Any open edit is dropped, not posted, before the delete.
    cancel();
    const int key = fieldIndex(m_keyField);
    const int physical = currentPhysical();
    if (key < 0 || key >= static_cast<int>(m_columns.size()) ||
        m_columns[static_cast<std::size_t>(key)].isNull(physical))
        fail(QStringLiteral("%1 has no key field %2 to delete by.").arg(describe(), m_keyField));
    // A delete that matches no stored row raises no error, and the row still leaves the snapshot.
    const QString text =
        QStringLiteral("delete from %1 where %2 = ?").arg(quoted(tableName()), quoted(m_keyField));
    sqlite3_stmt* stmt = m_db->prepareCached(text);
    bindValue(stmt, 1, m_columns[static_cast<std::size_t>(key)].variantAt(physical));
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE)
        fail(QStringLiteral("%1: cannot delete the row: %2").arg(describe(), m_db->lastError()));
    dropCurrentRow();
    announceTableChanged();
}

void DataSet::dropCurrentRow()
{
    const int row = m_current;
    if (m_keyed) {
        m_keyed->removeRow(row);
    } else {
        const int physical = currentPhysical();
        m_order.erase(m_order.begin() + row);
        m_base.erase(std::find(m_base.begin(), m_base.end(), physical));
    }
    // The cursor keeps its position, which now holds the following row, or moves to the new last
    // row. For example, with five rows, deleting row 4 leaves the cursor on 3; deleting the only
    // row gives -1 with eof set.
    m_current = std::min(row, recordCount() - 1);
    m_bof = m_current <= 0;
    m_eof = recordCount() == 0;
    emit rowRemoved(row);
    emit currentChanged(m_current);
    emit dataChanged();
}

void DataSet::postPending()
{
    // Does nothing in Browse. In Edit or Insert a failed post throws to the caller, which stops
    // whatever move asked for it.
    if (m_state == State::Edit || m_state == State::Insert)
        post();
}

void DataSet::announceTableChanged()
{
    // Skipped after the database is gone, and when no table name can be found.
    if (m_db && !tableName().isEmpty())
        m_db->notifyTableChanged(tableName());
}

QString DataSet::describe() const
{
    // The object name comes before the table name. For example, "The data set Orders", or just
    // "The data set" when there is neither.
    const QString what = objectName().isEmpty() ? tableName() : objectName();
    return what.isEmpty() ? QStringLiteral("The data set") : QStringLiteral("The data set %1").arg(what);
}

} // namespace kit
