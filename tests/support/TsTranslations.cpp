/*
 * Reads one context of a .ts file from the source tree with a streaming XML reader, keeping each
 * source text with its translation.
 */
#include "support/TsTranslations.h"

#include <QFile>
#include <QXmlStreamReader>

QHash<QString, QString> TsTranslations::read(const QString& file, const QString& context)
{
    QFile ts(QStringLiteral(CORVANTA_SOURCE_DIR "/resources/translations/%1.ts").arg(file));
    QHash<QString, QString> translations;
    if (!ts.open(QIODevice::ReadOnly))
        return translations;
    QXmlStreamReader xml(&ts);
    QString current;
    QString source;
    // Elements are taken in document order, so each translation pairs with the last context name
    // and source seen before it; when a source repeats, its first translation is kept.
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            current = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && current == context &&
                 !translations.contains(source))
            translations.insert(source, xml.readElementText());
    }
    return translations;
}
