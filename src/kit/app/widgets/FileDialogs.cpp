/*
 * Save and open dialogs share run; the two entry points copy the request and set its kind. run
 * hands the request to an installed responder if there is one. Otherwise it runs a modal
 * QFileDialog and returns the first selected path, or an empty string when nothing is chosen. The
 * responder is a function-local static, replaced by setResponder and clearResponder.
 */
#include "kit/app/widgets/FileDialogs.h"

#include <QDir>
#include <QFileDialog>

namespace kit {
namespace {

FileDialogs::Responder& responder()
{
    static FileDialogs::Responder instance;
    return instance;
}

} // namespace

QString FileDialogs::getSaveFileName(QWidget* parent, const FileDialogRequest& request)
{
    // A copy, so the caller's request is left as it was; the kind the caller gave is overridden.
    FileDialogRequest save = request;
    save.kind = FileDialogRequest::Kind::Save;
    return run(parent, save);
}

QString FileDialogs::getOpenFileName(QWidget* parent, const FileDialogRequest& request)
{
    FileDialogRequest open = request;
    open.kind = FileDialogRequest::Kind::Open;
    return run(parent, open);
}

QString FileDialogs::run(QWidget* parent, const FileDialogRequest& request)
{
    if (responder())
        return responder()(request);
    QFileDialog box(parent, request.caption, request.directory);
    box.setNameFilters(request.filters);
    box.setOption(QFileDialog::ReadOnly, false);
    box.setOption(QFileDialog::HideNameFilterDetails, false);
    if (request.kind == FileDialogRequest::Kind::Save) {
        box.setAcceptMode(QFileDialog::AcceptSave);
        box.setFileMode(QFileDialog::AnyFile);
        // The dialog asks no question when the chosen file exists.
        box.setOption(QFileDialog::DontConfirmOverwrite, true);
        // The proposed name is joined to the directory: "/home/x" and "report.csv" give
        // "/home/x/report.csv".
        if (!request.proposedName.isEmpty())
            box.selectFile(QDir(request.directory).filePath(request.proposedName));
    } else {
        box.setAcceptMode(QFileDialog::AcceptOpen);
        // Only one file that already exists can be chosen.
        box.setFileMode(QFileDialog::ExistingFile);
    }
    box.setSizeGripEnabled(true);
    // A cancel or an empty selection returns an empty string, which callers can test with isEmpty.
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
        return {};
    return box.selectedFiles().constFirst();
}

void FileDialogs::setResponder(Responder r)
{
    responder() = std::move(r);
}

void FileDialogs::clearResponder()
{
    responder() = nullptr;
}

} // namespace kit
