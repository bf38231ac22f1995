#pragma once

#include <array>
#include <optional>

namespace kit {

// The interface languages, numbered as the settings file stores them (its key AL) and as every
// translation table orders its six texts.
enum class Language { Portuguese = 1, English, French, Spanish, German, Italian };

inline constexpr std::array<Language, 6> AllLanguages = {Language::Portuguese, Language::English,
                                                         Language::French,     Language::Spanish,
                                                         Language::German,     Language::Italian};

inline constexpr int languageIndex(Language language)
{
    return static_cast<int>(language);
}

// The language a stored number names; none for a number outside 1 to 6.
inline constexpr std::optional<Language> languageFromIndex(int index)
{
    if (index < languageIndex(Language::Portuguese) || index > languageIndex(Language::Italian))
        return std::nullopt;
    return static_cast<Language>(index);
}

} // namespace kit
