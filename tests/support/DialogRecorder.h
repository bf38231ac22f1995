#pragma once

#include "kit/app/widgets/Dialogs.h"

#include <deque>
#include <vector>

// Answers every message box a test causes and keeps what was asked. Questions take the
// queued answers in order (No when the queue is empty); other boxes answer OK.
class DialogRecorder
{
public:
    DialogRecorder();
    ~DialogRecorder();
    DialogRecorder(const DialogRecorder&) = delete;
    DialogRecorder& operator=(const DialogRecorder&) = delete;

    void answer(QMessageBox::StandardButton button) { m_answers.push_back(button); }
    const std::vector<kit::DialogRequest>& requests() const { return m_requests; }
    int count() const { return static_cast<int>(m_requests.size()); }
    void clear() { m_requests.clear(); }

private:
    std::vector<kit::DialogRequest> m_requests;
    std::deque<QMessageBox::StandardButton> m_answers;
};
