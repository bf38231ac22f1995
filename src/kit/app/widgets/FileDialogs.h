#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace kit {

struct FileDialogRequest
{
    enum class Kind { Save, Open };
    Kind kind = Kind::Save;
    QString caption;
    QString directory;
    QString proposedName; // the file name offered in a save box
    QStringList filters;  // "Description (*.ext)" each
};

// Every save and open box of the program goes through here, so that tests can give the name
// the box would return without a modal loop: with a responder installed, no window is shown.
// A save box never asks about overwriting: the caller adds the extension first and asks about
// the final name itself.
class FileDialogs
{
public:
    // The chosen file, or an empty text when the user cancelled.
    using Responder = std::function<QString(const FileDialogRequest&)>;

    static QString getSaveFileName(QWidget* parent, const FileDialogRequest& request);
    static QString getOpenFileName(QWidget* parent, const FileDialogRequest& request);

    static void setResponder(Responder responder);
    static void clearResponder();

private:
    static QString run(QWidget* parent, const FileDialogRequest& request);
};

} // namespace kit
