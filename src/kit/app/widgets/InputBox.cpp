/*
 * Asks the user for one line of text, or, once a test has installed a responder, hands the request
 * to it and shows no window; the responder sits in one function-local static that all three
 * methods share.
 */
#include "kit/app/widgets/InputBox.h"

#include <QInputDialog>

namespace kit {
namespace {

InputBox::Responder& responder()
{
    static InputBox::Responder instance;
    return instance;
}

} // namespace

std::optional<QString> InputBox::ask(QWidget* parent, const InputRequest& request)
{
    if (responder())
        return responder()(request);
    bool accepted = false;
    const QString text = QInputDialog::getText(parent, request.caption, request.prompt, QLineEdit::Normal,
                                               request.text, &accepted);
    // A cancelled box gives nothing, while an accepted empty entry gives an empty text.
    if (!accepted)
        return std::nullopt;
    return text;
}

void InputBox::setResponder(Responder r)
{
    responder() = std::move(r);
}

void InputBox::clearResponder()
{
    responder() = nullptr;
}

} // namespace kit
