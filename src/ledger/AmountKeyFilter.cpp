/*
 * Decides per typed key whether an amount editor takes it. Separators are tried by inserting them
 * into the text and asking CanBeginAmount whether the result can still start an amount.
 */
#include "ledger/AmountKeyFilter.h"

#include "kit/money/Currency.h"

#include <QString>
#include <algorithm>

namespace ledger {

bool AmountKeyFilter::isSeparator(QChar key, const QLocale& locale)
{
    if (key == u'.' || key == u',')
        return true;
    const QString group = locale.groupSeparator();
    // A locale that groups with a single whitespace character, such as a no-break space, also
    // accepts the plain space the user types.
    if (key == u' ' && group.size() == 1 && group.front().isSpace())
        return true;
    return QStringView(locale.decimalPoint()) == QStringView(&key, 1) ||
           QStringView(group) == QStringView(&key, 1);
}

bool AmountKeyFilter::accepts(QStringView remainingText, qsizetype cursor, QChar key, const QLocale& locale)
{
    if (key == Backspace || key == Tab)
        return true;
    if (key >= u'0' && key <= u'9')
        return true;
    if (!isSeparator(key, locale))
        return false;
    QString result = remainingText.toString();
    // An out-of-range cursor is clamped, so the key goes at the start or the end of the text.
    result.insert(std::clamp<qsizetype>(cursor, 0, result.size()), key);
    return kit::CanBeginAmount(result, locale);
}

} // namespace ledger
