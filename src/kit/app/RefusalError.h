#pragma once

#include <QString>
#include <stdexcept>

namespace kit {

// A guard refused what the user asked (the account's start record cannot change, say). The
// operation stops where it is; whoever catches the error at the edge of the user's action shows
// it once, as a warning with this caption and text. what() is the text, so that an operation
// that reports errors in its own words still names the reason in the user's language.
class RefusalError : public std::runtime_error
{
public:
    RefusalError(const QString& caption, const QString& text)
        : std::runtime_error(text.toStdString()), m_caption(caption), m_text(text)
    {
    }

    QString caption() const { return m_caption; }
    QString text() const { return m_text; }

private:
    QString m_caption;
    QString m_text;
};

} // namespace kit
