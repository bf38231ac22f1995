/*
 * Turns a parsed JetStatement back into SQLite text, with one method per statement form and per
 * expression kind, all funnelling into expr. Names are double-quoted and texts single-quoted with
 * their quotes doubled, and parameters become :name. Every compound expression is wrapped in
 * parentheses, so the tree's grouping survives. Comparisons and between against a whole day become
 * half-open ranges from that day's start to the next day's start, because dates are stored as ISO
 * text that may carry a time. Both column sets are looked up by lower-cased name, so they must
 * hold lower-case entries.
 */
#include "store/JetSqlWriter.h"

#include <QDate>

namespace store {

namespace {

QString quoteName(const QString& name)
{
    // Doubles embedded quotes: a"b becomes "a""b".
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString quoteText(const QString& text)
{
    // Doubles embedded apostrophes: O'Neil becomes 'O''Neil'.
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

bool isDayLiteral(const JetExpr& e)
{
    return e.kind == JetExpr::Kind::Date && !e.dateHasTime;
}

// Stored texts of one day are "YYYY-MM-DD" and "YYYY-MM-DD HH:MM:SS"; "~" sorts after all of
// them, so it ends the last day of the calendar, which has no following day to stop before.
const QString AfterEveryTime = QStringLiteral("~");

QString nextDay(const QString& iso)
{
    const QDate next = QDate::fromString(iso, Qt::ISODate).addDays(1);
    // Trace: "2024-02-28" gives "2024-02-29". "9999-12-31" would step into year 10000, so it
    // becomes "9999-12-31~". Text that QDate cannot read also takes the "~" form, since an invalid
    // date stays invalid after addDays.
    return next.isValid() && next.year() <= 9999 ? next.toString(Qt::ISODate) : iso + AfterEveryTime;
}

QString mirrored(const QString& op)
{
    // Swaps the sides of an ordering, so "day < value" can be rewritten as "value > day". = and <>
    // read the same both ways and are returned unchanged.
    if (op == u"<")
        return QStringLiteral(">");
    if (op == u">")
        return QStringLiteral("<");
    if (op == u"<=")
        return QStringLiteral(">=");
    if (op == u">=")
        return QStringLiteral("<=");
    return op;
}

bool isComparison(const QString& op)
{
    return op == u"=" || op == u"<>" || op == u"<" || op == u">" || op == u"<=" || op == u">=";
}

} // namespace

QString JetSqlWriter::write(const JetStatement& statement) const
{
    switch (statement.kind) {
    case JetStatement::Kind::Select:
        return select(statement);
    case JetStatement::Kind::Insert:
        return insert(statement);
    case JetStatement::Kind::Update:
        return update(statement);
    case JetStatement::Kind::Delete:
        return remove(statement);
    }
    // Not reached while every Kind is handled above.
    return {};
}

QString JetSqlWriter::select(const JetStatement& s) const
{
    QString sql = QStringLiteral("SELECT ");
    if (s.distinct)
        sql += QStringLiteral("DISTINCT ");
    sql += s.allColumns ? QStringLiteral("*") : list(s.columns);
    sql += QStringLiteral(" FROM ") + quoteName(s.table) + whereClause(s);
    if (!s.orderBy.empty()) {
        QStringList items;
        for (const JetOrderItem& item : s.orderBy)
            items << orderItem(item);
        sql += QStringLiteral(" ORDER BY ") + items.join(QStringLiteral(", "));
    }
    return sql;
}

QString JetSqlWriter::insert(const JetStatement& s) const
{
    QStringList columns;
    for (const JetExprPtr& c : s.columns)
        columns << quoteName(c->text);
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(quoteName(s.table), columns.join(QStringLiteral(", ")), list(s.values));
}

QString JetSqlWriter::update(const JetStatement& s) const
{
    QStringList assignments;
    // Targets and values pair by index, relying on the parser pushing them together.
    for (size_t i = 0; i < s.columns.size(); ++i)
        assignments << quoteName(s.columns[i]->text) + QStringLiteral(" = ") + expr(*s.values[i]);
    return QStringLiteral("UPDATE %1 SET %2")
               .arg(quoteName(s.table), assignments.join(QStringLiteral(", "))) +
           whereClause(s);
}

QString JetSqlWriter::remove(const JetStatement& s) const
{
    return QStringLiteral("DELETE FROM ") + quoteName(s.table) + whereClause(s);
}

QString JetSqlWriter::whereClause(const JetStatement& s) const
{
    return s.where ? QStringLiteral(" WHERE ") + expr(*s.where) : QString();
}

QString JetSqlWriter::orderItem(const JetOrderItem& item) const
{
    QString sql = expr(*item.expr);
    // The collation is added only when the column's lower-cased name is listed as text; the
    // qualifier plays no part. The direction is always written, ASC included.
    if (m_textColumns.contains(item.expr->text.toLower()))
        sql += QStringLiteral(" COLLATE ") + QLatin1String(TextCollation);
    return sql + (item.descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
}

QString JetSqlWriter::expr(const JetExpr& e) const
{
    switch (e.kind) {
    case JetExpr::Kind::Column:
        return e.qualifier.isEmpty() ? quoteName(e.text) : quoteName(e.qualifier) + u'.' + quoteName(e.text);
    case JetExpr::Kind::Number:
        return e.text;
    case JetExpr::Kind::String:
        return quoteText(e.text);
    case JetExpr::Kind::Date:
        return quoteText(e.text);
    case JetExpr::Kind::Parameter:
        return u':' + e.text;
    case JetExpr::Kind::Null:
        return QStringLiteral("NULL");
    case JetExpr::Kind::Boolean:
        // SQLite has no boolean literal, so TRUE and FALSE are written as 1 and 0.
        return e.text == u"TRUE" ? QStringLiteral("1") : QStringLiteral("0");
    case JetExpr::Kind::Unary:
        // e.g. NOT over x gives "NOT (x)", and unary minus gives "- (x)".
        return e.text + QStringLiteral(" (") + expr(*e.args[0]) + u')';
    case JetExpr::Kind::Binary:
        return binary(e);
    case JetExpr::Kind::Between:
        return between(e);
    case JetExpr::Kind::Like:
        return like(e);
    case JetExpr::Kind::IsNull:
        return expr(*e.args[0]) + (e.negated ? QStringLiteral(" IS NOT NULL") : QStringLiteral(" IS NULL"));
    case JetExpr::Kind::In:
        // list starts at 1 to skip the tested value, giving e.g. "(x IN (1, 2))".
        return u'(' + expr(*e.args[0]) + (e.negated ? QStringLiteral(" NOT IN (") : QStringLiteral(" IN (")) +
               list(e.args, 1) + QStringLiteral("))");
    }
    return {};
}

QString JetSqlWriter::binary(const JetExpr& e) const
{
    if (isComparison(e.text))
        return comparison(*e.args[0], e.text, *e.args[1]);
    // & is written as SQLite's text concatenation operator ||.
    const QString op = e.text == u"&" ? QStringLiteral("||") : e.text;
    return u'(' + expr(*e.args[0]) + u' ' + op + u' ' + expr(*e.args[1]) + u')';
}

QString JetSqlWriter::comparison(const JetExpr& left, const QString& op, const JetExpr& right) const
{
    // The day is looked for on the right first. When it stands on the left, the sides are swapped
    // and the operator mirrored, so "#2024-03-01# < d" is handled as "d > #2024-03-01#".
    if (isDayBound(left, right))
        return dayComparison(left, op, right);
    if (isDayBound(right, left))
        return dayComparison(right, mirrored(op), left);
    return u'(' + expr(left) + u' ' + op + u' ' + expr(right) + u')';
}

// `value op day`, where day names a whole calendar day and value may carry a time of day.
QString JetSqlWriter::dayComparison(const JetExpr& value, const QString& op, const JetExpr& day) const
{
    const QString v = expr(value);
    // Each ordering becomes a bound against either the day's start or the next day's start. For
    // example, "d <= 2024-03-01" is written "d < '2024-03-02'", which still keeps "2024-03-01
    // 18:30:00".
    if (op == u"<")
        return u'(' + v + QStringLiteral(" < ") + dayStart(day) + u')';
    if (op == u"<=")
        return u'(' + v + QStringLiteral(" < ") + dayAfter(day) + u')';
    if (op == u">")
        return u'(' + v + QStringLiteral(" >= ") + dayAfter(day) + u')';
    if (op == u">=")
        return u'(' + v + QStringLiteral(" >= ") + dayStart(day) + u')';
    // = means inside [start, next day), and <> is its negation.
    const QString within = u'(' + v + QStringLiteral(" >= ") + dayStart(day) + QStringLiteral(" AND ") + v +
                           QStringLiteral(" < ") + dayAfter(day) + u')';
    return op == u"=" ? within : QStringLiteral("NOT ") + within;
}

QString JetSqlWriter::between(const JetExpr& e) const
{
    const JetExpr& value = *e.args[0];
    const JetExpr& a = *e.args[1];
    const JetExpr& b = *e.args[2];
    const QString v = expr(value);
    QString sql;
    // Two day literals are ordered as text, which for ISO dates is calendar order: BETWEEN
    // #2024-03-05# AND #2024-03-01# gives (v >= '2024-03-01' AND v < '2024-03-06').
    if (isDayLiteral(a) && isDayLiteral(b)) {
        const QString low = std::min(a.text, b.text);
        const QString high = std::max(a.text, b.text);
        sql = QStringLiteral("(%1 >= %2 AND %1 < %3)").arg(v, quoteText(low), quoteText(nextDay(high)));
    } else if (isDayBound(value, a) && isDayBound(value, b)) {
        // When a bound is known only at run time, SQLite's min and max pick the earlier start and
        // the later end.
        sql = QStringLiteral("(%1 >= min(%2, %3) AND %1 < max(%4, %5))")
                  .arg(v, dayStart(a), dayStart(b), dayAfter(a), dayAfter(b));
    } else {
        // Otherwise the plain BETWEEN is used, still with its bounds sorted so either order
        // matches.
        sql = QStringLiteral("(%1 BETWEEN min(%2, %3) AND max(%2, %3))").arg(v, expr(a), expr(b));
    }
    return e.negated ? QStringLiteral("NOT ") + sql : sql;
}

QString JetSqlWriter::like(const JetExpr& e) const
{
    // All args go to the registered function in order: the value, the pattern and, if given, the
    // escape.
    const QString call = QLatin1String(LikeFunction) + u'(' + list(e.args) + u')';
    return e.negated ? QStringLiteral("NOT ") + call : call;
}

QString JetSqlWriter::list(const std::vector<JetExprPtr>& items, size_t from) const
{
    QStringList parts;
    for (size_t i = from; i < items.size(); ++i)
        parts << expr(*items[i]);
    return parts.join(QStringLiteral(", "));
}

bool JetSqlWriter::isDateColumn(const JetExpr& e) const
{
    return e.kind == JetExpr::Kind::Column && m_dateColumns.contains(e.text.toLower());
}

// A bound names a whole day when it is a date literal without a time, or a parameter compared
// with a date column (pages bind the chosen day).
bool JetSqlWriter::isDayBound(const JetExpr& value, const JetExpr& bound) const
{
    // A parameter counts as a day only when compared with a date column; a date literal with a
    // time never counts.
    return isDayLiteral(bound) || (bound.kind == JetExpr::Kind::Parameter && isDateColumn(value));
}

QString JetSqlWriter::dayStart(const JetExpr& day) const
{
    if (day.kind == JetExpr::Kind::Date)
        return quoteText(day.text);
    // date() cuts a stored value with a time down to its day.
    return QStringLiteral("date(") + expr(day) + u')';
}

QString JetSqlWriter::dayAfter(const JetExpr& day) const
{
    if (day.kind == JetExpr::Kind::Date)
        return quoteText(nextDay(day.text));
    const QString e = expr(day);
    // If date(e, '+1 day') yields NULL, the day itself followed by "~" is used, the same
    // end-of-calendar bound as nextDay.
    return QStringLiteral("coalesce(date(%1, '+1 day'), date(%1) || '%2')").arg(e, AfterEveryTime);
}

} // namespace store
