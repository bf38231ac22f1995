#pragma once

#include <QString>

namespace info {

// The rich-text documents of the information pages, one per interface language: INFO_<LANGUAGE>
// explains the program on the introduction page, WARN_<LANGUAGE> holds the About page's terms of
// use. They live among the program's resources under :/documents/.
class InfoDocuments
{
public:
    enum class Kind { Introduction, Notice };

    // "INFO_PORTUGUESE" and so on. A language number outside 1 to 6 has no document of its own
    // and gets the Portuguese one, the language the program is written in.
    static QString resourceName(Kind kind, int languageIndex);
    static QString resourcePath(Kind kind, int languageIndex);
    // The document's rich text; empty when the resource is missing.
    static QString load(Kind kind, int languageIndex);
};

} // namespace info
