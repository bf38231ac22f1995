#include "ledger/AmountKeyFilter.h"

namespace ledger {

bool AmountKeyFilter::accepts(QStringView remainingText, QChar key)
{
    if (key == Backspace || key == Tab)
        return true;
    if (key >= u'0' && key <= u'9')
        return true;
    if (!isSeparator(key))
        return false;
    for (QChar c : remainingText) {
        if (isSeparator(c))
            return false;
    }
    return true;
}

} // namespace ledger
