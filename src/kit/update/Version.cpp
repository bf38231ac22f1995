/*
 * Turns version text into a list of whole numbers and back, and orders two versions part by part.
 * Parsing splits on dots, refuses more than MaxParts parts and accepts only plain decimal digits
 * in each part, so "", "1..2", "+1" and "1.a" all give none.
 */
#include "kit/update/Version.h"

#include <QStringList>
#include <algorithm>

namespace kit {
namespace {

// Nine digits reach at most 999999999, below the quint32 limit of 4294967295, so the running value
// * 10 + digit in parsePart cannot wrap.
constexpr int MaxDigits = 9; // fits 32 bits whatever the digits

std::optional<quint32> parsePart(const QString& part)
{
    if (part.isEmpty() || part.size() > MaxDigits)
        return std::nullopt;
    quint32 value = 0;
    for (const QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + static_cast<quint32>(c.unicode() - '0');
    }
    return value;
}

} // namespace

std::optional<Version> Version::parse(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() > MaxParts)
        return std::nullopt;
    std::vector<quint32> values;
    for (const QString& part : parts) {
        const auto value = parsePart(part);
        if (!value)
            return std::nullopt;
        values.push_back(*value);
    }
    return Version(std::move(values));
}

QString Version::toString() const
{
    QStringList parts;
    for (quint32 part : m_parts)
        parts << QString::number(part);
    return parts.join(QLatin1Char('.'));
}

std::strong_ordering Version::operator<=>(const Version& other) const
{
    // Walks the longer list and reads a missing part as 0, so 1.2 against 1.2.0 reaches the end
    // equal, while 1.10 against 1.9 stops at index 1 with 10 > 9.
    const size_t count = std::max(m_parts.size(), other.m_parts.size());
    for (size_t i = 0; i < count; ++i) {
        const quint32 mine = i < m_parts.size() ? m_parts[i] : 0;
        const quint32 theirs = i < other.m_parts.size() ? other.m_parts[i] : 0;
        if (mine != theirs)
            return mine <=> theirs;
    }
    return std::strong_ordering::equal;
}

} // namespace kit
