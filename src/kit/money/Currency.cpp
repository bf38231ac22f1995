#include "kit/money/Currency.h"

#include <stdexcept>

namespace kit {
namespace {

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

// Groups of three digits from the right, joined by the locale's group separator.
QString groupDigits(const QString& digits, const QLocale& locale)
{
    if (locale.numberOptions() & QLocale::OmitGroupSeparator)
        return digits;
    const QString separator = locale.groupSeparator();
    QString out;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += separator;
        out += digits[i];
    }
    return out;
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
    const QString probeDigits = QStringLiteral("1") + locale.decimalPoint() + QStringLiteral("00");
    const QString sample = locale.toCurrencyString(1.0, QStringLiteral("€"), 2);
    const qsizetype at = sample.indexOf(probeDigits);
    if (at < 0)
        return {QStringLiteral("€"), {}};
    return {sample.left(at), sample.mid(at + probeDigits.size())};
}

} // namespace

Currency Currency::operator+(Currency other) const { return Currency(checkedAdd(m_units, other.m_units)); }

Currency Currency::operator-(Currency other) const
{
    if (other.m_units == INT64_MIN)
        throw std::overflow_error("Currency overflow");
    return Currency(checkedAdd(m_units, -other.m_units));
}

Currency Currency::operator-() const { return Currency() - *this; }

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
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i, ++wholeDigits) {
        whole = checkedAdd(checkedMul(whole, 10), text[i].unicode() - u'0');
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
            if (fractionDigits < 4)
                fraction = fraction * 10 + digit;
            else if (fractionDigits == 4)
                roundUp = digit >= 5;
        }
    }
    if (i != text.size() || wholeDigits + fractionDigits == 0)
        return std::nullopt;
    for (int d = fractionDigits; d < 4; ++d)
        fraction *= 10;
    try {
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
    const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(m_units)
                                                  : static_cast<unsigned long long>(m_units);
    const unsigned long long cents = (magnitude + 50) / 100;
    const QString whole = QString::number(cents / 100);
    const QString fraction = QStringLiteral("%1").arg(cents % 100, 2, 10, QLatin1Char('0'));
    const QString number = groupDigits(whole, locale) + locale.decimalPoint() + fraction;
    const SymbolPattern pattern = patternFor(locale);
    const QString sign = negative && cents != 0 ? locale.negativeSign() : QString();
    return sign + pattern.prefix + number + pattern.suffix;
}

QString Currency::toPlainString() const
{
    const bool negative = m_units < 0;
    const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(m_units)
                                                  : static_cast<unsigned long long>(m_units);
    QString fraction = QStringLiteral("%1").arg(magnitude % Scale, 4, 10, QLatin1Char('0'));
    while (fraction.size() > 2 && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    return (negative ? QStringLiteral("-") : QString()) + QString::number(magnitude / Scale) + QLatin1Char('.') +
           fraction;
}

std::optional<Currency> ParseAmount(QStringView text)
{
    if (auto value = Currency::parse(text, u','))
        return value;
    return Currency::parse(text, u'.');
}

} // namespace kit
