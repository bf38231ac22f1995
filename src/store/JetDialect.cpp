/*
 * Adapts the Jet statements of the pages to SQLite. translate parses a statement with JetParser
 * and writes SQLite text with JetSqlWriter, which gets the schema's text and date columns. install
 * registers on a connection the like function, in its two- and three-argument forms, and a
 * case-insensitive collation for the locale, whose Collation object SQLite deletes through the
 * destructor callback. The like function keeps its compiled pattern as SQLite auxiliary data, and
 * the collation caches sort keys by the raw UTF-8 bytes of each text.
 */
#include "store/JetDialect.h"

#include "kit/data/DatabaseError.h"
#include "store/JetLikePattern.h"
#include "store/JetParser.h"
#include "store/JetSqlWriter.h"
#include "store/Schema.h"

#include <QCollator>
#include <QStringDecoder>
#include <cstring>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <unordered_map>

namespace store {

namespace {

QString argumentText(sqlite3_value* value)
{
    // The text is fetched before the byte count, as SQLite requires, so the count is that of the
    // UTF-8 form just produced.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return QString::fromUtf8(text, sqlite3_value_bytes(value));
}

// jet_like(value, pattern [, escape]): NULL when value or pattern is NULL, as "like" is.
// The compiled pattern is kept with the statement, so a query compiles it once.
void likeFunction(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    for (int i = 0; i < argc; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            sqlite3_result_null(context);
            return;
        }
    }
    // Slot 1 is the pattern argument; SQLite keeps the data between rows only while that argument
    // stays the same, so a constant pattern is compiled once per statement.
    auto* pattern = static_cast<JetLikePattern*>(sqlite3_get_auxdata(context, 1));
    if (!pattern) {
        std::optional<char32_t> escape;
        if (argc == 3) {
            // Counted in code points, so a character outside the BMP, two UTF-16 units, is still
            // one escape.
            const QList<uint> e = argumentText(argv[2]).toUcs4();
            if (e.size() != 1) {
                sqlite3_result_error(context, "the escape of like must be one character", -1);
                return;
            }
            escape = e.front();
        }
        pattern = new JetLikePattern(argumentText(argv[1]), escape);
        sqlite3_set_auxdata(context, 1, pattern, [](void* p) { delete static_cast<JetLikePattern*>(p); });
        // SQLite may run the destructor inside sqlite3_set_auxdata, for example when memory runs
        // out, so the pointer is read back instead of reused; null means it is gone.
        pattern = static_cast<JetLikePattern*>(sqlite3_get_auxdata(context, 1));
        if (!pattern) {
            sqlite3_result_error_nomem(context);
            return;
        }
    }
    sqlite3_result_int(context, pattern->matches(argumentText(argv[0])) ? 1 : 0);
}

// Sorting calls the comparison millions of times on texts that repeat (a household writes the
// same descriptions again and again), so each text's collation key is made once and kept, up to
// a bound; beyond it texts are compared directly.
struct Collation
{
    static constexpr qsizetype MaxKeys = 200000;

    explicit Collation(const QLocale& locale) : collator(locale)
    {
        collator.setCaseSensitivity(Qt::CaseInsensitive);
    }

    // Each UTF-8 byte decodes to at most one UTF-16 unit, so length + 1 units always suffice; the
    // state is reset so a sequence cut short in the previous text cannot leak into this one.
    QStringView decode(std::vector<QChar>& buffer, const void* text, int length)
    {
        buffer.resize(size_t(length) + 1);
        decoder.resetState();
        const QChar* end =
            decoder.appendToBuffer(buffer.data(), QByteArrayView(static_cast<const char*>(text), length));
        return QStringView(buffer.data(), end - buffer.data());
    }

    // Index of the text's key in `keys`, or -1 when the cache is full.
    qsizetype keyOf(const void* text, int length)
    {
        const std::string_view bytes(static_cast<const char*>(text), size_t(length));
        const auto found = index.find(bytes);
        if (found != index.end())
            return found->second;
        // Once the cache is full, texts already cached still get their index; only new texts get
        // -1.
        if (keys.size() >= size_t(MaxKeys))
            return -1;
        keys.push_back(collator.sortKey(decode(first, text, length).toString()));
        index.emplace(std::string(bytes), qsizetype(keys.size() - 1));
        return qsizetype(keys.size() - 1);
    }

    int compare(int lengthA, const void* a, int lengthB, const void* b)
    {
        const qsizetype keyA = keyOf(a, lengthA);
        const qsizetype keyB = keyOf(b, lengthB);
        if (keyA >= 0 && keyB >= 0)
            return keyA == keyB ? 0 : keys[size_t(keyA)].compare(keys[size_t(keyB)]);
        // When either text has no cached key, both are decoded into separate buffers, since the
        // two views must stay valid together.
        return collator.compare(decode(first, a, lengthA), decode(second, b, lengthB));
    }

    QCollator collator;
    QStringDecoder decoder{QStringDecoder::Utf8};
    std::vector<QChar> first;
    std::vector<QChar> second;
    struct BytesHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view bytes) const { return std::hash<std::string_view>()(bytes); }
    };
    std::unordered_map<std::string, qsizetype, BytesHash, std::equal_to<>> index;
    std::vector<QCollatorSortKey> keys;
};

// Texts the collator finds equal still get a fixed order, so sorting is repeatable.
int collate(void* state, int lengthA, const void* a, int lengthB, const void* b)
{
    auto* collation = static_cast<Collation*>(state);
    const int order = collation->compare(lengthA, a, lengthB, b);
    if (order != 0)
        return order;
    // Tie-break for texts the collator calls equal: bytes first, then length. "Casa" and "casa"
    // are equal ignoring case, but 'C' (0x43) is below 'c' (0x63), so "Casa" sorts first.
    const int common = std::memcmp(a, b, size_t(std::min(lengthA, lengthB)));
    return common != 0 ? common : lengthA - lengthB;
}

void check(sqlite3* db, int rc, const char* what)
{
    if (rc != SQLITE_OK)
        throw kit::DatabaseError(QStringLiteral("Cannot register %1: %2")
                                     .arg(QLatin1String(what), QString::fromUtf8(sqlite3_errmsg(db)))
                                     .toStdString());
}

} // namespace

JetDialect::JetDialect(QLocale locale) : m_locale(std::move(locale))
{
}

kit::TranslatedSql JetDialect::translate(const QString& statement) const
{
    try {
        const JetStatement parsed = JetParser::parse(statement);
        return {JetSqlWriter(Schema::textColumns(), Schema::dateColumns()).write(parsed)};
    } catch (const JetSyntaxError& error) {
        throw kit::DatabaseError(QStringLiteral("Cannot read the statement \"%1\": %2")
                                     .arg(statement.simplified(), error.reason)
                                     .toStdString());
    }
}

void JetDialect::install(sqlite3* db) const
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    // Registered for two and three arguments, the like without and with an escape character;
    // SQLITE_DETERMINISTIC marks it as giving the same result for the same arguments.
    for (int argc : {2, 3})
        check(db,
              sqlite3_create_function_v2(db, JetSqlWriter::LikeFunction, argc, flags, nullptr, likeFunction,
                                         nullptr, nullptr, nullptr),
              JetSqlWriter::LikeFunction);
    auto* collation = new Collation(m_locale);
    const int rc = sqlite3_create_collation_v2(db, JetSqlWriter::TextCollation, SQLITE_UTF8, collation,
                                               collate, [](void* c) { delete static_cast<Collation*>(c); });
    if (rc != SQLITE_OK)
        delete collation; // SQLite leaves it to us when registration fails
    check(db, rc, JetSqlWriter::TextCollation);
}

} // namespace store
