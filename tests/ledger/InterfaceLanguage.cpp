/*
 * Gives, for each interface language, its two-letter code, a regional format and the catalogue
 * names a language change would write. Non-Portuguese names come from the main window's context of
 * that language's .ts file: each Portuguese source text maps to its translation, and a name
 * without one stays Portuguese. createCatalogue builds a new database with the catalogue schema
 * and fills it from that name source.
 */
#include "ledger/InterfaceLanguage.h"

#include "store/Schema.h"
#include "store/StorageSeed.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <memory>

namespace {

// Portuguese source text -> translation, from the main window's context of a .ts file.
QHash<QString, QString> readMainMenuTranslations(const QString& code)
{
    // The source folder is fixed at build time; if the file cannot be opened the map stays empty
    // and every name stays Portuguese.
    QFile file(QStringLiteral(CORVANTA_SOURCE_DIR "/resources/translations/ui_%1.ts").arg(code));
    QHash<QString, QString> translations;
    if (!file.open(QIODevice::ReadOnly))
        return translations;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    // The latest context name and source text are remembered, so each translation pairs with the
    // source just before it; only the main menu's context counts, and for a repeated source the
    // first translation is kept.
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && context == QLatin1String("ui::TfMainMenu") &&
                 !translations.contains(source))
            translations.insert(source, xml.readElementText());
    }
    return translations;
}

} // namespace

QString InterfaceLanguage::code(kit::Language language)
{
    static const char* const codes[] = {"pt", "en", "fr", "es", "de", "it"};
    // The table is indexed by languageIndex less one, so the language at index 1 gets "pt".
    return QLatin1String(codes[kit::languageIndex(language) - 1]);
}

QLocale InterfaceLanguage::regionalFormat(kit::Language language)
{
    switch (language) {
    case kit::Language::Portuguese:
        return QLocale(QLocale::Portuguese, QLocale::Portugal);
    case kit::Language::English:
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    case kit::Language::French:
        return QLocale(QLocale::French, QLocale::France);
    case kit::Language::Spanish:
        return QLocale(QLocale::Spanish, QLocale::Spain);
    case kit::Language::German:
        return QLocale(QLocale::German, QLocale::Germany);
    case kit::Language::Italian:
        return QLocale(QLocale::Italian, QLocale::Italy);
    }
    // Reached only for a value outside the listed languages.
    return QLocale::c();
}

store::Catalogue::NameSource InterfaceLanguage::catalogueNames(kit::Language language)
{
    if (language == kit::Language::Portuguese)
        return store::Catalogue::portugueseEntry;
    // The map is read once and shared by every copy of the returned function.
    auto translations = std::make_shared<QHash<QString, QString>>(readMainMenuTranslations(code(language)));
    return [translations](int entry) {
        const QString portuguese = store::Catalogue::portugueseEntry(entry);
        // An entry without a translation keeps its Portuguese name.
        return translations->value(portuguese, portuguese);
    };
}

void InterfaceLanguage::createCatalogue(const QString& path, kit::Language language)
{
    // The names are prepared before the database is created, so the .ts file is read outside the
    // creation callback.
    const store::Catalogue::NameSource source = catalogueNames(language);
    store::StorageSeed::createDatabase(path, [&](sqlite3* db) {
        store::Schema::createCatalogue(db);
        store::Catalogue::fill(db, source);
    });
}
