/*
 * Maps a page kind and language number to a resource under :/documents/ and reads it. An unknown
 * language number falls back to Portuguese.
 */
#include "info/InfoDocuments.h"

#include "kit/language/LanguageDispatcher.h"

#include <QFile>

namespace info {

QString InfoDocuments::resourceName(Kind kind, int languageIndex)
{
    const kit::Language language = kit::languageFromIndex(languageIndex).value_or(kit::Language::Portuguese);
    const QString prefix = kind == Kind::Introduction ? QStringLiteral("INFO_") : QStringLiteral("WARN_");
    return prefix + kit::LanguageDispatcher::name(language);
}

QString InfoDocuments::resourcePath(Kind kind, int languageIndex)
{
    return QStringLiteral(":/documents/") + resourceName(kind, languageIndex) + QStringLiteral(".html");
}

QString InfoDocuments::load(Kind kind, int languageIndex)
{
    QFile document(resourcePath(kind, languageIndex));
    // A missing resource gives an empty string, so callers can't tell it apart from an empty
    // document.
    if (!document.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(document.readAll());
}

} // namespace info
