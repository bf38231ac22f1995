#pragma once

#include <QColor>

namespace ledger {

// The colours the ledger gives amounts, in the grid and in the editors alike.
namespace LedgerColours {
inline QColor income()
{
    return QColor(0, 128, 0);
}
inline QColor expense()
{
    return QColor(255, 0, 255);
}
inline QColor negativeBalance()
{
    return QColor(255, 0, 0);
}
inline QColor balance()
{
    return QColor(0, 0, 255);
}
inline QColor text()
{
    return QColor(0, 0, 0);
}
} // namespace LedgerColours

} // namespace ledger
