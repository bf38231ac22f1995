#pragma once

#include "kit/language/Language.h"
#include "kit/update/WizardTexts.h"

#include <QString>

namespace ui {

// The update wizard's six text sets and the language code the update component gets with
// each: one set for each interface language, fixed in the language it is written in.
class UpdateTexts
{
public:
    static kit::WizardTexts wizardTexts(kit::Language language);
    // "PT", "EN", "FR", "SP", "DE", "IT".
    static QString languageId(kit::Language language);
};

} // namespace ui
