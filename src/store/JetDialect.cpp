#include "store/JetDialect.h"

#include "kit/DatabaseError.h"
#include "store/JetLikePattern.h"
#include "store/JetParser.h"
#include "store/JetSqlWriter.h"
#include "store/Schema.h"

#include <QCollator>

#include <sqlite3.h>

#include <cstring>

namespace store {

namespace {

QString argumentText(sqlite3_value* value)
{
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
    auto* pattern = static_cast<JetLikePattern*>(sqlite3_get_auxdata(context, 1));
    if (!pattern) {
        std::optional<char32_t> escape;
        if (argc == 3) {
            const QList<uint> e = argumentText(argv[2]).toUcs4();
            if (e.size() != 1) {
                sqlite3_result_error(context, "the escape of like must be one character", -1);
                return;
            }
            escape = e.front();
        }
        pattern = new JetLikePattern(argumentText(argv[1]), escape);
        sqlite3_set_auxdata(context, 1, pattern, [](void* p) { delete static_cast<JetLikePattern*>(p); });
        pattern = static_cast<JetLikePattern*>(sqlite3_get_auxdata(context, 1));
        if (!pattern) {
            sqlite3_result_error_nomem(context);
            return;
        }
    }
    sqlite3_result_int(context, pattern->matches(argumentText(argv[0])) ? 1 : 0);
}

// Texts the collator finds equal still get a fixed order, so sorting is repeatable.
int collate(void* collator, int lengthA, const void* a, int lengthB, const void* b)
{
    const QString textA = QString::fromUtf8(static_cast<const char*>(a), lengthA);
    const QString textB = QString::fromUtf8(static_cast<const char*>(b), lengthB);
    const int order = static_cast<QCollator*>(collator)->compare(textA, textB);
    if (order != 0)
        return order;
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

JetDialect::JetDialect(QLocale locale) : m_locale(std::move(locale)) {}

kit::TranslatedSql JetDialect::translate(const QString& statement) const
{
    try {
        const JetStatement parsed = JetParser::parse(statement);
        return {JetSqlWriter(Schema::textColumns(), Schema::dateColumns()).write(parsed)};
    } catch (const JetSyntaxError& error) {
        throw kit::DatabaseError(
            QStringLiteral("Cannot read the statement \"%1\": %2").arg(statement.simplified(), error.reason).toStdString());
    }
}

void JetDialect::install(sqlite3* db) const
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    for (int argc : {2, 3})
        check(db, sqlite3_create_function_v2(db, JetSqlWriter::LikeFunction, argc, flags, nullptr, likeFunction,
                                             nullptr, nullptr, nullptr),
              JetSqlWriter::LikeFunction);
    auto* collator = new QCollator(m_locale);
    collator->setCaseSensitivity(Qt::CaseInsensitive);
    const int rc = sqlite3_create_collation_v2(db, JetSqlWriter::TextCollation, SQLITE_UTF8, collator, collate,
                                               [](void* c) { delete static_cast<QCollator*>(c); });
    if (rc != SQLITE_OK)
        delete collator; // SQLite leaves it to us when registration fails
    check(db, rc, JetSqlWriter::TextCollation);
}

} // namespace store
