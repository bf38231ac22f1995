/*
 * Installs a static dialog responder that records each request and answers it for the recorder's
 * lifetime.
 */
#include "DialogRecorder.h"

DialogRecorder::DialogRecorder()
{
    kit::Dialogs::setResponder([this](const kit::DialogRequest& request) {
        m_requests.push_back(request);
        if (request.kind != kit::DialogKind::Question)
            return QMessageBox::Ok;
        if (m_answers.empty())
            return QMessageBox::No;
        const auto answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    });
}

// Clearing the responder stops later boxes from calling into a destroyed recorder through the
// captured this.
DialogRecorder::~DialogRecorder() { kit::Dialogs::clearResponder(); }
