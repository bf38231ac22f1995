/*
 * Records each file dialog request and answers with the next queued file name, or an empty string
 * once the queue is empty.
 */
#include "FileDialogRecorder.h"

FileDialogRecorder::FileDialogRecorder()
{
    kit::FileDialogs::setResponder([this](const kit::FileDialogRequest& request) {
        m_requests.push_back(request);
        if (m_answers.empty())
            return QString();
        const QString file = m_answers.front();
        m_answers.pop_front();
        return file;
    });
}

FileDialogRecorder::~FileDialogRecorder()
{
    // Removing the responder keeps the captured this from outliving the recorder.
    kit::FileDialogs::clearResponder();
}
