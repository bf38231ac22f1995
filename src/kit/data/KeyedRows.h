#pragma once

#include "kit/data/DataColumn.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct sqlite3_stmt;

namespace kit {

class Database;

// The rows of an ordered "select * from <table> [where ...] order by ..." statement, read from
// the store only when they are needed, so that showing a million rows costs what a screen of
// them costs. Opening counts the rows and reads none. The first rows come with their keys (the
// table's rowid) from one statement that stops after them; the keys of all the rows are read at
// the first need beyond those (the last row, a locate, a scroll down), through the order's index
// where it has one; the values are read by key, a block of neighbours at a time and only the
// column asked for (a walk over two columns reads no others), and kept in a bounded cache.
//
// The rows keep the order and the set they had when opened, as a snapshot would: rows that the
// store gained since then from elsewhere stay out, and a row changed by this data set keeps its
// place. Values read late are the store's values at that time.
class KeyedRows
{
public:
    struct Shape
    {
        QString table;     // as written in the statement, quotes included
        QString condition; // the where clause without "where", or empty
        QString order;     // "order by ..."
    };
    // The parts of a statement that can be read by key; none for anything else (joins,
    // grouping, limits, no order).
    static std::optional<Shape> shapeOf(const QString& sqliteSql);

    // Binds the statement's own named parameters; the parameter at `ownIndex` (if not 0) is
    // KeyedRows' own and must be left alone.
    using Binder = std::function<void(sqlite3_stmt* stmt, const QString& text, int ownIndex)>;

    KeyedRows(Database& db, Shape shape, Binder binder, std::vector<DataColumn>& columns);

    // Defines the columns and tells whether there is any row; counts and reads none. False, with
    // nothing changed, when the statement's columns are not all declared columns of a table
    // with a rowid.
    bool open();
    bool isEmpty() const { return m_empty; }
    // Called after rows were read from the store (to tell views that widths may have grown).
    void setLoadedNotice(std::function<void()> notice) { m_loadedNotice = std::move(notice); }
    // Called when reading every key found that the store lost rows since the open.
    void setCountNotice(std::function<void()> notice) { m_countNotice = std::move(notice); }

    // Counted at the first question, through the smallest index.
    int count();
    // The row's place in the columns, reading it (and its neighbours) first when needed: only
    // `column`, or every column for -1.
    int slotOf(int row, int column = -1);
    // Makes sure the keys of rows up to `row` are known, without reading values.
    void knowKeysTo(int row);

    // A new row at `row`, in `slot` of the columns, not in the store yet.
    void insertRow(int row, int slot);
    // The row at `row` was saved under `rowid`.
    void setKey(int row, std::int64_t rowid);
    void removeRow(int row);

    // The first row shown whose column holds `value` as the store keeps it (bound as parameter
    // 1); -1 when none. Rows keep the places and the set they have here, as for every read.
    int firstMatch(const QString& column, const std::function<void(sqlite3_stmt*, int)>& bindValue);

    // Extreme values (DataColumn::extremes) of the column over every row read so far.
    QVariantList extremes(int column) const;

private:
    static constexpr std::int64_t NoKey = INT64_MIN;

    QString select(const QString& what, const QString& tail = {}) const;
    void loadFirstRows();
    void readAllKeys();
    void readKeysInto(std::vector<std::int64_t>& keys, const std::vector<std::int64_t>& known);
    using Wanted = std::vector<std::pair<std::int64_t, int>>; // key, row
    std::uint32_t allColumns() const;
    bool has(int row, std::uint32_t columns) const;
    void fetchBlock(int row, std::uint32_t columns);
    void makeRoom(int rows);
    QString selectList(std::uint32_t columns) const;
    void fetchRange(const Wanted& wanted, std::uint32_t columns);
    void fetchEach(const Wanted& wanted, std::uint32_t columns);
    int slotFor(int row);
    void takeRow(sqlite3_stmt* stmt, int row, std::uint32_t columns);
    void takeMissingRow(int row, std::uint32_t columns);
    void noteExtremes(const std::vector<int>& filled, std::uint32_t columns);
    std::int64_t scalar(const QString& sqliteSql);

    Database& m_db;
    Shape m_shape;
    Binder m_binder;
    std::vector<DataColumn>& m_columns;
    std::vector<DataColumn> m_witnesses; // per column, the extreme values met so far
    std::function<void()> m_loadedNotice;
    std::function<void()> m_countNotice;

    std::vector<std::int64_t> m_keys;  // rowids of the first rows in order; all once m_allKeys
    std::vector<int> m_slots;          // per row its slot in m_columns, or -1
    std::vector<std::uint32_t> m_read; // per slot, the columns read (a bit each)
    std::vector<int> m_touched;        // slots whose values the current read filled
    std::uint32_t m_asked = 0;         // columns asked for since the last read
    bool m_empty = true;
    bool m_counted = false;
    bool m_firstRowsRead = false;
    bool m_allKeys = false;
    std::int64_t m_maxKeyAtOpen = 0;
};

} // namespace kit
