#pragma once

#include <QChar>
#include <QLocale>
#include <QStringView>

namespace ledger {

// Which typed characters an amount editor takes: digits, Backspace and Tab always; a decimal or
// group separator (the point, the comma, and the locale's own, a blank where the locale groups
// with one) only where the text can still become an amount. So a user with a decimal comma who
// types 12,50 gets twelve and a half, a German one may type 1.000,50, and a second decimal
// separator ("12.5.") is refused.
class AmountKeyFilter
{
public:
    static constexpr QChar Backspace = QChar(0x08);
    static constexpr QChar Tab = QChar(0x09);

    // `remainingText` is the editor's text without the part the key would replace (the
    // selection), and `cursor` where the key goes in it, so typing over a selected separator
    // may bring a new one.
    static bool accepts(QStringView remainingText, qsizetype cursor, QChar key,
                        const QLocale& locale = QLocale());

    static bool isSeparator(QChar key, const QLocale& locale);
};

} // namespace ledger
