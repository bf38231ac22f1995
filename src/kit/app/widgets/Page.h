#pragma once

#include "kit/app/BusyState.h"

#include <QWidget>
#include <functional>

namespace kit {

// The base of every page the main window shows in its page area. The page's show handler
// (FormShow) runs on its first showing only; a later visit finds the page as it was left. A page
// that walks or reloads shared rows holds a lease on the window's busy state, so that nothing
// switches pages or closes meanwhile. Its actions run guarded: an error ends the action and is
// shown once, and the page goes on.
class Page : public QWidget
{
    Q_OBJECT
public:
    explicit Page(BusyState& busy, QWidget* parent = nullptr);

    bool wasShown() const { return m_shown; }
    bool isBusy() const { return m_busy.isBusy(); }

protected:
    virtual void FormShow() {}

    // Runs `action`; an error stops it and is shown with the standard box (a guard's refusal as
    // its own warning). True when the action ran to its end.
    bool guarded(const std::function<void()>& action);
    BusyState::Lease busyLease() { return m_busy.lease(); }
    BusyState& busyState() const { return m_busy; }

    void showEvent(QShowEvent* event) override;

private:
    BusyState& m_busy;
    bool m_shown = false;
};

// The guarded run of a window that is not a page (the main window, a dialog).
bool runGuarded(QWidget* window, const std::function<void()>& action);

} // namespace kit
