#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

struct TsEntry
{
    QString file;
    QString context;
    QString source;
    QString comment;
    QString translation;
};

struct TsContent
{
    QSet<QString> sources; // "context|source|comment"
    QStringList problems;  // unfinished or empty entries
    QList<TsEntry> entries;
};

TsContent readTs(const QString& path)
{
    TsContent content;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        content.problems << QStringLiteral("cannot open");
        return content;
    }
    QXmlStreamReader xml(&file);
    QString context, source, comment;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            comment.clear();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("comment"))
            comment = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            const QString key = context + '|' + source + '|' + comment;
            const bool unfinished =
                xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (unfinished || text.trimmed().isEmpty())
                content.problems << key;
            content.sources << key;
            content.entries << TsEntry{QFileInfo(path).fileName(), context, source, comment, text};
        }
    }
    if (xml.hasError())
        content.problems << xml.errorString();
    return content;
}

QDir translationsDir()
{
    return QDir(QStringLiteral(CORVANTA_SOURCE_DIR "/resources/translations"));
}

// Every entry of every layer's table in one language ("fr" and so on).
QList<TsEntry> entriesOf(const QString& language)
{
    QList<TsEntry> entries;
    const QDir dir = translationsDir();
    for (const QString& file : dir.entryList({QStringLiteral("*_") + language + QStringLiteral(".ts")}))
        entries << readTs(dir.filePath(file)).entries;
    return entries;
}

QString where(const TsEntry& entry)
{
    return entry.file + QStringLiteral(" ") + entry.context + QStringLiteral(" \"") + entry.source +
           QStringLiteral("\": \"") + entry.translation + u'"';
}

// The languages whose every text is ours to word; the English texts are fixed as designed.
const QStringList OwnLanguages = {"fr", "es", "de", "it"};

} // namespace

// Every layer's tables in all five languages: nothing unfinished or empty, and every
// language translates the same texts.
TEST(TranslationFiles, EveryEntryIsFinishedInEveryLanguage)
{
    const QDir dir = translationsDir();
    const QStringList languages = {"en", "fr", "es", "de", "it"};
    QSet<QString> layers;
    for (const QString& file : dir.entryList({QStringLiteral("*.ts")}))
        layers << file.section('_', 0, 0);
    ASSERT_TRUE(layers.contains(QStringLiteral("ui")));
    for (const QString& layer : layers) {
        QSet<QString> reference;
        for (const QString& language : languages) {
            const QString path = dir.filePath(layer + '_' + language + QStringLiteral(".ts"));
            ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
            const TsContent content = readTs(path);
            EXPECT_TRUE(content.problems.isEmpty())
                << path.toStdString() << ": " << content.problems.join(QStringLiteral("; ")).toStdString();
            EXPECT_FALSE(content.sources.isEmpty()) << path.toStdString();
            if (reference.isEmpty())
                reference = content.sources;
            EXPECT_EQ(content.sources, reference) << path.toStdString();
        }
    }
}

// One Portuguese text means one thing: every window that shows it shows the same translation
// (the data module's start-record guard and the movements page's refusal say the same words).
TEST(TranslationFiles, ATextReadsTheSameInEveryWindow)
{
    for (const QString& language : QStringList{"en", "fr", "es", "de", "it"}) {
        QHash<QString, TsEntry> first;
        for (const TsEntry& entry : entriesOf(language)) {
            const QString key = entry.source + u'|' + entry.comment;
            const auto found = first.constFind(key);
            if (found == first.constEnd()) {
                first.insert(key, entry);
                continue;
            }
            EXPECT_EQ(entry.translation.toStdString(), found->translation.toStdString())
                << language.toStdString() << ": " << where(entry).toStdString() << " against "
                << where(*found).toStdString();
        }
    }
}

// A text that names another text in quotes, such as the notice naming the "Ver todos" button,
// names it as that text is translated.
TEST(TranslationFiles, QuotedNamesMatchTheirOwnTranslation)
{
    static const QRegularExpression quoted(QStringLiteral("[\"']([^\"']+)[\"']"));
    for (const QString& language : OwnLanguages) {
        const QList<TsEntry> entries = entriesOf(language);
        QHash<QString, QString> translationOf;
        for (const TsEntry& entry : entries)
            translationOf.insert(entry.source, entry.translation);
        int checked = 0;
        for (const TsEntry& entry : entries) {
            for (const QRegularExpressionMatch& match : quoted.globalMatch(entry.source)) {
                const QString named = translationOf.value(match.captured(1));
                if (named.isEmpty())
                    continue;
                ++checked;
                EXPECT_TRUE(entry.translation.contains(named))
                    << language.toStdString() << ": " << where(entry).toStdString() << " should name \""
                    << named.toStdString() << '"';
            }
        }
        EXPECT_GT(checked, 0) << language.toStdString();
    }
}

// French sets a non-breaking space before : ; ? ! and inside « », so that no line of a wrapped
// message begins with the sign; always the same one (U+00A0), so the texts look alike.
TEST(TranslationFiles, FrenchSpacesBeforeDoubleSignsAreNonBreaking)
{
    const QChar nonBreaking(0x00A0);
    for (const TsEntry& entry : entriesOf(QStringLiteral("fr"))) {
        const QString& text = entry.translation;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            const bool before = QStringLiteral(":;?!»").contains(c);
            const bool after = c == u'«';
            const bool spaced = before ? i > 0 && text.at(i - 1) == nonBreaking
                                       : !after || (i + 1 < text.size() && text.at(i + 1) == nonBreaking);
            EXPECT_TRUE(spaced) << where(entry).toStdString() << " at " << i;
        }
    }
}

// Spanish opens a question with "¿" and an exclamation with "¡".
TEST(TranslationFiles, SpanishQuestionsAndExclamationsOpenWithTheirSign)
{
    for (const TsEntry& entry : entriesOf(QStringLiteral("es"))) {
        const QString& text = entry.translation;
        for (const auto& [close, open] : {std::pair{u'?', u'¿'}, std::pair{u'!', u'¡'}}) {
            const qsizetype at = text.indexOf(close);
            if (at >= 0) {
                EXPECT_TRUE(text.left(at).contains(open)) << where(entry).toStdString();
            }
        }
    }
}

// Words each language must not use: one thing has one word in a language, the account is no
// wallet, the Italian texts address the user impersonally, and Portuguese tax names are named by
// the local equivalent.
TEST(TranslationFiles, EachLanguageKeepsToItsWords)
{
    const struct
    {
        const char* languages;
        const char* pattern;
        const char* why;
    } avoided[] = {
        {"de", "Bewegung", "a movement is a Buchung"},
        {"de", "Datens(atz|ätze)", "a movement is a Buchung"},
        {"de", "Eintr(ag|äge)", "a movement is a Buchung"},
        {"de", "Brieftasche", "the account is a Konto"},
        {"fr", "\\benregistrements?\\b", "a movement is a mouvement"},
        {"fr", "référence", "a movement is a mouvement"},
        {"fr", "portefeuille", "the account is a compte"},
        {"es", "\\bregistros?\\b", "a movement is a movimiento"},
        {"es", "referencia", "a movement is a movimiento"},
        {"es", "cartera", "the account is a cuenta"},
        {"it", "registrazion", "a movement is a movimento"},
        {"it", "portafoglio", "the account is a conto"},
        {"it", "\\b(clicchi|digiti|inserisca|modifichi|vuole|Lei|suo|sua|suoi|sue)\\b",
         "the user is addressed impersonally"},
        {"fr es de it", "\\b(IRS|IUC)\\b", "a Portuguese tax"},
    };
    for (const auto& a : avoided) {
        const QRegularExpression pattern(QString::fromUtf8(a.pattern),
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::UseUnicodePropertiesOption);
        for (const QString& language : QString::fromLatin1(a.languages).split(u' '))
            for (const TsEntry& entry : entriesOf(language))
                EXPECT_FALSE(pattern.match(entry.translation).hasMatch())
                    << a.why << ": " << where(entry).toStdString();
    }
}

// The new-movement dialog's "Sair" closes the dialog; it must not read like the navigation item
// that ends the program.
TEST(TranslationFiles, TheDialogsCloseButtonDoesNotReadAsEndingTheProgram)
{
    for (const QString& language : OwnLanguages) {
        QString dialogClose, programExit;
        for (const TsEntry& entry : entriesOf(language)) {
            if (entry.context == QLatin1String("ledger::TfInsert") && entry.source == QLatin1String("Sair"))
                dialogClose = entry.translation;
            if (entry.context == QLatin1String("ui::TfMainMenu") && entry.source == QLatin1String("Fechar") &&
                entry.comment == QLatin1String("navigation item"))
                programExit = entry.translation;
        }
        ASSERT_FALSE(dialogClose.isEmpty()) << language.toStdString();
        ASSERT_FALSE(programExit.isEmpty()) << language.toStdString();
        EXPECT_NE(dialogClose.toStdString(), programExit.toStdString()) << language.toStdString();
    }
}
