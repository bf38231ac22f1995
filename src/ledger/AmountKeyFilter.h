#pragma once

#include <QChar>
#include <QStringView>

namespace ledger {

// Which typed characters an amount editor takes: digits, Backspace, Tab and one decimal
// separator. Both the point and the comma are taken as the separator (the amount reading
// accepts either), but only one of them in a whole amount: a user with a decimal comma who
// types 12,50 must get twelve and a half, never 1250.
class AmountKeyFilter
{
public:
    static constexpr QChar Backspace = QChar(0x08);
    static constexpr QChar Tab = QChar(0x09);

    // `remainingText` is the editor's text without the part the key would replace (the
    // selection), so typing over a selected separator may bring a new one.
    static bool accepts(QStringView remainingText, QChar key);

    static bool isSeparator(QChar c) { return c == u'.' || c == u','; }
};

} // namespace ledger
