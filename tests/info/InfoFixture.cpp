/*
 * Builds a test data folder whose Data subfolder holds a plain account and a catalogue database
 * named in the chosen language, then creates the data module over that folder.
 */
#include "InfoFixture.h"

#include "kit/language/LanguageDispatcher.h"
#include "store/Catalogue.h"
#include "store/Schema.h"
#include "store/StorageSeed.h"
#include "support/TsTranslations.h"

#include <QDir>

namespace {

// The names the main window's message list holds in `language`.
store::Catalogue::NameSource catalogueNames(kit::Language language)
{
    // Portuguese needs no translation file: the catalogue's own entry names are used as they are.
    if (language == kit::Language::Portuguese)
        return store::Catalogue::portugueseEntry;
    const QHash<QString, QString> names = TsTranslations::read(
        QStringLiteral("ui_") + kit::LanguageDispatcher::code(language), QStringLiteral("ui::TfMainMenu"));
    // Captures the table by value so the returned source outlives this call; a name missing from
    // the table stays Portuguese.
    return [names](int entry) {
        const QString portuguese = store::Catalogue::portugueseEntry(entry);
        return names.value(portuguese, portuguese);
    };
}

} // namespace

InfoFixture::InfoFixture(kit::Language language)
{
    QDir(m_folder.path()).mkpath(QStringLiteral("Data"));
    store::StorageSeed::createPlainAccount(m_folder.file(QStringLiteral("Data/cc.mdb")));
    const store::Catalogue::NameSource names = catalogueNames(language);
    // Schema first, then fill, since fill writes into the tables createCatalogue makes.
    store::StorageSeed::createDatabase(m_folder.file(QStringLiteral("Data/classes.mdb")), [&](sqlite3* db) {
        store::Schema::createCatalogue(db);
        store::Catalogue::fill(db, names);
    });
    m_module = std::make_unique<TDtMod>(m_folder.path());
}
