#pragma once

#include "kit/language/Language.h"

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class QTranslator;

namespace kit {

// The one active interface language of the program. Portuguese is the source language of every
// text, so it needs no translator; the others load every compiled table
// ":/i18n/<layer>_<code>.qm".
class LanguageDispatcher : public QObject
{
    Q_OBJECT
public:
    explicit LanguageDispatcher(QObject* parent = nullptr);
    ~LanguageDispatcher() override;

    Language activeLanguage() const { return m_active; }
    int activeIndex() const { return languageIndex(m_active); }
    // Switches every window's texts (through QEvent::LanguageChange).
    void setActiveLanguage(Language language);
    // The stored number of a language; a number outside 1 to 6 keeps the current language, so
    // every window still finds its texts.
    void setActiveIndex(int index);

    static QString code(Language language); // "pt", "en", "fr", "es", "de", "it"
    static QString name(Language language); // "PORTUGUESE", "ENGLISH", ...

signals:
    void languageChanged(kit::Language language);

private:
    void removeTranslators();

    Language m_active = Language::Portuguese;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};

} // namespace kit
