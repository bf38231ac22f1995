#include "ui/LanguageFonts.h"

#include "kit/language/LanguageDispatcher.h"

namespace ui {

// Liberation Sans has the open, even shapes of the design face; DejaVu Sans Condensed has the
// large-eyed, narrow letters of the Tahoma family.
QString LanguageFonts::designFamily()
{
    return QStringLiteral("Liberation Sans");
}

QString LanguageFonts::tahomaFamily()
{
    return QStringLiteral("DejaVu Sans Condensed");
}

QString LanguageFonts::mainFamily(kit::Language language)
{
    switch (language) {
    case kit::Language::English:
    case kit::Language::French:
    case kit::Language::Spanish:
    case kit::Language::German:
        return tahomaFamily();
    case kit::Language::Portuguese:
    case kit::Language::Italian:
        break;
    }
    return designFamily();
}

} // namespace ui
