#pragma once

#include "kit/data/DataColumn.h"
#include "kit/money/Currency.h"

#include <QHash>
#include <QMap>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

struct sqlite3_stmt;

namespace kit {

class Database;
class KeyedRows;

// What every page expects of a query or table object: a static snapshot of rows, edited row by
// row with each post written to the store at once.
//
// An ordered statement over one table ("select * from conta ... order by ...", or a table with
// a sort) is not read when it opens: it counts its rows, and the rows are read by key when
// something needs them (a screen of the grid, "last", a locate, a walk), a block at a time, into
// a bounded cache (see KeyedRows). Any other statement is read whole at open, column by column.
//
// Field types come from the declared column types:
//   INTEGER, INT, SMALLINT, BIGINT, COUNTER, LONG, BYTE  -> Integer
//   CURRENCY, MONEY (INTEGER ten-thousandths)            -> Currency
//   DATETIME, DATE ('YYYY-MM-DD' or 'YYYY-MM-DD HH:MM:SS') -> Date
//   VARCHAR(n), TEXT(n), CHAR(n) (size n), TEXT, MEMO    -> Text
//   BOOLEAN, BIT, YESNO (0/1)                            -> Boolean
//   REAL, DOUBLE, FLOAT                                  -> Float
// Expressions without a declared type take the type of their first non-null value.
class DataSet : public QObject
{
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };
    enum class FieldType { Integer, Currency, Date, Text, Boolean, Float };

    explicit DataSet(Database* db, QObject* parent = nullptr);
    ~DataSet() override;
    Database* database() const;

    // Query mode: the statement as lines (joined with "\n"), translated by the database's dialect.
    void setSql(const QStringList& lines);
    QStringList sql() const;
    void setParameter(const QString& name, const QVariant& value); // QDate/QDateTime/Currency ok
    void clearParameters();
    int execSql(); // runs a non-select statement; returns the number of changed rows

    // Table mode: every row of one table, ordered by the sort fields.
    void setTable(const QString& table);
    void setSort(const QString& fieldList); // "ID" or "Categoria, ID DESC"; reorders if open
    QString tableName() const;
    void setKeyField(const QString& field); // default "ID"
    QString keyField() const;
    void setReadOnly(bool readOnly);
    bool isReadOnly() const;

    void addLookupField(const QString& name, const QString& keyField, Database* sourceDb,
                        const QString& sourceTable, const QString& sourceKeyField, const QString& resultField,
                        int size);
    void invalidateLookups();

    void setMasterLink(DataSet* master, const QString& masterField, const QString& detailField);
    void clearMasterLink();

    void setBeforeEdit(std::function<void(DataSet&)> guard);

    void open();
    void close();
    bool isActive() const;
    void refresh(); // re-reads the rows, keeping the current key when it is still there
    void setRequiredFields(const QStringList& fields);

    int recordCount() const;
    int recNo() const;
    bool eof() const;
    bool bof() const;
    void first();
    void last();
    void next();
    void prior();
    void moveTo(int row);
    bool locate(const QString& field, const QVariant& value);

    QStringList fieldNames() const;
    int fieldCount() const;
    int fieldIndex(const QString& field) const;
    FieldType fieldType(const QString& field) const;
    FieldType fieldTypeAt(int fieldIndex) const;
    int fieldSize(const QString& field) const;
    bool isLookupField(int fieldIndex) const;
    QVariant value(const QString& field) const;
    QVariant valueAt(int row, int fieldIndex) const;
    bool isNull(const QString& field) const;
    Currency currency(const QString& field) const; // NULL counts as 0; Integer fields read as units
    // Values of a field over the rows shown that bound how wide its texts get on screen (see
    // DataColumn::extremes); for a lookup field every name the lookup can give.
    QVariantList extremeValues(const QString& field) const;
    // Currency fields take a Currency or text ("12,50"); Date fields a QDate, QDateTime or ISO text.
    void setValue(const QString& field, const QVariant& value);

    State state() const;
    void edit();
    void insert();
    void post();
    void cancel();
    void remove();
    void postPending();

signals:
    void stateChanged(kit::DataSet::State state);
    void currentChanged(int row);
    void fieldChanged(const QString& field);
    void reloaded();
    void rowChanged(int row);
    void rowInserted(int row);
    void rowRemoved(int row);
    void dataChanged();
    // Rows were read from the store since the open or the last such signal: texts shown may
    // have grown wider (see extremeValues). Sent from the event loop, never during a read.
    void rowsLoaded();

private:
    struct Lookup
    {
        QString name;
        int keyColumn = -1;
        QString keyField;
        QPointer<Database> sourceDb;
        QString sourceTable;
        QString sourceKeyField;
        QString resultField;
        int size = 0;
        bool loaded = false;
        QHash<qint64, QString> byNumber;
        QHash<QString, QString> byText;
    };

    QString selectStatement() const;
    void readRows(sqlite3_stmt* stmt);
    void defineColumns(sqlite3_stmt* stmt);
    void checkRequiredFields() const;
    void bindParameters(sqlite3_stmt* stmt, const QString& sqlText, int ownIndex = 0) const;
    bool openKeyed(const QString& sqliteSql);
    void announceRowsLoaded();
    void announceCountChanged();
    bool locateKeyed(int index, const QVariant& value);
    void resolveLookups();
    void loadLookup(Lookup& lookup) const;
    QVariant lookupValue(const Lookup& lookup, int physicalRow) const;
    void applyFilter();
    void onMasterCurrentChanged();
    bool rowMatchesMaster(const DataColumn& column, int physicalRow, const QVariant& wanted,
                          const QByteArray& wantedText) const;
    // Where the row's values lie; read by key, the row is read first (only `column`, if given).
    int physicalRow(int row, int column = -1) const;
    int currentPhysical() const;
    void setCurrent(int row, bool bof, bool eof);
    int requireFieldIndex(const QString& field) const; // throws when there is no such field
    void requireActive(const char* operation) const;
    void requireWritable() const;
    void setState(State state);
    void writeUpdate();
    void writeInsert();
    void readBackRow(qint64 key, int physical);
    void storePending(int physical);
    QVariant convertForField(const DataColumn& column, const QVariant& value) const;
    void dropCurrentRow();
    void announceTableChanged();
    void onDatabaseTableChanged(const QString& table);
    QString describe() const;

    Database* m_db = nullptr;
    QStringList m_sql;
    QString m_table;
    QString m_sort;
    QString m_keyField = QStringLiteral("ID");
    bool m_readOnly = false;
    QMap<QString, QVariant> m_params;
    QStringList m_required;
    std::function<void(DataSet&)> m_beforeEdit;

    QPointer<DataSet> m_master;
    QString m_masterField;
    QString m_detailField;
    QMetaObject::Connection m_masterConnection;

    State m_state = State::Inactive;
    std::vector<DataColumn> m_columns;  // every row, or the cache of the rows read by key
    std::unique_ptr<KeyedRows> m_keyed; // set while the rows are read by key
    bool m_loadNoticePending = false;
    std::vector<Lookup> m_lookups;
    // Rows read whole: the snapshot's rows in display order (physical indexes), and the rows
    // shown (m_base, or those matching the master).
    std::vector<int> m_base;
    std::vector<int> m_order;
    int m_current = -1;
    bool m_bof = true;
    bool m_eof = true;

    // The row being edited or inserted: one pending value per stored column.
    std::vector<QVariant> m_pending;
    std::vector<bool> m_pendingChanged;
};

} // namespace kit
