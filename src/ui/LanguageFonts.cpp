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

QString LanguageFonts::mainFamily(int language)
{
    switch (language) {
    case kit::LanguageDispatcher::English:
    case kit::LanguageDispatcher::French:
    case kit::LanguageDispatcher::Spanish:
    case kit::LanguageDispatcher::German:
        return tahomaFamily();
    default:
        return designFamily();
    }
}

} // namespace ui
