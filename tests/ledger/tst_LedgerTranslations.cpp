/*
 * Checks the ledger's translations in two ways. The .ts files are read with QXmlStreamReader to
 * collect every source text and count translations that are empty or flagged by a type attribute.
 * Then the LanguageDispatcher switches languages to compare runtime texts, including the delete
 * question and the start-record refusal, against the data module's own TDtMod translations. Each
 * test sets Portuguese back at its end so later tests start from the source language.
 */
#include "kit/language/LanguageDispatcher.h"
#include "ledger/LedgerMessages.h"
#include "ledger/LedgerTexts.h"

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <set>

namespace {

// Source texts go into a set, so each message can be looked up by its Portuguese source.
struct TsContents
{
    std::set<QString> sources;
    int emptyOrUnfinished = 0;
};

TsContents readTs(const QString& path)
{
    QFile file(path);
    TsContents contents;
    // An unreadable file yields empty contents, so the test then fails on the missing sources.
    if (!file.open(QIODevice::ReadOnly))
        return contents;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            contents.sources.insert(xml.readElementText());
        } else if (xml.name() == QLatin1String("translation")) {
            // Qt Linguist marks unfinished, obsolete and vanished entries with a type attribute.
            // Any of them counts here.
            const bool unfinished = xml.attributes().hasAttribute(QLatin1String("type"));
            if (unfinished || xml.readElementText().trimmed().isEmpty())
                ++contents.emptyOrUnfinished;
        }
    }
    return contents;
}

} // namespace

TEST(LedgerTranslations, EveryLanguageHasEveryMessageTranslated)
{
    // Portuguese is the source language, so only the other five have files.
    for (const char* code : {"en", "fr", "es", "de", "it"}) {
        const TsContents ts =
            readTs(QStringLiteral(CORVANTA_SOURCE_DIR "/resources/translations/ledger_%1.ts")
                       .arg(QLatin1String(code)));
        EXPECT_EQ(ts.emptyOrUnfinished, 0) << code;
        // Every message must appear as a source, otherwise that message would fall back to
        // Portuguese.
        for (int i = 0; i < ledger::LedgerMessages::Count; ++i)
            EXPECT_TRUE(ts.sources.count(QString::fromUtf8(ledger::LedgerMessages::source(i))))
                << code << " #" << i;
    }
}

TEST(LedgerTranslations, MessagesFollowTheActiveLanguage)
{
    kit::LanguageDispatcher languages;
    languages.setActiveLanguage(kit::Language::English);
    EXPECT_EQ(ledger::LedgerMessages::text(ledger::LedgerMessages::ErrorOccurred),
              QStringLiteral("An error occured  ="));
    EXPECT_EQ(ledger::LedgerMessages::text(ledger::LedgerMessages::Time), QStringLiteral("Time"));
    // The English table has no text of its own for the update alert's hint.
    EXPECT_EQ(QCoreApplication::translate(ledger::LedgerMessages::Context, "|alerta para a actualização"),
              QString::fromUtf8("|alerta para a actualização"));
    languages.setActiveLanguage(kit::Language::German);
    EXPECT_EQ(ledger::LedgerMessages::text(ledger::LedgerMessages::Processing),
              QStringLiteral("Verarbeitung,"));
    languages.setActiveLanguage(kit::Language::Portuguese);
    EXPECT_EQ(ledger::LedgerMessages::text(ledger::LedgerMessages::Time), QStringLiteral("Tempo"));
}

// The delete question names the movement, as the user reads it in each language.
TEST(LedgerTranslations, DeleteQuestionNamesTheMovement)
{
    kit::LanguageDispatcher languages;
    const std::pair<kit::Language, const char*> firstLines[] = {
        {kit::Language::Portuguese, "Eliminar a referência \"Luz\""},
        {kit::Language::English, "Delete the reference \"Luz\""},
        {kit::Language::French, "Supprimer le mouvement \"Luz\""},
        {kit::Language::Spanish, "¿Eliminar el movimiento \"Luz\""},
        {kit::Language::German, "Buchung löschen \"Luz\""},
        {kit::Language::Italian, "Eliminare il movimento \"Luz\""},
    };
    for (const auto& [language, firstLine] : firstLines) {
        languages.setActiveLanguage(language);
        const QString question =
            ledger::LedgerTexts::deleteQuestion(QStringLiteral("Luz"), kit::Currency(), QLocale::c());
        // Only the part before the first line break is compared, since the amount that follows
        // depends on formatting. Every language must end with a question mark.
        EXPECT_EQ(question.section(u'\n', 0, 0), QString::fromUtf8(firstLine)) << kit::languageIndex(language);
        EXPECT_TRUE(question.endsWith(u'?')) << kit::languageIndex(language);
    }
    languages.setActiveLanguage(kit::Language::Portuguese);
}

// The page refuses to delete the start record with the words the data module's guard uses to
// refuse an edit of it.
TEST(LedgerTranslations, StartRecordRefusalReadsAsTheStoreGuard)
{
    kit::LanguageDispatcher languages;
    // The page's refusal must equal the TDtMod guard's two sentences, translated in the same
    // context and joined by a blank line, in every language.
    for (kit::Language language : kit::AllLanguages) {
        languages.setActiveLanguage(language);
        const QString guard = QCoreApplication::translate("TDtMod", "Este é o registo de início da conta.") +
                              QStringLiteral("\n\n") +
                              QCoreApplication::translate("TDtMod", "Não pode ser eliminado nem alterado!");
        EXPECT_EQ(ledger::LedgerTexts::startRecordRefusal(), guard) << kit::languageIndex(language);
    }
    languages.setActiveLanguage(kit::Language::Portuguese);
}
