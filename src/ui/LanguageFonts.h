#pragma once

#include "kit/language/Language.h"

#include <QString>

namespace ui {

// The windows are designed in "Segoe UI"; English, French, Spanish and German use "Tahoma".
// Neither exists here, so each maps to the installed face closest to it.
class LanguageFonts
{
public:
    static QString designFamily();                     // stands for "Segoe UI"
    static QString tahomaFamily();                     // stands for "Tahoma"
    static QString mainFamily(kit::Language language); // family of the main window for a language
};

} // namespace ui
