#pragma once

#include "shell/SettingsTarget.h"

#include <QString>

class QWidget;

namespace shell {

// The windows of one run, created by the start-up in their fixed order and asked by it what
// the exit sequence needs. The main window itself asks before it closes and opens its first
// page when first shown; the start-up knows nothing else of the windows.
class ProgramWindows
{
public:
    virtual ~ProgramWindows() = default;

    // The data module comes first because every window refers to it.
    virtual void createDataModule(const QString& programFolder) = 0;
    virtual void createMainWindow() = 0;
    // The main window's update at start, after the settings are read; true when it restarted
    // the program, which then leaves through the exit sequence without showing a window.
    virtual bool updateAtStart() { return false; }
    // Every page, in order; called after the main window's creation hook has run.
    virtual void createPages() = 0;

    virtual QWidget* mainWindow() const = 0;
    // The main window's place and the active language, for the settings file.
    virtual SettingsTarget& settingsTarget() = 0;

    // Account connection first, then the catalogue; a pending edit is cancelled.
    virtual void closeConnections() = 0;
    // Pages go before the main window's destruction handler runs; the data module stays.
    virtual void destroyPages() = 0;
};

} // namespace shell
