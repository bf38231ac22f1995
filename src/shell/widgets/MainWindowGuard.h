#pragma once

#include <QObject>

namespace shell {

class ProgramWindows;

// Watches the main window for the start-up: its first showing opens the introduction page,
// a close request asks before unsaved changes are dropped, and a close that goes through ends
// the event loop. A termination by signal closes without asking: nobody may be there to answer.
class MainWindowGuard : public QObject
{
    Q_OBJECT
public:
    explicit MainWindowGuard(ProgramWindows& windows, QObject* parent = nullptr);

    void terminate();
    bool terminating() const { return m_terminating; }

    // True when closing may go on (FormCloseQuery).
    bool closeQuery();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void quitWhenClosed();

    ProgramWindows& m_windows;
    bool m_shown = false;
    bool m_terminating = false;
};

} // namespace shell
