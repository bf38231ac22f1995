#pragma once

#include "kit/report/ReportPacing.h"

#include <QDialog>

class QLabel;
class QProgressBar;

namespace kit {

// A small window that shows how far a long report walk has got while it runs on the interface
// thread, and stops it on Esc. It blocks the rest of the program's windows while it is shown.
class ReportProgressWindow : public QDialog
{
    Q_OBJECT
public:
    ReportProgressWindow(QWidget* parent, const QString& caption, const QString& text);

    // Pacing that serves this window's events, moves its bar and stops on Esc.
    ReportPacing pacing();
    bool stopRequested() const { return m_stop; }
    void requestStop() { m_stop = true; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_text = nullptr;
    QProgressBar* m_bar = nullptr;
    bool m_stop = false;
};

} // namespace kit
