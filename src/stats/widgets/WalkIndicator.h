#pragma once

#include "kit/app/widgets/WaitCursor.h"
#include "kit/walk/WalkHooks.h"

#include <QPointer>
#include <QProgressBar>
#include <optional>

namespace stats {

// The progress of a walk over a page's rows: a bar that floats over the foot of the page while
// the walk lasts, so the page's layout does not move when it comes and goes.
class WalkIndicator : public QProgressBar
{
    Q_OBJECT
public:
    explicit WalkIndicator(QWidget* page);

    // Shows the bar and a busy cursor while the walk lasts, and serves the window's events.
    kit::WalkHooks hooks();
    // Controls that take no input while a walk lasts: the events served meanwhile must not start
    // another action on the rows being walked.
    void blockDuringWalks(const QList<QWidget*>& controls) { m_blocked = controls; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    void begin();
    void end();

    QList<QWidget*> m_blocked;
    QPointer<QWidget> m_focus;
    std::optional<kit::WaitCursor> m_cursor;
};

} // namespace stats
