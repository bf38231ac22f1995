#include "ReportsFixture.h"
#include "kit/data/DataSet.h"
#include "kit/language/LanguageDispatcher.h"
#include "reports/widgets/TfRelatorios.h"
#include "store/Catalogue.h"
#include "support/TsTranslations.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

// Renders the report selection page in every language, its lists holding the catalogue as that
// language's change writes it, in the regional format of a country of the language, at the size
// of the main window's page area, to build/screenshots/ for a person to look at.
namespace {

const QSize PageArea(806, 700);

QString shotPath(const QString& name)
{
    const QString folder = QStringLiteral(CORVANTA_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    return folder + u'/' + name + QStringLiteral(".png");
}

void rewriteCatalogue(TDtMod& module, kit::Language language)
{
    if (language == kit::Language::Portuguese)
        return;
    const QHash<QString, QString> names = TsTranslations::read(
        QStringLiteral("ui_") + kit::LanguageDispatcher::code(language), QStringLiteral("ui::TfMainMenu"));
    module.ADOCategories->open();
    module.prepareCatalogueRewrite();
    module.rewriteCatalogueTables([&](int entry) {
        const QString portuguese = store::Catalogue::portugueseEntry(entry);
        return names.value(portuguese, portuguese);
    });
}

QLocale regionalFormat(kit::Language language)
{
    static const char* const names[] = {"pt_PT", "en_GB", "fr_FR", "es_ES", "de_DE", "it_IT"};
    return QLocale(QLatin1String(names[kit::languageIndex(language) - 1]));
}

void renderPage(kit::Language language)
{
    const QString code = kit::LanguageDispatcher::code(language);
    const QLocale system;
    QLocale::setDefault(regionalFormat(language));
    ReportsFixture f;
    rewriteCatalogue(f.module(), language);
    f.module().siLangDispatcher->setActiveLanguage(language);
    reports::TfRelatorios page(f.module());
    page.resize(PageArea);
    page.show();
    // The widest names: the category with the longest rubric names chosen.
    auto* categories = page.findChild<QComboBox*>(QStringLiteral("LMDComboBoxCat"));
    categories->setCurrentIndex(5);
    QCoreApplication::processEvents();
    EXPECT_TRUE(page.grab().save(shotPath(QStringLiteral("relatorios_") + code)));
    f.module().siLangDispatcher->setActiveLanguage(kit::Language::Portuguese);
    QLocale::setDefault(system);
}

} // namespace

TEST(Screenshots, ReportSelectionInEveryLanguage)
{
    for (kit::Language language : kit::AllLanguages)
        renderPage(language);
    EXPECT_TRUE(QFile::exists(shotPath(QStringLiteral("relatorios_pt"))));
}
