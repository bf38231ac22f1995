#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <string>
#include <vector>

struct sqlite3_stmt;

namespace kit {

// One column of a data set's snapshot, stored by type so a million rows cost a few bytes each:
// numbers, dates and flags in one int64 vector, text in one UTF-8 arena with offsets, and a
// null flag per row. Rows are only appended; a changed text is appended again to the arena.
class DataColumn
{
public:
    enum class Kind { Integer, Currency, Date, Text, Boolean, Float };

    DataColumn(QString name, Kind kind, int size);
    // A column of the kind its declared SQL type names (see DataSet); an undeclared type is Text.
    static DataColumn declared(const char* name, const char* declaredType);
    static Kind kindOfDeclared(const QString& declared, int& size);

    const QString& name() const { return m_name; }
    Kind kind() const { return m_kind; }
    int size() const { return m_size; }
    int rowCount() const { return static_cast<int>(m_nulls.size()); }
    void reserve(std::size_t rows);

    void appendNull();
    void appendInt(std::int64_t value);
    void appendDouble(double value);
    void appendText(const char* utf8, int bytes);
    // Dates from their stored ISO text; anything unreadable counts as null.
    void appendIsoDate(const char* text, int bytes);
    // The value of result column `index` in the statement's current row.
    void appendResult(sqlite3_stmt* stmt, int index);
    void setResult(int row, sqlite3_stmt* stmt, int index);
    // A value already converted to the column's kind (see set).
    void appendValue(const QVariant& value);
    // Drops every row; the name, kind and size stay.
    void clear();

    bool isNull(int row) const { return m_nulls[static_cast<std::size_t>(row)]; }
    std::int64_t intAt(int row) const { return m_ints[static_cast<std::size_t>(row)]; }
    double doubleAt(int row) const;
    QString textAt(int row) const;
    bool textEquals(int row, const QByteArray& utf8) const;
    QVariant variantAt(int row) const;

    // A few values that between them bound how wide the texts of the given rows get: the lowest
    // and highest number, the longest text, and for dates the widest date of a year found (with
    // two-digit day, month and hour), without and with a time of day as the rows have them.
    // Reads the stored form of each row, so a million rows cost a few milliseconds.
    QVariantList extremes(const std::vector<int>& rows) const;

    // Replaces a row's value with a value already converted to the column's kind.
    void set(int row, const QVariant& value);

    // Dates are kept as day number and seconds in one sortable integer; the low bits tell
    // whether the row has a time of day.
    static std::int64_t encodeDate(const QDate& date);
    static std::int64_t encodeDateTime(const QDateTime& dateTime);
    static QVariant decodeDate(std::int64_t encoded);

private:
    void setNull(std::size_t row);
    void setInt(std::size_t row, std::int64_t value);
    void setDouble(std::size_t row, double value);
    void setText(std::size_t row, const char* utf8, int bytes);
    void setIsoDate(std::size_t row, const char* text, int bytes);

    QString m_name;
    Kind m_kind;
    int m_size;
    std::vector<std::uint8_t> m_nulls;    // a byte per row reads faster than packed bits
    std::vector<std::int64_t> m_ints;     // Integer, Currency, Date, Boolean, Float (bit copy)
    std::vector<std::uint64_t> m_offsets; // Text: start in the arena
    std::vector<std::uint32_t> m_lengths; // Text: bytes
    std::string m_arena;
};

} // namespace kit
