/*
 * Checks the statistics pages under each interface language in two ways. The first test switches
 * languages through a LanguageDispatcher and compares the pages' message lists and composed texts
 * with expected strings. The second test loops over every language and sets its regional format.
 * It then opens each page through PageDriver and measures it with expectNothingClipped. The active
 * language and default locale are shared process state, so both tests set Portuguese again at the
 * end, and the loop also restores the system locale.
 */
#include "kit/language/LanguageDispatcher.h"
#include "ledger/InterfaceLanguage.h"
#include "stats/ChartsMessages.h"
#include "stats/DetailMessages.h"
#include "stats/GeneralMessages.h"
#include "stats/PageDriver.h"
#include "stats/StatsTexts.h"
#include "stats/widgets/TfEstatisticaDetalhada.h"
#include "stats/widgets/TfEstatisticaGeral.h"
#include "stats/widgets/TfGraficos.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Every text a user reads on the page is whole: labels and buttons as wide as their text, group
// titles within their box, and the page within the main window's page area.
void expectNothingClipped(QWidget& page, const std::string& where)
{
    // 806 by 700 is the page area the screenshot test renders at; the minimum size hint is checked
    // because it is what the page needs, whatever size it was given.
    EXPECT_LE(page.minimumSizeHint().width(), 806) << where;
    EXPECT_LE(page.minimumSizeHint().height(), 700) << where;
    for (QLabel* label : page.findChildren<QLabel*>()) {
        // Wrapped labels may be narrower than their one-line hint, and hidden or empty ones show
        // nothing, so only the rest are measured.
        if (label->isVisibleTo(&page) && !label->wordWrap() && !label->text().isEmpty())
            EXPECT_GE(label->width(), label->sizeHint().width())
                << where << ": " << label->objectName().toStdString() << " \"" << label->text().toStdString()
                << '"';
    }
    for (QAbstractButton* button : page.findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(&page) && !button->text().isEmpty())
            EXPECT_GE(button->width(), button->sizeHint().width())
                << where << ": " << button->objectName().toStdString() << " \""
                << button->text().toStdString() << '"';
    }
    // A title is measured with the box's own font and passes when its advance plus 24 fits the
    // width; a 300-pixel title needs a box at least 324 wide.
    for (QGroupBox* box : page.findChildren<QGroupBox*>()) {
        if (box->isVisibleTo(&page) && !box->title().isEmpty())
            EXPECT_LE(box->fontMetrics().horizontalAdvance(box->title()) + 24, box->width())
                << where << ": " << box->objectName().toStdString() << " \"" << box->title().toStdString()
                << '"';
    }
}

} // namespace

// The designed English texts, the two blanks before "--" included.
TEST(StatsTranslations, MessageListsFollowTheActiveLanguage)
{
    kit::LanguageDispatcher languages;
    languages.setActiveLanguage(kit::Language::English);
    EXPECT_EQ(stats::GeneralMessages::list(),
              (QStringList{"Year", "Incoming", "Expenses", "Research Report", "Attention", "Select the year.",
                           "Type or select the text.", "with the text", "on the year",
                           "Unable to show report:", "the 2nd date  --", "is before 1st  --",
                           "is not a valid date."}));
    EXPECT_EQ(stats::ChartsMessages::list(), (QStringList{"Attention", "This date is not correct."}));
    EXPECT_EQ(stats::DetailMessages::list(), QStringList{"Year"});
    // The first argument fills the 2nd-date slot and the second fills the 1st-date slot, as the
    // expected text shows.
    EXPECT_EQ(stats::StatsTexts::datesOutOfOrder(QStringLiteral("01/01/2024"), QStringLiteral("02/01/2024")),
              QStringLiteral(
                  "Unable to show report:\n\nthe 2nd date  -- 01/01/2024\n\nis before 1st  -- 02/01/2024"));
    languages.setActiveLanguage(kit::Language::German);
    // In German the given date comes first, joined to the message by " : ".
    EXPECT_EQ(stats::StatsTexts::incorrectChartDate(QStringLiteral("x")),
              QStringLiteral("x : Dieses Datum ist nicht korrekt."));
    languages.setActiveLanguage(kit::Language::Portuguese);
    EXPECT_EQ(stats::GeneralMessages::text(stats::GeneralMessages::NotADate),
              QString::fromUtf8("não é uma data válida."));
}

// In every language the three pages fit the page area with nothing cut, the general page also
// after a search has put its long captions up.
TEST(StatsTranslations, PagesFitThePageAreaInEveryLanguage)
{
    for (kit::Language language : kit::AllLanguages) {
        const std::string code = InterfaceLanguage::code(language).toStdString();
        kit::LanguageDispatcher languages;
        languages.setActiveLanguage(language);
        // Each language gets its own regional format, so dates and amounts are as wide as that
        // user would see them.
        QLocale::setDefault(InterfaceLanguage::regionalFormat(language));
        {
            PageDriver<stats::TfEstatisticaGeral> p(language);
            // Two long descriptions with six-figure amounts, one as receita and one as despesa,
            // fill both result groups, so their widest labels are the ones measured.
            p.f.add("2024-03-05", 10, 45, "123456.78", "", QStringLiteral("Vencimento de março e abono"));
            p.f.add("2024-03-06", 6, 25, "", "98765.43", QStringLiteral("Vencimento errado, devolvido"));
            p.open();
            p.chooseYear(2024);
            auto* text = p.child<QComboBox>("JvComboBox");
            typeText(text->lineEdit(), QStringLiteral("Vencimento"));
            p.click("LMDsbContido");
            expectNothingClipped(*p.page, code + " general");
        }
        {
            PageDriver<stats::TfEstatisticaDetalhada> p(language);
            p.open();
            expectNothingClipped(*p.page, code + " detailed");
        }
        {
            PageDriver<stats::TfGraficos> p(language);
            p.open();
            expectNothingClipped(*p.page, code + " charts");
        }
        // Reset inside the loop so one language's format does not carry over into the next one's
        // pages.
        QLocale::setDefault(QLocale::system());
        languages.setActiveLanguage(kit::Language::Portuguese);
    }
}
