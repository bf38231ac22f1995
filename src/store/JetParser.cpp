/*
 * Turns the tokens of one Jet statement into a JetStatement tree by recursive descent. statement
 * picks select, insert, update or delete from the first word. Conditions then descend one method
 * per precedence level: OR, AND, NOT, comparisons and other predicates, + - &, * /, unary minus,
 * and finally literals, parentheses and columns. Each level loops left to right, so equal
 * operators group leftwards. All methods share one cursor over the token vector, moved only by
 * take, and one nesting counter checked against MaxDepth. Every error goes through fail, which
 * throws JetSyntaxError carrying the position of the token being looked at.
 */
#include "store/JetParser.h"

namespace store {

namespace {

// Words that cannot stand as a bare column or table name (brackets make them names again).
bool isReserved(const QString& word)
{
    // The words are compared case-insensitively, so "select" and "Select" are refused as names
    // too. A reserved word in brackets arrives as a QuotedName token, which name accepts without
    // this check.
    static const char* const reserved[] = {
        "SELECT", "FROM", "WHERE", "ORDER",    "BY",     "AND",  "OR",     "NOT",    "BETWEEN",
        "LIKE",   "IS",   "NULL",  "IN",       "INSERT", "INTO", "VALUES", "UPDATE", "SET",
        "DELETE", "ASC",  "DESC",  "DISTINCT", "ESCAPE", "TRUE", "FALSE"};
    for (const char* r : reserved) {
        if (word.compare(QLatin1String(r), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Limit on the nesting counted by m_depth. Each expression call (the whole condition and every
// parenthesised group), each NOT and each unary minus adds one level while it parses, so 201
// nested opening parentheses stop with an error instead of recursing further.
constexpr int MaxDepth = 200;

// Builds a node with no children; callers push its operands into args afterwards.
JetExprPtr makeExpr(JetExpr::Kind kind, QString text = {})
{
    auto e = std::make_unique<JetExpr>();
    e->kind = kind;
    e->text = std::move(text);
    return e;
}

// Binary nodes keep the operator in text and exactly two args, left operand first.
JetExprPtr makeBinary(QString op, JetExprPtr left, JetExprPtr right)
{
    auto e = makeExpr(JetExpr::Kind::Binary, std::move(op));
    e->args.push_back(std::move(left));
    e->args.push_back(std::move(right));
    return e;
}

} // namespace

JetStatement JetParser::parse(const QString& statement)
{
    // The parser lives only for this call, so the cursor and the depth counter start fresh for
    // each statement and need no reset after a failure.
    return JetParser(JetLexer::tokenize(statement)).statement();
}

JetStatement JetParser::statement()
{
    JetStatement result;
    if (peek().isWord("SELECT"))
        result = select();
    else if (peek().isWord("INSERT"))
        result = insert();
    else if (peek().isWord("UPDATE"))
        result = update();
    else if (peek().isWord("DELETE"))
        result = remove();
    else
        fail(QStringLiteral("expected select, insert, update or delete"));
    // One trailing semicolon is allowed. After it the next token must be End, so "SELECT * FROM t;
    // x" fails with unexpected "x".
    acceptSymbol(";");
    if (peek().kind != JetToken::Kind::End)
        fail(QStringLiteral("unexpected \"%1\"").arg(peek().text));
    return result;
}

JetStatement JetParser::select()
{
    JetStatement result;
    result.kind = JetStatement::Kind::Select;
    expectWord("SELECT");
    result.distinct = acceptWord("DISTINCT");
    selectList(result);
    expectWord("FROM");
    result.table = name("table name");
    whereAndOrder(result);
    return result;
}

void JetParser::selectList(JetStatement& result)
{
    // "*" must stand alone: it sets allColumns and leaves columns empty, so "SELECT *, a FROM t"
    // fails at the comma with expected "from".
    if (acceptSymbol("*")) {
        result.allColumns = true;
        return;
    }
    // Otherwise only column names, optionally qualified, are listed; no other expressions are
    // accepted here.
    do
        result.columns.push_back(column());
    while (acceptSymbol(","));
}

void JetParser::whereAndOrder(JetStatement& result)
{
    if (acceptWord("WHERE"))
        result.where = expression();
    // ORDER must be followed by BY, and the order list takes columns only.
    if (acceptWord("ORDER")) {
        expectWord("BY");
        result.orderBy = orderList();
    }
}

std::vector<JetOrderItem> JetParser::orderList()
{
    std::vector<JetOrderItem> items;
    do {
        JetOrderItem item;
        item.expr = column();
        // ASC is consumed and dropped, because descending stays false by default.
        if (acceptWord("DESC"))
            item.descending = true;
        else
            acceptWord("ASC");
        items.push_back(std::move(item));
    } while (acceptSymbol(","));
    return items;
}

JetStatement JetParser::insert()
{
    JetStatement result;
    result.kind = JetStatement::Kind::Insert;
    expectWord("INSERT");
    expectWord("INTO");
    result.table = name("table name");
    expectSymbol("(");
    result.columns = columnList();
    expectSymbol(")");
    expectWord("VALUES");
    expectSymbol("(");
    do
        result.values.push_back(expression());
    while (acceptSymbol(","));
    expectSymbol(")");
    // The counts are compared only after both lists are read, e.g. "(a, b) VALUES (1)" fails with
    // "2 columns but 1 values".
    if (result.columns.size() != result.values.size())
        fail(QStringLiteral("%1 columns but %2 values").arg(result.columns.size()).arg(result.values.size()));
    return result;
}

JetStatement JetParser::update()
{
    JetStatement result;
    result.kind = JetStatement::Kind::Update;
    expectWord("UPDATE");
    result.table = name("table name");
    expectWord("SET");
    // Each target is pushed together with its value in the same turn, so columns and values stay
    // the same length and pair by index.
    do {
        result.columns.push_back(column());
        expectSymbol("=");
        result.values.push_back(expression());
    } while (acceptSymbol(","));
    if (acceptWord("WHERE"))
        result.where = expression();
    return result;
}

JetStatement JetParser::remove()
{
    JetStatement result;
    result.kind = JetStatement::Kind::Delete;
    expectWord("DELETE");
    // An optional "*" between DELETE and FROM is consumed and ignored.
    acceptSymbol("*");
    expectWord("FROM");
    result.table = name("table name");
    if (acceptWord("WHERE"))
        result.where = expression();
    return result;
}

std::vector<JetExprPtr> JetParser::columnList()
{
    std::vector<JetExprPtr> columns;
    do
        columns.push_back(column());
    while (acceptSymbol(","));
    return columns;
}

JetExprPtr JetParser::expression()
{
    // The level is released only on success. After fail throws, the whole parser is abandoned, so
    // the count is never read again.
    if (++m_depth > MaxDepth)
        fail(QStringLiteral("the condition is nested too deeply"));
    JetExprPtr e = disjunction();
    --m_depth;
    return e;
}

JetExprPtr JetParser::disjunction()
{
    JetExprPtr left = conjunction();
    // Left-associative: "a OR b OR c" becomes OR(OR(a, b), c). AND binds tighter because each
    // operand is a whole conjunction.
    while (acceptWord("OR"))
        left = makeBinary(QStringLiteral("OR"), std::move(left), conjunction());
    return left;
}

JetExprPtr JetParser::conjunction()
{
    JetExprPtr left = negation();
    while (acceptWord("AND"))
        left = makeBinary(QStringLiteral("AND"), std::move(left), negation());
    return left;
}

JetExprPtr JetParser::negation()
{
    if (!acceptWord("NOT"))
        return predicate();
    // NOT recurses on itself rather than looping, so each NOT counts one nesting level; "NOT NOT
    // x" gives Unary(NOT, Unary(NOT, x)).
    if (++m_depth > MaxDepth)
        fail(QStringLiteral("the condition is nested too deeply"));
    auto e = makeExpr(JetExpr::Kind::Unary, QStringLiteral("NOT"));
    e->args.push_back(negation());
    --m_depth;
    return e;
}

JetExprPtr JetParser::predicate()
{
    JetExprPtr left = additive();
    // At most one comparison is taken: in "a = b = c" the second "=" is left unread, and statement
    // later reports it as unexpected. "!=" is stored as "<>", so the writer sees a single
    // spelling.
    static const char* const comparisons[] = {"=", "<>", "!=", "<", ">", "<=", ">="};
    for (const char* op : comparisons) {
        if (acceptSymbol(op))
            return makeBinary(QString::fromLatin1(op) == u"!=" ? QStringLiteral("<>")
                                                               : QString::fromLatin1(op),
                              std::move(left), additive());
    }
    // IS accepts only NULL or NOT NULL. The result is an IsNull node whose one arg is the tested
    // value.
    if (acceptWord("IS")) {
        auto e = makeExpr(JetExpr::Kind::IsNull);
        e->negated = acceptWord("NOT");
        expectWord("NULL");
        e->args.push_back(std::move(left));
        return e;
    }
    // A NOT here can only belong to BETWEEN, LIKE or IN. A NOT at the start of a condition was
    // already taken by negation, so "x NOT = y" fails below.
    const bool negated = acceptWord("NOT");
    if (acceptWord("BETWEEN")) {
        auto e = makeExpr(JetExpr::Kind::Between);
        e->negated = negated;
        e->args.push_back(std::move(left));
        // The bounds are read at the additive level, so the AND between them is consumed by
        // expectWord and not mistaken for a conjunction.
        e->args.push_back(additive());
        expectWord("AND");
        e->args.push_back(additive());
        return e;
    }
    if (acceptWord("LIKE")) {
        auto e = makeExpr(JetExpr::Kind::Like);
        e->negated = negated;
        e->args.push_back(std::move(left));
        // args hold the value, the pattern and, with ESCAPE, the escape expression, so a Like node
        // has two or three args.
        e->args.push_back(additive());
        if (acceptWord("ESCAPE"))
            e->args.push_back(additive());
        return e;
    }
    if (acceptWord("IN")) {
        auto e = makeExpr(JetExpr::Kind::In);
        e->negated = negated;
        e->args.push_back(std::move(left));
        expectSymbol("(");
        // args[0] is the tested value and the list follows from args[1]. At least one item is
        // required, so "IN ()" fails.
        do
            e->args.push_back(additive());
        while (acceptSymbol(","));
        expectSymbol(")");
        return e;
    }
    if (negated)
        fail(QStringLiteral("expected between, like or in after not"));
    return left;
}

JetExprPtr JetParser::additive()
{
    JetExprPtr left = multiplicative();
    for (;;) {
        // +, - and & share one level and group leftwards: "a - b & c" becomes &(-(a, b), c).
        const char* op = acceptSymbol("+")   ? "+"
                         : acceptSymbol("-") ? "-"
                         : acceptSymbol("&") ? "&"
                                             : nullptr;
        if (!op)
            return left;
        left = makeBinary(QString::fromLatin1(op), std::move(left), multiplicative());
    }
}

JetExprPtr JetParser::multiplicative()
{
    JetExprPtr left = unary();
    for (;;) {
        // * and / bind tighter than the additive operators, so "a + b * c" becomes +(a, *(b, c)).
        const char* op = acceptSymbol("*") ? "*" : acceptSymbol("/") ? "/" : nullptr;
        if (!op)
            return left;
        left = makeBinary(QString::fromLatin1(op), std::move(left), unary());
    }
}

JetExprPtr JetParser::unary()
{
    // Unary minus recurses like NOT and counts a nesting level: "--5" becomes Unary(-, Unary(-,
    // 5)).
    if (!acceptSymbol("-"))
        return primary();
    if (++m_depth > MaxDepth)
        fail(QStringLiteral("the condition is nested too deeply"));
    auto e = makeExpr(JetExpr::Kind::Unary, QStringLiteral("-"));
    e->args.push_back(unary());
    --m_depth;
    return e;
}

JetExprPtr JetParser::primary()
{
    const JetToken& t = peek();
    switch (t.kind) {
    case JetToken::Kind::Number:
        return makeExpr(JetExpr::Kind::Number, take().text);
    case JetToken::Kind::String:
        return makeExpr(JetExpr::Kind::String, take().text);
    case JetToken::Kind::Parameter:
        return makeExpr(JetExpr::Kind::Parameter, take().text);
    case JetToken::Kind::Date: {
        // A date token also carries whether it had a time, which the writer uses to tell a
        // whole-day literal from a moment.
        auto e = makeExpr(JetExpr::Kind::Date, t.text);
        e->dateHasTime = t.dateHasTime;
        take();
        return e;
    }
    case JetToken::Kind::Symbol:
        // Parentheses produce no node of their own. They only restart precedence at expression,
        // which counts one nesting level.
        if (acceptSymbol("(")) {
            JetExprPtr inner = expression();
            expectSymbol(")");
            return inner;
        }
        break;
    case JetToken::Kind::Word:
        if (acceptWord("NULL"))
            return makeExpr(JetExpr::Kind::Null);
        // TRUE and FALSE are matched in any case and stored upper-cased, which is the form the
        // writer tests.
        if (t.isWord("TRUE") || t.isWord("FALSE"))
            return makeExpr(JetExpr::Kind::Boolean, take().text.toUpper());
        // A word followed by "(" would be a function call, and none are accepted.
        if (peek(1).isSymbol("("))
            fail(QStringLiteral("unknown function \"%1\"").arg(t.text));
        return column();
    case JetToken::Kind::QuotedName:
        return column();
    case JetToken::Kind::End:
        fail(QStringLiteral("the statement ends too early"));
    }
    // Reached by a symbol other than "(" where a value is needed, such as the ")" in "WHERE )".
    fail(QStringLiteral("unexpected \"%1\"").arg(t.text));
}

JetExprPtr JetParser::column()
{
    // One optional qualifier: "t.c" yields a Column with text c and qualifier t, and "a.b.c" is
    // left unread at its second dot.
    QString first = name("column name");
    if (!acceptSymbol("."))
        return makeExpr(JetExpr::Kind::Column, first);
    auto e = makeExpr(JetExpr::Kind::Column, name("column name"));
    e->qualifier = first;
    return e;
}

const JetToken& JetParser::peek(int ahead) const
{
    // Lookahead past the end clamps to the last token. The token list must not be empty, since the
    // index is its size minus one.
    const size_t at = std::min(m_pos + size_t(ahead), m_tokens.size() - 1);
    return m_tokens[at];
}

const JetToken& JetParser::take()
{
    const JetToken& t = m_tokens[m_pos];
    // The cursor never moves past the last token, so taking at the end keeps returning that same
    // token.
    if (m_pos + 1 < m_tokens.size())
        ++m_pos;
    return t;
}

bool JetParser::acceptWord(const char* keyword)
{
    if (!peek().isWord(keyword))
        return false;
    take();
    return true;
}

bool JetParser::acceptSymbol(const char* symbol)
{
    if (!peek().isSymbol(symbol))
        return false;
    take();
    return true;
}

void JetParser::expectWord(const char* keyword)
{
    if (!acceptWord(keyword))
        fail(QStringLiteral("expected \"%1\"").arg(QString::fromLatin1(keyword).toLower()));
}

void JetParser::expectSymbol(const char* symbol)
{
    if (!acceptSymbol(symbol))
        fail(QStringLiteral("expected \"%1\"").arg(QString::fromLatin1(symbol)));
}

QString JetParser::name(const char* what)
{
    const JetToken& t = peek();
    // Bracketed names are accepted whatever their text, but bare words only when not reserved;
    // e.g. "FROM where" fails with "expected a table name".
    if (t.kind == JetToken::Kind::QuotedName || (t.kind == JetToken::Kind::Word && !isReserved(t.text)))
        return take().text;
    fail(QStringLiteral("expected a %1").arg(QString::fromLatin1(what)));
}

void JetParser::fail(const QString& reason) const
{
    const JetToken& t = peek();
    // Positions are reported counting from one: a token at offset 0 gives "at position 1".
    const QString where = t.kind == JetToken::Kind::End
                              ? QStringLiteral("at the end")
                              : QStringLiteral("at position %1").arg(t.position + 1);
    throw JetSyntaxError{reason + u' ' + where};
}

} // namespace store
