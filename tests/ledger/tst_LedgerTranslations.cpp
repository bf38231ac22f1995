#include "kit/language/LanguageDispatcher.h"
#include "ledger/LedgerMessages.h"

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <set>

namespace {

struct TsContents
{
    std::set<QString> sources;
    int emptyOrUnfinished = 0;
};

TsContents readTs(const QString& path)
{
    QFile file(path);
    TsContents contents;
    if (!file.open(QIODevice::ReadOnly))
        return contents;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            contents.sources.insert(xml.readElementText());
        } else if (xml.name() == QLatin1String("translation")) {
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
    for (const char* code : {"en", "fr", "es", "de", "it"}) {
        const TsContents ts =
            readTs(QStringLiteral(CORVANTA_SOURCE_DIR "/resources/translations/ledger_%1.ts")
                       .arg(QLatin1String(code)));
        EXPECT_EQ(ts.emptyOrUnfinished, 0) << code;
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
