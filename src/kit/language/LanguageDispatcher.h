#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QTranslator;

namespace kit {

// The one active interface language of the program, numbered 1 to 6 (Portuguese, English,
// French, Spanish, German, Italian). Portuguese is the source language of every text, so it
// needs no translator; the others load every compiled table ":/i18n/<layer>_<code>.qm".
class LanguageDispatcher : public QObject
{
    Q_OBJECT
public:
    static constexpr int Portuguese = 1;
    static constexpr int English = 2;
    static constexpr int French = 3;
    static constexpr int Spanish = 4;
    static constexpr int German = 5;
    static constexpr int Italian = 6;

    explicit LanguageDispatcher(QObject* parent = nullptr);
    ~LanguageDispatcher() override;

    int activeLanguage() const { return m_active; }
    // Switches every window's texts (through QEvent::LanguageChange). A value outside 1 to 6
    // keeps the current language, so every window still finds its texts.
    void setActiveLanguage(int language);

    static bool isValid(int language) { return language >= Portuguese && language <= Italian; }
    static QString code(int language);   // "pt", "en", "fr", "es", "de", "it"
    static QString name(int language);   // "PORTUGUESE", "ENGLISH", ...

signals:
    void languageChanged(int language);

private:
    void removeTranslators();

    int m_active = Portuguese;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};

} // namespace kit
