#include <QDir>
#include <QFile>
#include <QSet>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

struct TsContent
{
    QSet<QString> sources; // "context|source|comment"
    QStringList problems;  // unfinished or empty entries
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
        }
    }
    if (xml.hasError())
        content.problems << xml.errorString();
    return content;
}

} // namespace

// Every layer's tables in all five languages: nothing unfinished or empty, and every
// language translates the same texts.
TEST(TranslationFiles, EveryEntryIsFinishedInEveryLanguage)
{
    const QDir dir(QStringLiteral(CORVANTA_SOURCE_DIR "/resources/translations"));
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
