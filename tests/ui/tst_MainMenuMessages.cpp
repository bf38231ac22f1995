/*
 * Checks the texts of the main menu's message list through MainMenuMessages: fixed Portuguese and
 * English entries, the 13 category and 57 rubric names in every language, which rubric belongs to
 * which category, and agreement with the names store::Catalogue builds for itself. The fixture's
 * dispatcher switches the active language, and the static MainMenuMessages calls answer in
 * whichever language is active at that moment. TearDown puts Portuguese back after every test,
 * because the tests that never set a language read the list as Portuguese whatever order they run
 * in.
 */
#include "kit/language/LanguageDispatcher.h"
#include "store/Catalogue.h"
#include "ui/MainMenuMessages.h"

#include <QSet>
#include <gtest/gtest.h>

using ui::MainMenuMessages;

namespace {

// Pairs "shorter name, longer name that begins with it" among the rubrics of the list.
QSet<QString> rubricPrefixPairs()
{
    // Each rubric name is compared with every other, so a pair shows up once per prefix relation.
    // For example, German "Gas" (rubric 27) and "Gastronomie" (rubric 3) give "Gas < Gastronomie".
    // Two equal names would give the pair in both directions, and the set keeps each string once.
    QSet<QString> pairs;
    for (int a = 1; a <= MainMenuMessages::RubricCount; ++a)
        for (int b = 1; b <= MainMenuMessages::RubricCount; ++b)
            if (a != b && MainMenuMessages::rubricName(b).startsWith(MainMenuMessages::rubricName(a)))
                pairs << MainMenuMessages::rubricName(a) + QStringLiteral(" < ") +
                             MainMenuMessages::rubricName(b);
    return pairs;
}

class Messages : public ::testing::Test
{
protected:
    void TearDown() override { dispatcher.setActiveLanguage(kit::Language::Portuguese); }
    kit::LanguageDispatcher dispatcher;
};

} // namespace

// No language is set here, so this relies on TearDown having left Portuguese active.
TEST_F(Messages, PortugueseListHoldsTheDesignedTexts)
{
    const QStringList list = MainMenuMessages::list();
    ASSERT_EQ(list.size(), 84);
    const std::pair<int, const char*> expected[] = {{0, "Informação"},
                                                    {1, "Confirmação"},
                                                    {2, "Atenção"},
                                                    {8, "Há alterações que não foram guardadas."},
                                                    {9, "Quer mesmo fechar o programa?"},
                                                    {11, "Este processo é demorado, por favor aguarde..."},
                                                    {13, "Rubrica"},
                                                    {14, "Alimentação "},
                                                    {26, "Transportes"},
                                                    {27, "Cafetaria"},
                                                    {53, "Gás"},
                                                    {57, "TV & Internet"},
                                                    {83, "Metro"}};
    // The index is streamed into the failure message so a wrong entry can be found by its
    // position.
    for (const auto& [index, text] : expected)
        EXPECT_EQ(list.at(index), QString::fromUtf8(text)) << index;
    // "Alimentação" is 11 characters, so a size of 12 shows the trailing space in the designed
    // text is kept rather than trimmed.
    EXPECT_EQ(list.at(14).size(), 12);
}

TEST_F(Messages, EveryLanguageHasSeventyDistinctCatalogueNames)
{
    for (kit::Language language : kit::AllLanguages) {
        dispatcher.setActiveLanguage(language);
        QSet<QString> categories;
        QSet<QString> rubrics;
        // The names are gathered into sets, so a size below the count means two names in that
        // language read the same.
        for (int k = 1; k <= MainMenuMessages::CategoryCount; ++k)
            categories << MainMenuMessages::categoryName(k);
        for (int r = 1; r <= MainMenuMessages::RubricCount; ++r)
            rubrics << MainMenuMessages::rubricName(r);
        EXPECT_EQ(categories.size(), 13) << kit::languageIndex(language);
        EXPECT_EQ(rubrics.size(), 57) << kit::languageIndex(language);
        // A category name of our own may not be empty, nor may it begin another category name.
        // Rubrics are only held to be distinct here, and their prefix pairs are pinned in the next
        // test.
        EXPECT_FALSE(categories.contains(QString()));
        for (const QString& a : categories)
            for (const QString& b : categories)
                EXPECT_TRUE(a == b || !b.startsWith(a))
                    << kit::languageIndex(language) << ": " << a.toStdString();
    }
}

TEST_F(Messages, RubricPrefixPairsAreOnlyTheKnownOnes)
{
    // The four languages with empty sets must have no rubric that begins another. The other
    // languages may have only the listed pairs, so a new translation that adds a prefix fails
    // here.
    const std::pair<kit::Language, QSet<QString>> expected[] = {
        {kit::Language::Portuguese, {}},
        {kit::Language::English, {}},
        {kit::Language::French, {}},
        {kit::Language::Spanish, {"Escuela < Escuela infantil"}},
        {kit::Language::German, {"Gas < Gastronomie"}},
        {kit::Language::Italian,
         {"Scuola < Scuola materna", "Pensione < Pensione vedovile", "Riparazione < Riparazione auto"}},
    };
    for (const auto& [language, pairs] : expected) {
        dispatcher.setActiveLanguage(language);
        EXPECT_EQ(rubricPrefixPairs(), pairs) << kit::languageIndex(language);
    }
    // These pin the indexes behind the German and Italian pairs. In both cases the shorter name
    // sits at the higher index: "Gas" at 27 after "Gastronomie" at 3, and "Riparazione" at 29
    // after "Riparazione auto" at 10.
    dispatcher.setActiveLanguage(kit::Language::German);
    EXPECT_EQ(MainMenuMessages::rubricName(3), QStringLiteral("Gastronomie"));
    EXPECT_EQ(MainMenuMessages::rubricName(27), QStringLiteral("Gas"));
    dispatcher.setActiveLanguage(kit::Language::Italian);
    EXPECT_EQ(MainMenuMessages::rubricName(29), QStringLiteral("Riparazione"));
    EXPECT_EQ(MainMenuMessages::rubricName(10), QStringLiteral("Riparazione auto"));
}

// A movement's category and rubric columns hold the first 20 characters of a name. Names of our
// own wording fit them whole; the designed Portuguese and English ones may be cut, but no two
// names of one kind may then read the same.
TEST_F(Messages, CatalogueNamesReadWholeOrDistinctInTheMovementColumns)
{
    // Cutting with left(Column) before inserting makes two names that share their first 20
    // characters collapse into one set entry, so the size checks below catch them even when each
    // whole name is distinct.
    constexpr int Column = 20;
    for (kit::Language language : kit::AllLanguages) {
        dispatcher.setActiveLanguage(language);
        // Only Portuguese and English are let off the length limit; every other language must fit
        // in 20 characters whole.
        const bool designed =
            language == kit::Language::Portuguese || language == kit::Language::English;
        QSet<QString> categories;
        QSet<QString> rubrics;
        for (int k = 1; k <= MainMenuMessages::CategoryCount; ++k) {
            const QString name = MainMenuMessages::categoryName(k);
            EXPECT_TRUE(designed || name.size() <= Column) << kit::languageIndex(language) << ": " << name.toStdString();
            categories << name.left(Column);
        }
        for (int r = 1; r <= MainMenuMessages::RubricCount; ++r) {
            const QString name = MainMenuMessages::rubricName(r);
            EXPECT_TRUE(designed || name.size() <= Column) << kit::languageIndex(language) << ": " << name.toStdString();
            rubrics << name.left(Column);
        }
        // Comparing with the counts rather than fixed numbers keeps this check tied to
        // CategoryCount and RubricCount.
        EXPECT_EQ(categories.size(), MainMenuMessages::CategoryCount) << kit::languageIndex(language);
        EXPECT_EQ(rubrics.size(), MainMenuMessages::RubricCount) << kit::languageIndex(language);
    }
}

TEST_F(Messages, EnglishNamesAreTheDesignedOnes)
{
    dispatcher.setActiveLanguage(kit::Language::English);
    const std::pair<int, const char*> expected[] = {{0, "Information"},
                                                    {5, "Program Update"},
                                                    {9, "Do you really want to close the program?"},
                                                    {14, "Food"},
                                                    {26, "Transports"},
                                                    {27, "Cafeteria"},
                                                    {70, "Widow's Pension"},
                                                    {73, "Doctor's appointments"},
                                                    {83, "Metro"}};
    for (const auto& [index, text] : expected)
        EXPECT_EQ(MainMenuMessages::entry(index), QString::fromUtf8(text)) << index;
    // Entry 5 is also checked in German, so entry() is shown to follow the active language and not
    // only the English table.
    dispatcher.setActiveLanguage(kit::Language::German);
    EXPECT_EQ(MainMenuMessages::entry(5), QStringLiteral("Programmaktualisierung"));
}

TEST_F(Messages, RubricsRunThroughTheCategoriesInOrder)
{
    // Each pair is a rubric and its expected category: rubrics 1 and 6 fall in category 1, 7
    // begins category 2, 22 and 31 share category 6, and 57 lies in category 13. Rubric 0 and
    // rubric 58, one past the 57 rubrics, must both give 0.
    const std::pair<int, int> expected[] = {{1, 1},  {6, 1},   {7, 2},   {21, 5},  {22, 6}, {31, 6}, {32, 7},
                                            {36, 8}, {41, 10}, {46, 10}, {57, 13}, {0, 0},  {58, 0}};
    for (const auto& [rubric, category] : expected)
        EXPECT_EQ(MainMenuMessages::categoryOfRubric(rubric), category) << rubric;
}

// The store builds a first catalogue from its own Portuguese and English names; the message
// list must name every entry the same, or a language change would rename rows differently.
TEST_F(Messages, CatalogueNamesAgreeWithTheStore)
{
    for (kit::Language language : {kit::Language::Portuguese, kit::Language::English}) {
        dispatcher.setActiveLanguage(language);
        // Every entry from the store's first category entry through its last is compared, so a
        // rename in either table fails here.
        for (int entry = store::Catalogue::FirstCategoryEntry; entry <= store::Catalogue::LastEntry;
             ++entry) {
            const QString expected = language == kit::Language::Portuguese
                                         ? store::Catalogue::portugueseEntry(entry)
                                         : store::Catalogue::englishEntry(entry);
            EXPECT_EQ(MainMenuMessages::entry(entry), expected)
                << "language " << kit::languageIndex(language) << " entry " << entry;
        }
    }
    // The rubric-to-category mapping is compared once outside the language loop, because
    // categoryOfRubric returns numbers rather than texts.
    for (int rubric = 1; rubric <= MainMenuMessages::RubricCount; ++rubric)
        EXPECT_EQ(MainMenuMessages::categoryOfRubric(rubric), store::Catalogue::categoryOfRubric(rubric))
            << rubric;
}
