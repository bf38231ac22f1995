/*
 * Keeps the active interface language and the Qt translators installed for it. Switching removes
 * the owned translators, then loads and installs every resource under :/i18n whose name ends in
 * _<code>.qm, keeping each one in m_translators. Portuguese installs none. languageChanged is
 * emitted only after the new translators are in place, and the destructor removes them.
 */
#include "kit/language/LanguageDispatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace kit {

LanguageDispatcher::LanguageDispatcher(QObject* parent) : QObject(parent)
{
}

LanguageDispatcher::~LanguageDispatcher()
{
    removeTranslators();
}

QString LanguageDispatcher::code(Language language)
{
    static const char* const codes[] = {"pt", "en", "fr", "es", "de", "it"};
    // Both tables follow the enum's order, whose values start at 1, so the number minus one is the
    // slot.
    return QString::fromLatin1(codes[languageIndex(language) - 1]);
}

QString LanguageDispatcher::name(Language language)
{
    static const char* const names[] = {"PORTUGUESE", "ENGLISH", "FRENCH", "SPANISH", "GERMAN", "ITALIAN"};
    return QString::fromLatin1(names[languageIndex(language) - 1]);
}

void LanguageDispatcher::setActiveIndex(int index)
{
    // Numbers outside 1 to 6 are ignored, and the active language stays as it is.
    if (const std::optional<Language> language = languageFromIndex(index))
        setActiveLanguage(*language);
}

void LanguageDispatcher::setActiveLanguage(Language language)
{
    // Choosing the language already active does nothing and emits no signal.
    if (language == m_active)
        return;
    removeTranslators();
    if (language != Language::Portuguese) {
        const QString suffix = QStringLiteral("_%1.qm").arg(code(language));
        // For German, the suffix "_de.qm" matches every file ending that way, such as one file per
        // module.
        const QStringList files = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("*") + suffix});
        for (const QString& file : files) {
            auto translator = std::make_unique<QTranslator>();
            // A file that fails to load is skipped and its translator is dropped.
            if (translator->load(QStringLiteral(":/i18n/") + file)) {
                QCoreApplication::installTranslator(translator.get());
                m_translators.push_back(std::move(translator));
            }
        }
    }
    m_active = language;
    emit languageChanged(language);
}

void LanguageDispatcher::removeTranslators()
{
    for (auto& translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
    m_translators.clear();
}

} // namespace kit
