#pragma once

#include <QObject>

class QWidget;

namespace shell {

// Ends the event loop once the main window has closed. Whether it may close is the window's
// own question; a termination by signal ends the loop without asking, since nobody may be
// there to answer.
class MainWindowGuard : public QObject
{
    Q_OBJECT
public:
    explicit MainWindowGuard(QWidget* mainWindow, QObject* parent = nullptr);

    void terminate();
    bool terminating() const { return m_terminating; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_mainWindow;
    bool m_terminating = false;
};

} // namespace shell
