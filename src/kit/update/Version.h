#pragma once

#include <QString>
#include <compare>
#include <optional>
#include <vector>

namespace kit {

// A program version: one to four whole numbers joined by dots, compared part by part as
// numbers (1.10 is newer than 1.9); a missing part counts as 0 (1.2 equals 1.2.0).
class Version
{
public:
    static constexpr int MaxParts = 4;

    // None for anything else: an empty part, a sign, a blank, a letter, a part over 9 digits.
    static std::optional<Version> parse(const QString& text);

    Version() = default; // 0

    QString toString() const;
    std::strong_ordering operator<=>(const Version& other) const;
    bool operator==(const Version& other) const { return (*this <=> other) == 0; }

private:
    explicit Version(std::vector<quint32> parts) : m_parts(std::move(parts)) {}

    std::vector<quint32> m_parts{0};
};

} // namespace kit
