/*
 * Exact money arithmetic on a count of ten-thousandths, plus reading and writing amounts as text.
 * Sums and differences go through overflow-checked helpers that throw std::overflow_error. Reading
 * happens in two steps: matchNumber checks the shape of typed text against a NumberSyntax (the
 * locale's, or a plain comma or point syntax), then parse turns text without grouping into units.
 * Writing rounds to cents for display (format) or keeps up to four decimals for editing
 * (toPlainString, toEditString), and ReadTypedAmount reads an edit string back to the same amount.
 */
#include "kit/money/Currency.h"

#include <stdexcept>

namespace kit {
namespace {

// The compiler builtin reports whether the true sum fits in 64 bits; on overflow the result is
// dropped and the call throws, so an amount never wraps.
std::int64_t checkedAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t result = 0;
    if (__builtin_add_overflow(a, b, &result))
        throw std::overflow_error("Currency overflow");
    return result;
}

std::int64_t checkedMul(std::int64_t a, std::int64_t b)
{
    std::int64_t result = 0;
    if (__builtin_mul_overflow(a, b, &result))
        throw std::overflow_error("Currency overflow");
    return result;
}

struct SymbolPattern
{
    QString prefix;
    QString suffix;
};

// Learns where the locale puts the symbol from its own rendering of 1, so only the digits
// are formatted by us. A negative amount takes a leading minus sign: some locales render
// the accounting form "(€1.00)", which reads poorly beside a plain balance.
SymbolPattern patternFor(const QLocale& locale)
{
    // The digits QLocale writes for 1 with two decimals, e.g. "1,00" in German; whatever surrounds
    // them in the sample is where the symbol goes, such as an empty prefix and a suffix holding a
    // blank and the sign.
    const QString probeDigits = QStringLiteral("1") + locale.decimalPoint() + QStringLiteral("00");
    const QString sample = locale.toCurrencyString(1.0, QStringLiteral("€"), 2);
    const qsizetype at = sample.indexOf(probeDigits);
    // When the probe is not found in the sample, the symbol goes in front with no blank.
    if (at < 0)
        return {QStringLiteral("€"), {}};
    return {sample.left(at), sample.mid(at + probeDigits.size())};
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// How a number is written: its decimal separator and the characters that may group the digits
// of its whole part (none: no grouping).
struct NumberSyntax
{
    QChar decimal;
    QString groups;
};

enum class Match { No, Partial, Whole };

// The shape of a number, read without its value: an optional sign, the whole part (with
// grouping, a first group of one to three digits and then groups of exactly three), an
// optional decimal part. Partial means that typing more at its end can still make it whole.
Match matchNumber(QStringView text, const NumberSyntax& syntax)
{
    // For a German syntax (decimal ',', group '.'): "1.234,5" is Whole; "1.23" is Partial, because
    // its last group still lacks a digit; "1234.5" is No, because a separator cannot follow four
    // digits; the empty text and a lone "-" are Partial.
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    int digits = 0;
    int groupDigits = 0;
    bool grouped = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isAsciiDigit(c)) {
            ++digits;
            // Before any separator the whole part may run to any length ("1234"); after one, each
            // group stops at three digits.
            if (++groupDigits > 3 && grouped)
                return Match::No;
        } else if (syntax.groups.contains(c)) {
            // A separator may not start the number, come straight after another, follow more than
            // three ungrouped digits, or close a group of other than three digits.
            if (groupDigits == 0 || groupDigits > 3 || (grouped && groupDigits != 3))
                return Match::No;
            grouped = true;
            groupDigits = 0;
        } else {
            break;
        }
    }
    // A last group of fewer than three digits can still grow, so at the end the text is Partial,
    // and it cannot take a decimal separator yet.
    const bool groupOpen = grouped && groupDigits != 3;
    if (i == text.size())
        return digits > 0 && !groupOpen ? Match::Whole : Match::Partial;
    if (text[i] != syntax.decimal || groupOpen)
        return Match::No;
    int fraction = 0;
    for (++i; i < text.size(); ++i, ++fraction) {
        if (!isAsciiDigit(text[i]))
            return Match::No;
    }
    // Only a separator with no digits on either side, such as "," or "-,", is still Partial.
    return digits + fraction > 0 ? Match::Whole : Match::Partial;
}

// The locale's own way; where it groups with a blank, any blank a keyboard types stands for it.
NumberSyntax regionalSyntax(const QLocale& locale)
{
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    // A decimal point longer than one character cannot be matched as a single QChar, so the point
    // is used instead.
    NumberSyntax syntax{decimal.size() == 1 ? decimal.front() : QChar(u'.'), {}};
    // A group separator equal to the decimal one would make the text ambiguous, so such a locale
    // reads with no grouping.
    if (group.size() == 1 && group.front() != syntax.decimal)
        syntax.groups = group.front().isSpace() ? QStringLiteral("   ") : group;
    return syntax;
}

// A locale whose minus is not the ASCII one (U+2212) writes it all the same.
QString withAsciiMinus(QStringView text, const QLocale& locale)
{
    const QString minus = locale.negativeSign();
    if (minus != QLatin1String("-") && !minus.isEmpty() && text.startsWith(minus))
        return QLatin1Char('-') + text.mid(minus.size()).toString();
    return text.toString();
}

} // namespace

Currency Currency::operator+(Currency other) const
{
    return Currency(checkedAdd(m_units, other.m_units));
}

Currency Currency::operator-(Currency other) const
{
    // The smallest int64 has no positive counterpart, so the call throws before the negation could
    // overflow.
    if (other.m_units == INT64_MIN)
        throw std::overflow_error("Currency overflow");
    return Currency(checkedAdd(m_units, -other.m_units));
}

Currency Currency::operator-() const
{
    // Zero minus the amount, so negating the smallest value throws through the check in operator-.
    return Currency() - *this;
}

std::optional<Currency> Currency::parse(QStringView text, QChar decimalSeparator)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    std::int64_t whole = 0;
    int wholeDigits = 0;
    // Only ASCII digits are taken; the loop stops at the first other character, which must then be
    // the decimal separator or the end of the text.
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i, ++wholeDigits) {
        whole = checkedAdd(checkedMul(whole, 10), text[i].unicode() - u'0');
        // Stops as soon as the whole part could no longer be multiplied by Scale without overflow,
        // so very long digit strings are refused early.
        if (whole > INT64_MAX / Scale)
            return std::nullopt;
    }
    std::int64_t fraction = 0;
    int fractionDigits = 0;
    bool roundUp = false;
    if (i < text.size() && text[i] == decimalSeparator) {
        ++i;
        for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i, ++fractionDigits) {
            const int digit = text[i].unicode() - u'0';
            // The first four decimals are kept, the fifth decides rounding, and later ones are
            // ignored: "0,00005" gives one unit and "1,23456" gives 12346.
            if (fractionDigits < 4)
                fraction = fraction * 10 + digit;
            else if (fractionDigits == 4)
                roundUp = digit >= 5;
        }
    }
    // Trailing characters, or no digits at all (empty text, a lone sign or a lone separator), make
    // the text unreadable.
    if (i != text.size() || wholeDigits + fractionDigits == 0)
        return std::nullopt;
    // Pads to four decimals: "-3,5" gives fraction 5000 and units -35000.
    for (int d = fractionDigits; d < 4; ++d)
        fraction *= 10;
    try {
        // Rounding is added to the magnitude before the sign is applied, so halves round away from
        // zero; the sum can still overflow near the limit, and the catch turns that into no value.
        std::int64_t units = checkedAdd(checkedMul(whole, Scale), fraction + (roundUp ? 1 : 0));
        return Currency(negative ? -units : units);
    } catch (const std::overflow_error&) {
        return std::nullopt;
    }
}

QString Currency::format(const QLocale& locale) const
{
    // Round half away from zero to cents.
    const bool negative = m_units < 0;
    // Unsigned negation gives the magnitude even of the smallest int64, which signed negation
    // cannot.
    const unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(m_units) : static_cast<unsigned long long>(m_units);
    // 100 units make one cent, and adding 50 first rounds halves up in magnitude: 12345 units give
    // 123 cents and 12350 give 124.
    const unsigned long long cents = (magnitude + 50) / 100;
    const QString whole = QString::number(cents / 100);
    const QString fraction = QStringLiteral("%1").arg(cents % 100, 2, 10, QLatin1Char('0'));
    const QString number = GroupDigits(whole, locale) + locale.decimalPoint() + fraction;
    const SymbolPattern pattern = patternFor(locale);
    // An amount that rounds to 0,00, such as -40 units, shows no minus sign.
    const QString sign = negative && cents != 0 ? locale.negativeSign() : QString();
    // The sign comes before the symbol's prefix as well, e.g. "-€1.00".
    return sign + pattern.prefix + number + pattern.suffix;
}

QString Currency::toPlainString() const
{
    const bool negative = m_units < 0;
    const unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(m_units) : static_cast<unsigned long long>(m_units);
    // First four zero-padded decimals, then trailing zeros are dropped down to two: 125000 units
    // give "12.5000" and then "12.50", and 1 unit gives "0.0001".
    QString fraction = QStringLiteral("%1").arg(magnitude % Scale, 4, 10, QLatin1Char('0'));
    while (fraction.size() > 2 && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    return (negative ? QStringLiteral("-") : QString()) + QString::number(magnitude / Scale) +
           QLatin1Char('.') + fraction;
}

QString Currency::toEditString(const QLocale& locale) const
{
    QString text = toPlainString();
    const QString decimal = locale.decimalPoint();
    // The plain text has exactly one point, the decimal one; a locale whose decimal point is
    // longer than one character keeps the point, which is also how regionalSyntax reads such a
    // locale.
    text.replace(text.lastIndexOf(QLatin1Char('.')), 1, decimal.size() == 1 ? decimal : QStringLiteral("."));
    return text;
}

std::optional<Currency> Currency::parseRegional(QStringView text, const QLocale& locale)
{
    const NumberSyntax syntax = regionalSyntax(locale);
    QString plain = withAsciiMinus(text, locale);
    // The shape is checked before the group characters are removed, so in German a misplaced
    // separator as in "12.34.5" fails instead of being read as 12345.
    if (matchNumber(plain, syntax) != Match::Whole)
        return std::nullopt;
    plain.removeIf([&](QChar c) { return syntax.groups.contains(c); });
    return parse(plain, syntax.decimal);
}

std::optional<Currency> ParseAmount(QStringView text)
{
    // The comma reading comes first: "1.5" fails it at the point and the second reading gives 1.5,
    // while "12" is read by the first.
    if (auto value = Currency::parse(text, u','))
        return value;
    return Currency::parse(text, u'.');
}

std::optional<Currency> ReadTypedAmount(QStringView text, const QLocale& locale)
{
    // The locale reading wins: in an English locale "1,234" is 1234, not the 1.234 that
    // ParseAmount would give.
    if (auto value = Currency::parseRegional(text, locale))
        return value;
    return ParseAmount(text);
}

bool CanBeginAmount(QStringView text, const QLocale& locale)
{
    const QString plain = withAsciiMinus(text, locale);
    // Partial is enough; the empty text is Partial in every syntax, so it can always begin an
    // amount.
    for (const NumberSyntax& syntax :
         {regionalSyntax(locale), NumberSyntax{u',', {}}, NumberSyntax{u'.', {}}}) {
        if (matchNumber(plain, syntax) != Match::No)
            return true;
    }
    return false;
}

QString GroupDigits(const QString& digits, const QLocale& locale)
{
    if (locale.numberOptions() & QLocale::OmitGroupSeparator)
        return digits;
    const QString separator = locale.groupSeparator();
    QString out;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        // Counts from the right: for "1234567", n is 7 and separators go before positions 1 and 4,
        // giving "1.234.567" in German.
        if (i > 0 && (n - i) % 3 == 0)
            out += separator;
        out += digits[i];
    }
    return out;
}

} // namespace kit
