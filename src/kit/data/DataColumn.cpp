/*
 * Stores one table column by kind: a null flag per row, and either a 64-bit slot per row for
 * integers, currency units, booleans, dates and bit-cast doubles, or an offset and length into one
 * shared byte arena for text. Rows are added by appendNull, which grows every array the kind uses,
 * and then filled by a set call, so the set methods assume the row exists. The setters convert
 * between kinds, taking values from SQLite results, QVariants or ISO text. Dates are Julian days
 * shifted left by TimeBits with the time of day in the low bits.
 */
#include "kit/data/DataColumn.h"

#include "kit/money/Currency.h"

#include <QDateTime>
#include <QRegularExpression>
#include <bit>
#include <sqlite3.h>

namespace kit {

namespace {

constexpr int TimeBits = 17; // 86,400 seconds + "no time" fit in 17 bits
// Low 17 bits set, 131071: the time part of an encoded date.
constexpr std::int64_t TimeMask = (std::int64_t(1) << TimeBits) - 1;

// Reads exactly count ASCII digits; on any other character it returns false and leaves out
// unchanged.
bool readDigits(const char* text, int count, int& out)
{
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    out = value;
    return true;
}

} // namespace

DataColumn::DataColumn(QString name, Kind kind, int size)
    : m_name(std::move(name)), m_kind(kind), m_size(size)
{
}

DataColumn::Kind DataColumn::kindOfDeclared(const QString& declared, int& size)
{
    static const QRegularExpression sized(QStringLiteral(R"(^\s*(\w+)\s*\(\s*(\d+)\s*\)\s*$)"));
    size = 0;
    QString base = declared.trimmed().toUpper();
    // A size in brackets is split off: "VARCHAR(50)" gives base VARCHAR and size 50, and so Text.
    if (const auto m = sized.match(base); m.hasMatch()) {
        base = m.captured(1);
        size = m.captured(2).toInt();
    }
    if (base == u"CURRENCY" || base == u"MONEY")
        return Kind::Currency;
    if (base == u"DATETIME" || base == u"DATE" || base == u"TIMESTAMP")
        return Kind::Date;
    if (base == u"BOOLEAN" || base == u"BIT" || base == u"YESNO" || base == u"BOOL")
        return Kind::Boolean;
    if (base == u"REAL" || base == u"DOUBLE" || base == u"FLOAT" || base == u"SINGLE" || base == u"NUMERIC")
        return Kind::Float;
    // Any name containing INT counts, so INTEGER, BIGINT and SMALLINT all become Integer.
    if (base.contains(u"INT") || base == u"COUNTER" || base == u"LONG" || base == u"BYTE")
        return Kind::Integer;
    if (base.isEmpty())
        return Kind::Text; // refined from the first value by the caller
    return Kind::Text;     // TEXT, VARCHAR, CHAR, MEMO and anything unknown
}

DataColumn DataColumn::declared(const char* name, const char* declaredType)
{
    int size = 0;
    // A null declared type reads as empty, which lands on Text.
    const Kind kind = kindOfDeclared(QString::fromUtf8(declaredType ? declaredType : ""), size);
    return DataColumn(QString::fromUtf8(name), kind, size);
}

void DataColumn::reserve(std::size_t rows)
{
    m_nulls.reserve(rows);
    // Text rows use offsets and lengths, every other kind one slot in m_ints; m_nulls has an entry
    // for each row.
    if (m_kind == Kind::Text) {
        m_offsets.reserve(rows);
        m_lengths.reserve(rows);
    } else {
        m_ints.reserve(rows);
    }
}

void DataColumn::appendNull()
{
    // A fresh row starts null, with an empty text at the current arena end or a zero slot.
    m_nulls.push_back(1);
    if (m_kind == Kind::Text) {
        m_offsets.push_back(m_arena.size());
        m_lengths.push_back(0);
    } else {
        m_ints.push_back(0);
    }
}

void DataColumn::appendInt(std::int64_t value)
{
    // appendNull grows the arrays first so the set call can write the row just added; every append
    // follows this pattern.
    appendNull();
    setInt(static_cast<std::size_t>(rowCount() - 1), value);
}

void DataColumn::appendDouble(double value)
{
    appendNull();
    setDouble(static_cast<std::size_t>(rowCount() - 1), value);
}

void DataColumn::appendText(const char* utf8, int bytes)
{
    appendNull();
    setText(static_cast<std::size_t>(rowCount() - 1), utf8, bytes);
}

void DataColumn::appendIsoDate(const char* text, int bytes)
{
    appendNull();
    setIsoDate(static_cast<std::size_t>(rowCount() - 1), text, bytes);
}

void DataColumn::setNull(std::size_t row)
{
    m_nulls[row] = 1;
    // A text row keeps its offset, and its bytes stay in the arena.
    if (m_kind == Kind::Text)
        m_lengths[row] = 0;
    else
        m_ints[row] = 0;
}

void DataColumn::setInt(std::size_t row, std::int64_t value)
{
    // Text columns keep the decimal digits, so 42 is stored as "42"; Float columns take the value
    // as a double.
    if (m_kind == Kind::Text) {
        const QByteArray text = QByteArray::number(static_cast<qlonglong>(value));
        setText(row, text.constData(), static_cast<int>(text.size()));
        return;
    }
    if (m_kind == Kind::Float) {
        setDouble(row, static_cast<double>(value));
        return;
    }
    // Other kinds store the value in the slot as given.
    m_nulls[row] = 0;
    m_ints[row] = value;
}

void DataColumn::setDouble(std::size_t row, double value)
{
    // Outside Float columns the double is truncated toward zero first: 2.7 becomes 2, and in a
    // Text column "2".
    if (m_kind != Kind::Float) {
        setInt(row, static_cast<std::int64_t>(value));
        return;
    }
    m_nulls[row] = 0;
    // The double's bits are kept unchanged in the integer slot; doubleAt turns them back.
    m_ints[row] = std::bit_cast<std::int64_t>(value);
}

void DataColumn::setText(std::size_t row, const char* utf8, int bytes)
{
    if (m_kind == Kind::Date) {
        setIsoDate(row, utf8, bytes);
        return;
    }
    if (m_kind != Kind::Text) {
        // A number column holding text (SQLite allows it): keep what reads as a number.
        bool ok = false;
        const QByteArray text(utf8, bytes);
        if (m_kind == Kind::Float) {
            const double d = text.toDouble(&ok);
            ok ? setDouble(row, d) : setNull(row);
        } else {
            // "12.5" does not parse as a whole number, so a non-Float number column gets null for
            // it.
            const qlonglong n = text.toLongLong(&ok);
            ok ? setInt(row, n) : setNull(row);
        }
        return;
    }
    m_nulls[row] = 0;
    // Each write appends new bytes; text a row held before stays in the arena until clear.
    m_offsets[row] = m_arena.size();
    m_lengths[row] = static_cast<std::uint32_t>(bytes);
    m_arena.append(utf8, static_cast<std::size_t>(bytes));
}

void DataColumn::setIsoDate(std::size_t row, const char* text, int bytes)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // The length check comes first, so the fixed positions are only read when the text is long
    // enough; only "YYYY-MM-DD" (10 bytes) and "YYYY-MM-DD hh:mm:ss" with a space or T (19 bytes)
    // pass.
    const bool dateOk = bytes >= 10 && text[4] == '-' && text[7] == '-' && readDigits(text, 4, y) &&
                        readDigits(text + 5, 2, mo) && readDigits(text + 8, 2, d);
    const bool hasTime = bytes == 19 && (text[10] == ' ' || text[10] == 'T') && text[13] == ':' &&
                         text[16] == ':' && readDigits(text + 11, 2, h) && readDigits(text + 14, 2, mi) &&
                         readDigits(text + 17, 2, s);
    const QDate date(y, mo, d);
    // Any other length, an impossible date such as 2025-02-30, or a bad time leaves the row null.
    if (!dateOk || !date.isValid() || (bytes != 10 && !hasTime) || (hasTime && !QTime::isValid(h, mi, s))) {
        setNull(row);
        return;
    }
    m_nulls[row] = 0;
    m_ints[row] = hasTime ? encodeDateTime(QDateTime(date, QTime(h, mi, s))) : encodeDate(date);
}

void DataColumn::appendResult(sqlite3_stmt* stmt, int index)
{
    appendNull();
    setResult(rowCount() - 1, stmt, index);
}

void DataColumn::setResult(int row, sqlite3_stmt* stmt, int index)
{
    const auto r = static_cast<std::size_t>(row);
    // SQLite's storage class of this value picks the setter, which then converts to the column's
    // kind.
    switch (sqlite3_column_type(stmt, index)) {
    case SQLITE_NULL:
        setNull(r);
        break;
    case SQLITE_INTEGER:
        setInt(r, sqlite3_column_int64(stmt, index));
        break;
    case SQLITE_FLOAT:
        setDouble(r, sqlite3_column_double(stmt, index));
        break;
    default:
        // Text and blobs both arrive as bytes; reading the text before its byte count gives the
        // length of that text.
        setText(r, reinterpret_cast<const char*>(sqlite3_column_text(stmt, index)),
                sqlite3_column_bytes(stmt, index));
    }
}

void DataColumn::appendValue(const QVariant& value)
{
    appendNull();
    set(rowCount() - 1, value);
}

void DataColumn::clear()
{
    // Clearing the arena also drops the bytes of overwritten text.
    m_nulls.clear();
    m_ints.clear();
    m_offsets.clear();
    m_lengths.clear();
    m_arena.clear();
}

double DataColumn::doubleAt(int row) const
{
    const std::int64_t raw = intAt(row);
    // Float slots hold bit-cast doubles; other kinds convert their integer, so a Date gives its
    // encoded number.
    return m_kind == Kind::Float ? std::bit_cast<double>(raw) : static_cast<double>(raw);
}

QString DataColumn::textAt(int row) const
{
    const auto r = static_cast<std::size_t>(row);
    return QString::fromUtf8(m_arena.data() + m_offsets[r], static_cast<qsizetype>(m_lengths[r]));
}

bool DataColumn::textEquals(int row, const QByteArray& utf8) const
{
    const auto r = static_cast<std::size_t>(row);
    // Lengths are compared first, so the byte comparison only runs on equal sizes.
    return m_lengths[r] == static_cast<std::uint32_t>(utf8.size()) &&
           m_arena.compare(m_offsets[r], m_lengths[r], utf8.constData(),
                           static_cast<std::size_t>(utf8.size())) == 0;
}

QVariant DataColumn::variantAt(int row) const
{
    if (isNull(row))
        return {};
    switch (m_kind) {
    case Kind::Integer:
        return QVariant::fromValue(static_cast<qlonglong>(intAt(row)));
    case Kind::Currency:
        return QVariant::fromValue(Currency::fromUnits(intAt(row)));
    case Kind::Date:
        return decodeDate(intAt(row));
    case Kind::Text:
        return textAt(row);
    case Kind::Boolean:
        return intAt(row) != 0;
    case Kind::Float:
        return doubleAt(row);
    }
    return {};
}

QVariantList DataColumn::extremes(const std::vector<int>& rows) const
{
    // Float values compare as doubles, others by their raw slot, which orders currency units,
    // booleans and integers alike.
    const auto less = [this](int a, int b) {
        return m_kind == Kind::Float ? doubleAt(a) < doubleAt(b) : intAt(a) < intAt(b);
    };
    // Row indices of what was found, -1 while none; for dates each non-null row overwrites
    // withTime or dateOnly, so the last of each kind is kept.
    int lowest = -1, highest = -1, dateOnly = -1, withTime = -1, longest = -1;
    for (int row : rows) {
        if (isNull(row))
            continue;
        if (m_kind == Kind::Text) {
            const auto r = static_cast<std::size_t>(row);
            if (longest < 0 || m_lengths[r] > m_lengths[static_cast<std::size_t>(longest)])
                longest = row;
        } else if (m_kind == Kind::Date) {
            ((intAt(row) & TimeMask) ? withTime : dateOnly) = row;
        } else {
            if (lowest < 0 || less(row, lowest))
                lowest = row;
            if (highest < 0 || less(highest, row))
                highest = row;
        }
    }
    QVariantList values;
    // Order is lowest, highest, then longest; a row that is both lowest and highest is added
    // twice, and no rows or only nulls give an empty list.
    for (int row : {lowest, highest, longest}) {
        if (row >= 0)
            values << variantAt(row);
    }
    // Short formats drop leading zeros ("2/1/2025 9:05:00"): a day, month and hour of two
    // digits make the widest text of a date.
    const auto widest = [this](int row) { return QDate(decodeDate(intAt(row)).toDate().year(), 12, 28); };
    // Only the year is taken from the row; the value added is 28 December of that year.
    if (dateOnly >= 0)
        values << widest(dateOnly);
    // A 2025-02-01 09:05:00 row yields 2025-12-28 23:58:58.
    if (withTime >= 0)
        values << QDateTime(widest(withTime), QTime(23, 58, 58));
    return values;
}

void DataColumn::set(int row, const QVariant& value)
{
    const auto r = static_cast<std::size_t>(row);
    // A null value only sets the flag; the slot or text the row held before stays.
    m_nulls[r] = value.isNull() ? 1 : 0;
    if (value.isNull())
        return;
    switch (m_kind) {
    case Kind::Integer:
        m_ints[r] = value.toLongLong();
        break;
    case Kind::Currency:
        m_ints[r] = value.value<Currency>().units();
        break;
    case Kind::Boolean:
        m_ints[r] = value.toBool() ? 1 : 0;
        break;
    case Kind::Float:
        m_ints[r] = std::bit_cast<std::int64_t>(value.toDouble());
        break;
    case Kind::Date:
        // A QDateTime keeps its time of day; any other value is read as a date and encoded with no
        // time.
        m_ints[r] = value.typeId() == QMetaType::QDateTime ? encodeDateTime(value.toDateTime())
                                                           : encodeDate(value.toDate());
        break;
    case Kind::Text: {
        const QByteArray utf8 = value.toString().toUtf8();
        m_offsets[r] = m_arena.size();
        m_lengths[r] = static_cast<std::uint32_t>(utf8.size());
        m_arena.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
        break;
    }
    }
}

std::int64_t DataColumn::encodeDate(const QDate& date)
{
    // The low 17 bits stay zero, which means no time.
    return date.toJulianDay() << TimeBits;
}

std::int64_t DataColumn::encodeDateTime(const QDateTime& dateTime)
{
    // Seconds since midnight plus one, so midnight is 1 rather than the no-time 0: 09:05:00 is
    // 32700 seconds, stored as 32701; milliseconds are dropped.
    return (dateTime.date().toJulianDay() << TimeBits) | (dateTime.time().msecsSinceStartOfDay() / 1000 + 1);
}

QVariant DataColumn::decodeDate(std::int64_t encoded)
{
    const QDate date = QDate::fromJulianDay(encoded >> TimeBits);
    const std::int64_t time = encoded & TimeMask;
    if (time == 0)
        return date;
    // Subtracts the added one before turning seconds back into a time.
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(static_cast<int>((time - 1) * 1000)));
}

} // namespace kit
