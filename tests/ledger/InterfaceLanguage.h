#pragma once

#include "kit/language/Language.h"
#include "store/Catalogue.h"

#include <QLocale>
#include <QString>

// What a user of one interface language meets besides the translated texts: the catalogue as a
// language change writes it (names read from the main window's translation source, whose
// message list carries them) and the regional format of a country of that language.
class InterfaceLanguage
{
public:
    static QString code(kit::Language language); // "pt", "en", ...
    static QLocale regionalFormat(kit::Language language);
    static store::Catalogue::NameSource catalogueNames(kit::Language language);
    // A new catalogue database holding the names of `language`.
    static void createCatalogue(const QString& path, kit::Language language);
};
