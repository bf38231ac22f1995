/*
 * Compiles a like pattern into elements and matches values against it. Pattern, escape and value
 * all pass through fold, so matching ignores case and how accents are composed; matches walks the
 * value with one point of backtracking.
 */
#include "store/JetLikePattern.h"

#include <QList>

namespace store {

std::u32string JetLikePattern::fold(const QString& text)
{
    // NFC first, then case folding, then UCS-4, so each element and each compared unit is one code
    // point.
    const QList<uint> ucs4 = text.normalized(QString::NormalizationForm_C).toCaseFolded().toUcs4();
    return std::u32string(ucs4.begin(), ucs4.end());
}

JetLikePattern::JetLikePattern(const QString& pattern, std::optional<char32_t> escape)
{
    if (escape) {
        const std::u32string folded = fold(QString::fromUcs4(&*escape, 1));
        // The escape is folded like the pattern, so an escape given as 'A' still matches the 'a'
        // the folded pattern holds.
        escape = folded.empty() ? *escape : folded.front();
    }
    compile(fold(pattern), escape);
}

void JetLikePattern::compile(const std::u32string& pattern, std::optional<char32_t> escape)
{
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char32_t c = pattern[i];
        Element e;
        if (escape && c == *escape && i + 1 < pattern.size()) {
            e.character = pattern[++i];
        } else if (c == U'%') {
            // Runs of '%' collapse into one element: "a%%b" compiles like "a%b".
            if (!m_elements.empty() && m_elements.back().kind == Element::Kind::AnyRun)
                continue;
            e.kind = Element::Kind::AnyRun;
        } else if (c == U'_') {
            e.kind = Element::Kind::AnyOne;
        } else if (c == U'[') {
            const size_t close = readSet(pattern, i);
            if (close != std::u32string::npos) {
                i = close;
                continue;
            }
            e.character = c;
        } else {
            e.character = c;
        }
        m_elements.push_back(std::move(e));
    }
}

// Reads "[...]" starting at `open`; appends the set and returns the index of ']', or npos when
// the bracket is not closed (then '[' is an ordinary character).
size_t JetLikePattern::readSet(const std::u32string& pattern, size_t open)
{
    const size_t close = pattern.find(U']', open + 1);
    if (close == std::u32string::npos)
        return close;
    Element e;
    e.kind = Element::Kind::Set;
    size_t i = open + 1;
    if (i < close && pattern[i] == U'!') {
        e.negated = true;
        ++i;
    }
    for (; i < close; ++i) {
        if (i + 2 < close && pattern[i + 1] == U'-') {
            // Bounds are put in order, so "[c-a]" is the same set as "[a-c]". Since the pattern
            // was folded, "[A-Z]" compares against the folded "a" to "z". "[]" gives an empty set
            // that matches no character.
            e.ranges.emplace_back(std::min(pattern[i], pattern[i + 2]), std::max(pattern[i], pattern[i + 2]));
            i += 2;
        } else {
            e.ranges.emplace_back(pattern[i], pattern[i]);
        }
    }
    m_elements.push_back(std::move(e));
    return close;
}

bool JetLikePattern::Element::matches(char32_t c) const
{
    switch (kind) {
    case Kind::Literal:
        return c == character;
    case Kind::AnyOne:
        return true;
    case Kind::AnyRun:
        return true;
    case Kind::Set:
        break;
    }
    bool inSet = false;
    for (const auto& [low, high] : ranges)
        inSet = inSet || (c >= low && c <= high);
    return inSet != negated;
}

// Greedy walk that backtracks to the last '%' only: linear for the patterns pages write and
// never worse than value length times pattern length.
bool JetLikePattern::matches(const QString& value) const
{
    const std::u32string text = fold(value);
    size_t t = 0, p = 0;
    size_t starP = std::u32string::npos, starT = 0;
    while (t < text.size()) {
        // "a%b" against "axb": 'a' matches, '%' records p 1 and t 1, 'x' fails against 'b', so t
        // restarts at 2 after the '%', and 'b' then matches with every element used.
        if (p < m_elements.size() && m_elements[p].kind == Element::Kind::AnyRun) {
            starP = p++;
            starT = t;
        } else if (p < m_elements.size() && m_elements[p].matches(text[t])) {
            ++p;
            ++t;
        } else if (starP != std::u32string::npos) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    // Only trailing '%' may remain once the value ends, so "ab%" matches "ab".
    while (p < m_elements.size() && m_elements[p].kind == Element::Kind::AnyRun)
        ++p;
    return p == m_elements.size();
}

} // namespace store
