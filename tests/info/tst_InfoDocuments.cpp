#include "info/InfoDocuments.h"
#include "kit/language/Language.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

using info::InfoDocuments;
using Kind = InfoDocuments::Kind;

namespace {

// The plain text of a document's paragraphs, as the page shows them.
QStringList paragraphs(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    QStringList out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!block.text().trimmed().isEmpty())
            out << block.text();
    }
    return out;
}

} // namespace

// Each language has its own document of each kind; a number outside 1 to 6 gets the Portuguese
// one rather than nothing.
TEST(InfoDocuments, TheDocumentIsChosenByTheActiveLanguage)
{
    const struct
    {
        int language;
        const char* introduction;
        const char* notice;
    } cases[] = {
        {1, "INFO_PORTUGUESE", "WARN_PORTUGUESE"}, {2, "INFO_ENGLISH", "WARN_ENGLISH"},
        {3, "INFO_FRENCH", "WARN_FRENCH"},         {4, "INFO_SPANISH", "WARN_SPANISH"},
        {5, "INFO_GERMAN", "WARN_GERMAN"},         {6, "INFO_ITALIAN", "WARN_ITALIAN"},
        {0, "INFO_PORTUGUESE", "WARN_PORTUGUESE"}, {7, "INFO_PORTUGUESE", "WARN_PORTUGUESE"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InfoDocuments::resourceName(Kind::Introduction, c.language).toStdString(), c.introduction);
        EXPECT_EQ(InfoDocuments::resourceName(Kind::Notice, c.language).toStdString(), c.notice);
    }
    EXPECT_EQ(InfoDocuments::resourcePath(Kind::Introduction, 6).toStdString(),
              ":/documents/INFO_ITALIAN.html");
}

// Every document is among the resources, in its own language, with its paragraphs: eight in the
// introduction ("However:" standing alone as the seventh), two in the terms of use.
TEST(InfoDocuments, EveryLanguageHasBothDocumentsWhole)
{
    const struct
    {
        kit::Language language;
        const char* firstWords;
        const char* however;
        const char* noticeWord;
    } cases[] = {
        {kit::Language::Portuguese, "Faça a gestão", "No entanto:", "garantia"},
        {kit::Language::English, "Manage your", "However:", "warranty"},
        {kit::Language::French, "Gérez votre", "Toutefois\u00a0:", "garantie"},
        {kit::Language::Spanish, "Gestione su", "Sin embargo:", "garantía"},
        {kit::Language::German, "Verwalten Sie", "Jedoch:", "Gewährleistung"},
        {kit::Language::Italian, "Gestire il", "Tuttavia:", "garanzie"},
    };
    for (const auto& c : cases) {
        const int index = kit::languageIndex(c.language);
        const QStringList introduction = paragraphs(InfoDocuments::load(Kind::Introduction, index));
        ASSERT_EQ(introduction.size(), 8) << index;
        EXPECT_TRUE(introduction[0].startsWith(QString::fromUtf8(c.firstWords)))
            << introduction[0].toStdString();
        EXPECT_EQ(introduction[6].toStdString(), c.however);
        EXPECT_TRUE(introduction[5].contains(u'>')) << "the sign that expands a category";
        const QStringList notice = paragraphs(InfoDocuments::load(Kind::Notice, index));
        ASSERT_EQ(notice.size(), 2) << index;
        EXPECT_TRUE(notice[0].contains(QString::fromUtf8(c.noticeWord))) << notice[0].toStdString();
    }
}

// The texts look as the pages have always shown them: bold dark golden brown for the
// introduction, red for the terms of use, every paragraph justified.
TEST(InfoDocuments, DocumentsCarryTheirColourAndJustification)
{
    for (const auto& [kind, colour] :
         {std::pair{Kind::Introduction, QColor(128, 96, 0)}, std::pair{Kind::Notice, QColor(255, 0, 0)}}) {
        QTextDocument document;
        document.setHtml(InfoDocuments::load(kind, 1));
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            if (block.text().isEmpty())
                continue;
            EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
            const QTextCharFormat format = block.begin().fragment().charFormat();
            EXPECT_EQ(format.foreground().color(), colour) << block.text().toStdString();
            EXPECT_GE(format.fontWeight(), QFont::Bold) << block.text().toStdString();
        }
    }
}
