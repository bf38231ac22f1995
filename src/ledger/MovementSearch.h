#pragma once

#include <QString>
#include <QStringList>

namespace ledger {

// The description search of the movements page. The typed text is never part of the
// statement: it is bound as a parameter and its wildcard characters ("%", "_" and the "["
// of a character set) are escaped, so every text is found as it was typed.
class MovementSearch
{
public:
    static constexpr const char* ParameterName = "texto";
    static constexpr QChar EscapeChar = u'\\';

    static QString condition();
    // The statement of the page's list: matches newest first.
    static QStringList statement();
    // The statement of a printout of the matches: oldest first.
    static QStringList printStatement();
    // "%" + the text with its wildcards escaped + "%".
    static QString pattern(const QString& searchText);
};

} // namespace ledger
