#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace kit {

struct InputRequest
{
    QString caption;
    QString prompt;
    QString text; // what the box shows typed when it opens
};

// The program's one-line input box, answerable by tests as message boxes are: with a
// responder installed, no window is shown.
class InputBox
{
public:
    // The typed text, or nothing when the user cancelled.
    using Responder = std::function<std::optional<QString>(const InputRequest&)>;

    static std::optional<QString> ask(QWidget* parent, const InputRequest& request);

    static void setResponder(Responder responder);
    static void clearResponder();
};

} // namespace kit
