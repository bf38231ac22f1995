#pragma once

#include "shell/widgets/ProgramWindows.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace shell {

struct StartUpOptions
{
    // Makes the windows of the run; by default the program's own.
    std::function<std::unique_ptr<ProgramWindows>()> makeWindows;
    // The available areas of the screens; by default those the window system reports.
    std::function<QList<QRect>()> screenAreas;
};

// Exit codes of runProgram besides 0. ExitFailed: the exit sequence reported an error, so a
// storage file may not hold the last run's work (it is then still in Data).
enum StartUpExit { StartFailed = 1, BadCommandLine = 2, AlreadyRunning = 3, ExitFailed = 4 };

// The whole run of the program in `programFolder` (where its storage files lie): waits for
// the process named by the pid switch, deciphers the storage files into Data, creates the
// windows, runs the event loop until the main window closes or a termination signal comes,
// then saves the settings, writes the storage files back and deletes Data. Needs a
// QApplication. Returns the process's exit code.
int runProgram(const QString& programFolder, const QStringList& arguments, StartUpOptions options = {});

} // namespace shell
