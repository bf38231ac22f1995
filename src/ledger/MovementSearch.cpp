/*
 * Builds the search statements around one LIKE condition with a named parameter and an escape
 * character, and turns typed text into the pattern bound to that parameter.
 */
#include "ledger/MovementSearch.h"

namespace ledger {

QString MovementSearch::condition()
{
    return QStringLiteral("where descricao like :%1 escape '%2'")
        .arg(QLatin1String(ParameterName), EscapeChar);
}

QStringList MovementSearch::statement()
{
    return {QStringLiteral("select * from conta"), condition(),
            QStringLiteral("order by data Desc, ID Desc")};
}

QStringList MovementSearch::printStatement()
{
    return {QStringLiteral("select * from conta"), condition(), QStringLiteral("order by data ASC, ID ASC")};
}

QString MovementSearch::pattern(const QString& searchText)
{
    QString escaped;
    escaped.reserve(searchText.size() + 2);
    escaped += u'%';
    for (QChar c : searchText) {
        // Each wildcard and the escape character itself get EscapeChar before them. For example,
        // "50%" becomes "%50\%%".
        if (c == u'%' || c == u'_' || c == u'[' || c == EscapeChar)
            escaped += EscapeChar;
        escaped += c;
    }
    escaped += u'%';
    return escaped;
}

} // namespace ledger
