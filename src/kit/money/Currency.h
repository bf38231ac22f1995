#pragma once

#include <QLocale>
#include <QMetaType>
#include <QString>
#include <cstdint>
#include <optional>

namespace kit {

// An amount of money: a signed count of ten-thousandths (four decimal places, as the
// account stores it). Arithmetic is exact; overflow throws instead of wrapping.
class Currency
{
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromUnits(std::int64_t tenThousandths) { return Currency(tenThousandths); }
    static constexpr Currency fromWhole(std::int64_t whole) { return Currency(whole * Scale); }

    constexpr std::int64_t units() const { return m_units; }
    constexpr bool isZero() const { return m_units == 0; }

    Currency operator+(Currency other) const;
    Currency operator-(Currency other) const;
    Currency operator-() const;
    Currency& operator+=(Currency other) { return *this = *this + other; }
    Currency& operator-=(Currency other) { return *this = *this - other; }
    constexpr auto operator<=>(const Currency&) const = default;

    // Reads a plain decimal number ("12", "-3,5", "0.0001") whose decimal separator is
    // `decimalSeparator` and which has no thousands separator. More than four decimals are
    // rounded half away from zero. Returns nothing for anything else.
    static std::optional<Currency> parse(QStringView text, QChar decimalSeparator);

    // The amount in the locale's number format with exactly two decimals and the euro sign
    // placed as the locale places its currency symbol: "1.234,56 €", "€1,234.56".
    QString format(const QLocale& locale = QLocale()) const;

    // Plain text for editors: point as decimal separator, two to four decimals ("12.50").
    QString toPlainString() const;

    // The text an amount editor shows, as a currency field's edit text: the locale's decimal
    // separator, no group separator and no symbol, two to four decimals ("1600,00"). It reads
    // back to the same amount through ReadTypedAmount.
    QString toEditString(const QLocale& locale = QLocale()) const;

    // Reads an amount written in the locale's number format: its decimal separator, and its
    // group separator between groups of three digits ("1.234,5" in German). Where the group
    // separator is a blank, a typed blank stands for it. Returns nothing for anything else.
    static std::optional<Currency> parseRegional(QStringView text, const QLocale& locale);

private:
    constexpr explicit Currency(std::int64_t units) : m_units(units) {}
    std::int64_t m_units = 0;
};

// The amount reading of the new-movement dialog: first as a number with a decimal comma,
// then as one with a decimal point. Neither reading accepts a thousands separator.
std::optional<Currency> ParseAmount(QStringView text);

// What an amount typed by the user means: read in the locale's number format first, and when
// that fails by ParseAmount's readings.
std::optional<Currency> ReadTypedAmount(QStringView text, const QLocale& locale = QLocale());

// Whether more typing after `text` can still make an amount of one of ReadTypedAmount's
// readings ("1.", "1.00" and "1 0" in a locale that groups with blanks all can).
bool CanBeginAmount(QStringView text, const QLocale& locale = QLocale());

// Whole digits in groups of three from the right, joined by the locale's group separator (none
// when the locale omits it). QLocale groups wrongly for several locales in this Qt.
QString GroupDigits(const QString& digits, const QLocale& locale);

} // namespace kit

Q_DECLARE_METATYPE(kit::Currency)
