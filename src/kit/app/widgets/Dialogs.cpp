/*
 * Routes every message box through show. show either hands the request to an installed responder
 * and returns its answer, or runs a modal QMessageBox. The other helpers only fill in a
 * DialogRequest. The responder is one function-local static shared by every call, and setResponder
 * and clearResponder replace it.
 */
#include "kit/app/widgets/Dialogs.h"

#include "kit/app/RefusalError.h"

#include <QCoreApplication>

namespace kit {
namespace {

Dialogs::Responder& responder()
{
    // Built on first use, and kept until the program ends.
    static Dialogs::Responder instance;
    return instance;
}

QMessageBox::Icon iconFor(DialogKind kind)
{
    switch (kind) {
    case DialogKind::Warning:
        return QMessageBox::Warning;
    case DialogKind::Information:
        return QMessageBox::Information;
    case DialogKind::Question:
        return QMessageBox::Question;
    case DialogKind::Error:
        return QMessageBox::Critical;
    case DialogKind::Plain:
        break;
    }
    // Plain, and any value the switch does not name, gets no icon.
    return QMessageBox::NoIcon;
}

} // namespace

QMessageBox::StandardButton Dialogs::show(QWidget* parent, const DialogRequest& request)
{
    // The responder's answer stands for the button pressed, and no box is made.
    if (responder())
        return responder()(request);
    QMessageBox box(iconFor(request.kind), request.caption, request.text, request.buttons, parent);
    // With NoButton, QMessageBox picks its own default.
    if (request.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(request.defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void Dialogs::warning(QWidget* parent, const QString& caption, const QString& text)
{
    show(parent, {DialogKind::Warning, caption, text, QMessageBox::Ok, QMessageBox::Ok});
}

void Dialogs::information(QWidget* parent, const QString& caption, const QString& text)
{
    show(parent, {DialogKind::Information, caption, text, QMessageBox::Ok, QMessageBox::Ok});
}

bool Dialogs::question(QWidget* parent, const QString& caption, const QString& text, bool yesIsDefault)
{
    const DialogRequest request{DialogKind::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                                yesIsDefault ? QMessageBox::Yes : QMessageBox::No};
    // Any answer but Yes, No included, gives false.
    return show(parent, request) == QMessageBox::Yes;
}

void Dialogs::plain(QWidget* parent, const QString& text)
{
    show(parent,
         {DialogKind::Plain, QCoreApplication::applicationName(), text, QMessageBox::Ok, QMessageBox::Ok});
}

void Dialogs::standardError(QWidget* parent, const QString& text)
{
    show(parent,
         {DialogKind::Error, QCoreApplication::applicationName(), text, QMessageBox::Ok, QMessageBox::Ok});
}

void Dialogs::showError(QWidget* parent, const std::exception& error)
{
    // A RefusalError keeps its own caption and shows as a warning. Any other error shows what()
    // under the application name; what() is decoded as UTF-8, the encoding toStdString gave
    // RefusalError's text.
    if (const auto* refusal = dynamic_cast<const RefusalError*>(&error))
        warning(parent, refusal->caption(), refusal->text());
    else
        standardError(parent, QString::fromUtf8(error.what()));
}

void Dialogs::setResponder(Responder r)
{
    responder() = std::move(r);
}
void Dialogs::clearResponder()
{
    responder() = nullptr;
}

} // namespace kit
