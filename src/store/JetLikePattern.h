#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace store {

// The match of Jet's "like": '%' any run of characters, '_' one character, "[abc]", "[a-z]" and
// "[!abc]" one character of (or not of) a set. Letter case is ignored for every alphabet, which
// SQLite's own like does only for ASCII. With an escape character, the character after it is
// taken literally.
class JetLikePattern
{
public:
    explicit JetLikePattern(const QString& pattern, std::optional<char32_t> escape = std::nullopt);
    bool matches(const QString& value) const;

    // The comparable form of a text: case folded, composed.
    static std::u32string fold(const QString& text);

private:
    struct Element
    {
        enum class Kind { Literal, AnyOne, AnyRun, Set };
        Kind kind = Kind::Literal;
        char32_t character = 0;
        bool negated = false;
        std::vector<std::pair<char32_t, char32_t>> ranges;
        bool matches(char32_t c) const;
    };

    void compile(const std::u32string& pattern, std::optional<char32_t> escape);
    size_t readSet(const std::u32string& pattern, size_t open);

    std::vector<Element> m_elements;
};

} // namespace store
