/*
 * Turns a Jet statement into tokens in one left-to-right pass. tokenize builds a lexer over the
 * caller's string, which it holds by reference, and run collects tokens from next until the End
 * token. next skips whitespace, records where the token starts and picks a reader by the first
 * character; each reader moves m_pos past its token. Any reader may call fail, which throws
 * JetSyntaxError with the start of the current token. Date literals are checked and turned into
 * ISO text through ReadJetDate, and WriteJetDate produces the form it reads back.
 */
#include "store/JetLexer.h"

#include <QDate>
#include <QTime>

namespace store {

bool JetToken::isWord(const char* keyword) const
{
    // Keywords compare without case, so "select" and "SELECT" both match; symbols compare exactly.
    return kind == Kind::Word && text.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

bool JetToken::isSymbol(const char* symbol) const
{
    return kind == Kind::Symbol && text == QLatin1String(symbol);
}

namespace {

bool isNameStart(QChar c)
{
    return c.isLetter() || c == u'_';
}
bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// Splits "dd?mm?yyyy" (any one-character separators, or none) into its digit groups.
QList<QStringView> digitGroups(QStringView text)
{
    QList<QStringView> groups;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype start = i;
        // Only ASCII digits count, since isDigit also accepts digits of other scripts. A group
        // must not be empty, so "31//12" fails at the second '/', and a trailing separator such as
        // "31/12/" fails at the check below.
        while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128)
            ++i;
        if (i == start)
            return {};
        groups.append(text.mid(start, i - start));
        if (i < text.size())
            ++i; // the separator, whatever it is
        if (i == text.size() && !text.back().isDigit())
            return {};
    }
    return groups;
}

QDate readDay(QStringView text)
{
    const QList<QStringView> g = digitGroups(text);
    // Eight digits with no separator read as ddMMyyyy: "31122020" gives day 31, month 12, year
    // 2020.
    if (g.size() == 1 && g[0].size() == 8)
        return QDate(g[0].mid(4).toInt(), g[0].mid(2, 2).toInt(), g[0].left(2).toInt());
    if (g.size() != 3)
        return {};
    // A four-digit first group reads year first, a four-digit last group day first; "5/3/24" has
    // neither and is refused. Out-of-range parts give an invalid QDate, which the caller rejects.
    if (g[0].size() == 4 && g[1].size() <= 2 && g[2].size() <= 2)
        return QDate(g[0].toInt(), g[1].toInt(), g[2].toInt());
    if (g[0].size() <= 2 && g[1].size() <= 2 && g[2].size() == 4)
        return QDate(g[2].toInt(), g[1].toInt(), g[0].toInt());
    return {};
}

QTime readTime(QStringView text)
{
    const QList<QStringView> parts = text.split(u':');
    if (parts.size() < 2 || parts.size() > 3)
        return {};
    int values[3] = {0, 0, 0};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        bool ok = false;
        // Each part takes one or two characters, so "10:5" is 10:05 and "100:00" is refused; a
        // missing seconds part stays 0.
        if (parts[i].isEmpty() || parts[i].size() > 2)
            return {};
        values[i] = parts[i].toInt(&ok);
        if (!ok)
            return {};
    }
    return QTime(values[0], values[1], values[2]);
}

} // namespace

QString WriteJetDate(const QDate& date)
{
    return u'#' + date.toString(QStringLiteral("dd/MM/yyyy")) + u'#';
}

bool ReadJetDate(const QString& inside, QString& iso, bool& hasTime)
{
    const QString text = inside.trimmed();
    const qsizetype blank = text.indexOf(u' ');
    const QDate day = readDay(QStringView(text).left(blank < 0 ? text.size() : blank));
    if (!day.isValid())
        return false;
    iso = day.toString(QStringLiteral("yyyy-MM-dd"));
    // hasTime follows the space, not the value: "31/12/2020 00:00" gives iso "2020-12-31" with
    // hasTime true.
    hasTime = blank >= 0;
    if (!hasTime)
        return true;
    const QTime time = readTime(QStringView(text).mid(blank + 1).trimmed());
    if (!time.isValid())
        return false;
    // Stored days without a time of day are midnight: keep that spelling so they compare equal.
    if (time != QTime(0, 0))
        iso += u' ' + time.toString(QStringLiteral("HH:mm:ss"));
    return true;
}

std::vector<JetToken> JetLexer::tokenize(const QString& statement)
{
    return JetLexer(statement).run();
}

std::vector<JetToken> JetLexer::run()
{
    // SQLite ends a statement at a NUL, so one inside a quoted text would cut the statement short.
    const qsizetype nul = m_text.indexOf(QChar(0));
    // m_start is moved to the NUL so the error names its position.
    if (nul >= 0) {
        m_start = int(nul);
        fail(QStringLiteral("the statement holds a NUL character"));
    }
    std::vector<JetToken> tokens;
    for (;;) {
        tokens.push_back(next());
        if (tokens.back().kind == JetToken::Kind::End)
            return tokens;
    }
}

JetToken JetLexer::next()
{
    while (m_pos < m_text.size() && m_text[m_pos].isSpace())
        ++m_pos;
    m_start = m_pos;
    if (m_pos >= m_text.size())
        return {JetToken::Kind::End, {}, false, m_pos};
    const QChar c = m_text[m_pos];
    if (isNameStart(c))
        return readWord();
    // A dot starts a number only before a digit, so ".5" is a number while a dot between names
    // stays a symbol. isDigit also takes non-ASCII digits; readNumber refuses them.
    if (c.isDigit() || (c == u'.' && m_pos + 1 < m_text.size() && m_text[m_pos + 1].isDigit()))
        return readNumber();
    switch (c.unicode()) {
    case '[':
        return readQuotedName();
    case '\'':
        return readString(c);
    case '"':
        return readString(c);
    case '#':
        return readDate();
    case ':':
        return readParameter();
    default:
        return readSymbol();
    }
}

JetToken JetLexer::readWord()
{
    while (m_pos < m_text.size() && isNameChar(m_text[m_pos]))
        ++m_pos;
    return {JetToken::Kind::Word, m_text.mid(m_start, m_pos - m_start), false, m_start};
}

JetToken JetLexer::readQuotedName()
{
    // Brackets have no escape: the name ends at the first ']'.
    const qsizetype close = m_text.indexOf(u']', m_pos + 1);
    if (close < 0)
        fail(QStringLiteral("a name in brackets is not closed"));
    const QString name = m_text.mid(m_pos + 1, close - m_pos - 1);
    if (name.trimmed().isEmpty())
        fail(QStringLiteral("empty name in brackets"));
    m_pos = int(close) + 1;
    return {JetToken::Kind::QuotedName, name, false, m_start};
}

JetToken JetLexer::readNumber()
{
    while (m_pos < m_text.size() && m_text[m_pos].isDigit())
        ++m_pos;
    if (m_pos < m_text.size() && m_text[m_pos] == u'.') {
        ++m_pos;
        while (m_pos < m_text.size() && m_text[m_pos].isDigit())
            ++m_pos;
    }
    // A letter or underscore right after the digits, as in "12abc", makes the number malformed
    // rather than two tokens.
    if (m_pos < m_text.size() && isNameChar(m_text[m_pos]))
        fail(QStringLiteral("malformed number"));
    const QString digits = m_text.mid(m_start, m_pos - m_start);
    for (QChar d : digits) {
        if (d.unicode() >= 128)
            fail(QStringLiteral("malformed number"));
    }
    return {JetToken::Kind::Number, digits, false, m_start};
}

JetToken JetLexer::readString(QChar quote)
{
    QString value;
    ++m_pos;
    for (;;) {
        if (m_pos >= m_text.size())
            fail(QStringLiteral("a quoted text is not closed"));
        const QChar c = m_text[m_pos++];
        if (c != quote) {
            value += c;
            continue;
        }
        // A doubled quote stands for one: 'it''s' gives it's. The other quote character is
        // ordinary inside.
        if (m_pos < m_text.size() && m_text[m_pos] == quote) {
            value += quote;
            ++m_pos;
            continue;
        }
        return {JetToken::Kind::String, value, false, m_start};
    }
}

JetToken JetLexer::readDate()
{
    // The first '#' after the opening one closes the literal.
    const qsizetype close = m_text.indexOf(u'#', m_pos + 1);
    if (close < 0)
        fail(QStringLiteral("a date between # signs is not closed"));
    const QString inside = m_text.mid(m_pos + 1, close - m_pos - 1);
    JetToken token{JetToken::Kind::Date, {}, false, m_start};
    if (!ReadJetDate(inside, token.text, token.dateHasTime))
        fail(QStringLiteral("#%1# is not a valid date").arg(inside));
    m_pos = int(close) + 1;
    return token;
}

JetToken JetLexer::readParameter()
{
    ++m_pos;
    if (m_pos >= m_text.size() || !isNameStart(m_text[m_pos]))
        fail(QStringLiteral("a parameter needs a name after ':'"));
    while (m_pos < m_text.size() && isNameChar(m_text[m_pos]))
        ++m_pos;
    // The token text leaves out the ':'; a name must start with a letter or '_', so ":1" is
    // refused.
    return {JetToken::Kind::Parameter, m_text.mid(m_start + 1, m_pos - m_start - 1), false, m_start};
}

JetToken JetLexer::readSymbol()
{
    static const char* const twoCharacter[] = {"<=", ">=", "<>", "!="};
    // Two-character operators are tried first, so "<=" is not split into "<" and "=".
    for (const char* symbol : twoCharacter) {
        if (QStringView(m_text).mid(m_pos, 2) == QLatin1String(symbol)) {
            m_pos += 2;
            return {JetToken::Kind::Symbol, QString::fromLatin1(symbol), false, m_start};
        }
    }
    const QChar c = m_text[m_pos];
    if (QStringLiteral("=<>(),*+-/.;&").contains(c)) {
        ++m_pos;
        return {JetToken::Kind::Symbol, QString(c), false, m_start};
    }
    if (c == u'?')
        fail(QStringLiteral("positional parameters are not supported; use :name"));
    fail(QStringLiteral("unexpected character '%1'").arg(c));
}

void JetLexer::fail(const QString& reason) const
{
    // Positions are reported from 1, counted in UTF-16 units, at the start of the token.
    throw JetSyntaxError{QStringLiteral("%1 at position %2").arg(reason).arg(m_start + 1)};
}

} // namespace store
