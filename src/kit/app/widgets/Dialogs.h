#pragma once

#include <QMessageBox>
#include <QString>
#include <exception>
#include <functional>

class QWidget;

namespace kit {

enum class DialogKind { Warning, Information, Question, Error, Plain };

struct DialogRequest
{
    DialogKind kind = DialogKind::Plain;
    QString caption;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Every message box of the program goes through here, so that tests can answer them
// without a modal loop: with a responder installed, no window is shown at all.
class Dialogs
{
public:
    using Responder = std::function<QMessageBox::StandardButton(const DialogRequest&)>;

    static QMessageBox::StandardButton show(QWidget* parent, const DialogRequest& request);

    static void warning(QWidget* parent, const QString& caption, const QString& text);
    static void information(QWidget* parent, const QString& caption, const QString& text);
    // Yes/No question; true for Yes. `yesIsDefault` picks the default button.
    static bool question(QWidget* parent, const QString& caption, const QString& text,
                         bool yesIsDefault = false);
    // A plain box with the application's title and an OK button. The title is the application
    // name: a display name would be appended to every window title on X11 and Wayland.
    static void plain(QWidget* parent, const QString& text);
    // The box for an error no handler of the program caught: application title, error icon.
    static void standardError(QWidget* parent, const QString& text);
    // An error that stopped the user's action: a guard's refusal as its own warning, anything
    // else in the standard error box.
    static void showError(QWidget* parent, const std::exception& error);

    static void setResponder(Responder responder);
    static void clearResponder();
};

} // namespace kit
