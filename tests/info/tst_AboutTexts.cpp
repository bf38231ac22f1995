#include "info/AboutMessages.h"
#include "info/ProgramVersion.h"
#include "kit/language/LanguageDispatcher.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using info::AboutMessages;
using info::ProgramVersion;

// The label is the word in the active language, a blank and the four parts joined by dots.
TEST(AboutTexts, TheVersionLabelInEachLanguage)
{
    const ProgramVersion version{1, 7, 0, 269};
    EXPECT_EQ(version.text().toStdString(), "1.7.0.269");
    const std::pair<kit::Language, const char*> cases[] = {
        {kit::Language::Portuguese, "Versão 1.7.0.269"}, {kit::Language::English, "Version 1.7.0.269"},
        {kit::Language::French, "Version 1.7.0.269"},    {kit::Language::Spanish, "Versión 1.7.0.269"},
        {kit::Language::German, "Ausführung 1.7.0.269"}, {kit::Language::Italian, "Versione 1.7.0.269"},
    };
    kit::LanguageDispatcher languages;
    for (const auto& [language, expected] : cases) {
        languages.setActiveLanguage(language);
        EXPECT_EQ(AboutMessages::versionLabel(version).toStdString(), expected);
    }
    languages.setActiveLanguage(kit::Language::Portuguese);
}

// The page shows the version the program is built as: the project's own, a part it leaves out
// counted as 0.
TEST(AboutTexts, TheVersionIsTheBuildsOwn)
{
    QFile project(QStringLiteral(CORVANTA_SOURCE_DIR "/CMakeLists.txt"));
    ASSERT_TRUE(project.open(QIODevice::ReadOnly));
    const QRegularExpression declared(QStringLiteral(R"(project\(Corvanta VERSION ([0-9.]+))"));
    const QRegularExpressionMatch match = declared.match(QString::fromUtf8(project.readAll()));
    ASSERT_TRUE(match.hasMatch());
    QStringList parts = match.captured(1).split(u'.');
    while (parts.size() < 4)
        parts << QStringLiteral("0");
    EXPECT_EQ(ProgramVersion::current().text(), parts.join(u'.'));
}
