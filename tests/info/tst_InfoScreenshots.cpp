#include "InfoFixture.h"
#include "info/widgets/TfAbout.h"
#include "info/widgets/TfIntroducao.h"
#include "kit/language/LanguageDispatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

// Renders the introduction and About pages in every language, with the catalogue as that
// language's change writes it, at the size of the main window's page area, to
// build/screenshots/ for a person to look at.
namespace {

const QSize PageArea(806, 700);

QString shotPath(const QString& name)
{
    const QString folder = QStringLiteral(CORVANTA_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    return folder + u'/' + name + QStringLiteral(".png");
}

void shoot(QWidget& page, const QString& name)
{
    page.resize(PageArea);
    page.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(page.grab().save(shotPath(name))) << name.toStdString();
}

void renderPages(kit::Language language)
{
    const QString code = kit::LanguageDispatcher::code(language);
    InfoFixture f(language);
    f.module().siLangDispatcher->setActiveLanguage(language);
    {
        info::TfIntroducao page(f.module());
        shoot(page, QStringLiteral("introducao_") + code);
        // The category with the most rubrics opened, as a user exploring the catalogue sees it.
        auto* rubrics = page.findChild<QTreeWidget*>(QStringLiteral("JvDBTVDespesas"));
        rubrics->topLevelItem(5)->setExpanded(true);
        shoot(page, QStringLiteral("introducao_expanded_") + code);
    }
    info::TfAbout about(f.module());
    shoot(about, QStringLiteral("about_") + code);
    f.module().siLangDispatcher->setActiveLanguage(kit::Language::Portuguese);
}

} // namespace

TEST(Screenshots, InformationPagesInEveryLanguage)
{
    for (kit::Language language : kit::AllLanguages)
        renderPages(language);
    EXPECT_TRUE(QFile::exists(shotPath(QStringLiteral("introducao_pt"))));
    EXPECT_TRUE(QFile::exists(shotPath(QStringLiteral("about_it"))));
}
