#pragma once

#include "kit/app/widgets/FileDialogs.h"

#include <deque>
#include <vector>

// Answers every save and open box a test causes with the queued file names, in order (a
// cancelled box when the queue is empty), and keeps what was asked.
class FileDialogRecorder
{
public:
    FileDialogRecorder();
    ~FileDialogRecorder();
    FileDialogRecorder(const FileDialogRecorder&) = delete;
    FileDialogRecorder& operator=(const FileDialogRecorder&) = delete;

    void answer(const QString& file) { m_answers.push_back(file); }
    const std::vector<kit::FileDialogRequest>& requests() const { return m_requests; }
    int count() const { return static_cast<int>(m_requests.size()); }

private:
    std::vector<kit::FileDialogRequest> m_requests;
    std::deque<QString> m_answers;
};
