/*
 * Runs one whole program run inside a Run object. It takes over the folder through a pid wait and
 * an instance lock, then opens the storage through StorageSession. It then creates the windows,
 * runs the event loop and ends with the exit sequence. Run's flags carry state between these
 * steps: m_terminating is set by a termination signal at any time, m_mainWindowExists decides
 * whether the exit sequence runs, and m_restarting skips the loop. The exit sequence goes on past
 * each error and deletes Data only when the write-back reported none.
 */
#include "shell/widgets/StartUp.h"

#include "kit/app/widgets/Dialogs.h"
#include "kit/cipher/FileError.h"
#include "shell/CommandLine.h"
#include "shell/InstanceLock.h"
#include "shell/ProcessWaiter.h"
#include "shell/ProgramInstance.h"
#include "shell/Settings.h"
#include "shell/SignalWatcher.h"
#include "shell/StorageSession.h"
#include "shell/WindowPlacement.h"
#include "shell/widgets/CorvantaWindows.h"
#include "shell/widgets/MainWindowGuard.h"
#include "shell/widgets/VisualStyle.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QWidget>
#include <cstdio>
#include <optional>

namespace shell {
namespace {

const QString ApplicationTitle = QStringLiteral("Corvanta");

// No window exists yet when these are shown, so they are fixed English texts.
const QString Attention = QStringLiteral("ATTENTION");
const QString SettingsMissing = QStringLiteral("File \"wallet.ini\" was not founded on computer.\n"
                                               "The default settings will be used.\n"
                                               "The file will be created when you close the program.\n"
                                               "Please, do not change neither delete the file!");
// wallet.ini is gone but a settings copy from the last run is in Data: that copy is read.
const QString SettingsKept = QStringLiteral("File \"wallet.ini\" was not found on computer.\n"
                                            "The settings kept from the last run will be used.\n"
                                            "The file will be created when you close the program.\n"
                                            "Please do not change or delete the file.");
const QString DatabaseMissing = QStringLiteral("The file \"%1\" was not found.\nThe program will close.");
const QString AlreadyRunningText =
    QStringLiteral("Corvanta is already running from the folder \"%1\".\n"
                   "Only one copy of the program may work on its files at a time.");
const QString InterruptedRunText =
    QStringLiteral("The program did not end normally the last time it ran.\n\n%1");

void printError(const QString& text)
{
    std::fprintf(stderr, "corvanta: %s\n", qPrintable(text));
}

// runProgram makes one Run and calls execute on it once.
class Run
{
public:
    Run(const QString& programFolder, StartUpOptions options)
        : m_programFolder(programFolder), m_options(std::move(options)), m_session(programFolder)
    {
    }

    int execute(const CommandLine& commandLine);

private:
    bool takeOverFolder(const CommandLine& commandLine);
    bool openStorage();
    void applyApplicationLook();
    void createWindows();
    void formCreate();
    void keepOnScreen();
    QList<QRect> screenAreas() const;
    void runEventLoop();
    bool formDestroy();
    void report(const QString& text);
    void terminate();

    QString m_programFolder;
    StartUpOptions m_options;
    StorageSession m_session;
    // The lock object lives as long as the Run, so it outlasts the write-back in formDestroy.
    std::optional<InstanceLock> m_lock;
    std::unique_ptr<SignalWatcher> m_signals;
    std::unique_ptr<ProgramWindows> m_windows;
    std::unique_ptr<MainWindowGuard> m_guard;
    // Set once createMainWindow has returned; from then on the exit sequence runs even when a
    // later step throws.
    bool m_mainWindowExists = false;
    bool m_terminating = false;
    bool m_restarting = false; // an update at start restarted the program
};

int Run::execute(const CommandLine& commandLine)
{
    // The application's title captions the standard boxes, the start-up's own included. It is
    // the name, not a display name, which Qt would append to every window title and caption.
    QCoreApplication::setApplicationName(ApplicationTitle);
    if (!takeOverFolder(commandLine))
        return AlreadyRunning;
    // From here on a termination signal must not kill the process half-way: it ends the run
    // through the exit sequence instead.
    m_signals = std::make_unique<SignalWatcher>();
    QObject::connect(m_signals.get(), &SignalWatcher::terminationRequested, [this] { terminate(); });
    // A failed start returns before any window exists, so nothing is written back and the exit
    // sequence does not run.
    if (!openStorage())
        return StartFailed;
    // A std::exception from these steps is only printed. The exit sequence below still runs, so
    // the working copies are written back.
    try {
        applyApplicationLook();
        createWindows();
        runEventLoop();
    } catch (const std::exception& e) {
        printError(QString::fromStdString(e.what()));
    }
    // With no main window the exit sequence is skipped and the result is 0.
    const bool exitedCleanly = !m_mainWindowExists || formDestroy();
    // The guard holds a plain pointer to the main window, so it goes before the windows.
    m_guard.reset();
    m_windows.reset();
    return exitedCleanly ? 0 : ExitFailed;
}

bool Run::takeOverFolder(const CommandLine& commandLine)
{
    // The run waits only for a process of this program. A live process of another program gets a
    // message and no wait, and a pid with no /proc entry is passed over silently.
    if (const auto pid = commandLine.pid()) {
        if (ProgramInstance::isThisProgram(*pid))
            ProcessWaiter::waitForEnd(*pid);
        else if (QFileInfo::exists(QStringLiteral("/proc/%1").arg(*pid)))
            printError(QStringLiteral("Process %1 is not an instance of this program; not waiting for it.")
                           .arg(*pid));
    }
    m_lock.emplace(m_programFolder);
    switch (m_lock->tryAcquire()) {
    case InstanceLock::Result::Acquired:
        return true;
    case InstanceLock::Result::HeldByAnother: {
        const QString text = AlreadyRunningText.arg(QDir::toNativeSeparators(m_programFolder));
        printError(text);
        kit::Dialogs::warning(nullptr, Attention, text);
        return false;
    }
    case InstanceLock::Result::Failed:
        printError(m_lock->error());
        kit::Dialogs::standardError(nullptr, m_lock->error());
        return false;
    }
    // Reached only by a result outside the three cases, which counts as a failure.
    return false;
}

bool Run::openStorage()
{
    try {
        m_session.prepareWorkingFolder();
        // When wallet.ini is missing, a settings copy already in Data (kept from a run that did
        // not end) selects SettingsKept, otherwise SettingsMissing. Either way the start goes on.
        if (!m_session.openSettings())
            kit::Dialogs::warning(nullptr, Attention,
                                  QFileInfo(m_session.workingPath(StorageSession::Role::Settings)).isFile()
                                      ? SettingsKept
                                      : SettingsMissing);
        if (const auto missing = m_session.missingDatabase()) {
            kit::Dialogs::warning(nullptr, Attention,
                                  DatabaseMissing.arg(StorageSession::storageName(*missing)));
            return false;
        }
        m_session.openDatabases();
    } catch (const StorageProblem& e) {
        const QString text = QString::fromStdString(e.what());
        printError(text);
        kit::Dialogs::warning(nullptr, Attention, text);
        return false;
    } catch (const kit::FileError& e) {
        const QString text = QString::fromStdString(e.what());
        printError(text);
        kit::Dialogs::standardError(nullptr, text);
        return false;
    }
    // Reached only after all storage opened, so the recovery box appears only for a start that
    // goes on.
    if (!m_session.recoveryReport().isEmpty()) {
        // Also where a terminal or a script sees it while the box waits for OK.
        const QString text = InterruptedRunText.arg(m_session.recoveryReport().join('\n'));
        printError(text);
        kit::Dialogs::warning(nullptr, Attention, text);
    }
    return true;
}

void Run::applyApplicationLook()
{
    VisualStyle::apply(QString::fromLatin1(VisualStyle::TabletLight));
}

void Run::createWindows()
{
    // The option lets a caller supply other windows, such as DefaultProgramWindows.
    m_windows = m_options.makeWindows ? m_options.makeWindows() : std::make_unique<CorvantaWindows>();
    m_windows->createDataModule(m_programFolder);
    m_windows->createMainWindow();
    m_mainWindowExists = true;
    m_guard = std::make_unique<MainWindowGuard>(m_windows->mainWindow());
    // A signal that came before the guard existed is passed on at once.
    if (m_terminating)
        m_guard->terminate();
    // Settings and the update at start run before any page exists, following the order
    // ProgramWindows requires.
    formCreate();
    m_windows->createPages();
}

void Run::formCreate()
{
    LoadSettings(SettingsPath(m_programFolder), m_windows->settingsTarget());
    keepOnScreen();
    m_restarting = m_windows->updateAtStart();
}

void Run::keepOnScreen()
{
    SettingsTarget& target = m_windows->settingsTarget();
    // Read after LoadSettings, so a saved place is what gets checked; the target is written only
    // when the place moved.
    QRect geometry = target.windowGeometry();
    const QPoint place = WindowPlacement::onScreen(geometry, screenAreas());
    if (place == geometry.topLeft())
        return;
    geometry.moveTopLeft(place);
    target.setWindowGeometry(geometry);
}

QList<QRect> Run::screenAreas() const
{
    if (m_options.screenAreas)
        return m_options.screenAreas();
    QList<QRect> areas;
    // Available geometry leaves out the parts of a screen the window system reserves.
    for (const QScreen* screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    return areas;
}

void Run::runEventLoop()
{
    // The new instance waits for this one: nothing is shown, the exit sequence follows.
    if (m_restarting)
        return;
    // A signal that came during the start-up may still wait in the pipe.
    m_signals->readPending();
    const bool quitOnLastWindow = QApplication::quitOnLastWindowClosed();
    // Turned off so that only the guard ends the loop; the earlier value is restored afterwards.
    QApplication::setQuitOnLastWindowClosed(false);
    if (!m_terminating)
        m_windows->mainWindow()->show();
    if (!m_terminating)
        QApplication::exec();
    QApplication::setQuitOnLastWindowClosed(quitOnLastWindow);
    // Also hides the window when a signal, not a close, ended the loop.
    m_windows->mainWindow()->hide();
}

// False when any step reported an error.
bool Run::formDestroy()
{
    // Pages go first, as ProgramWindows requires, while the data module stays for
    // closeConnections.
    m_windows->destroyPages();
    bool clean = true;
    try {
        SaveSettings(SettingsPath(m_programFolder), m_windows->settingsTarget());
    } catch (const SettingsError& e) {
        // The data still have to be written back: a settings file is not worth the accounts.
        report(QString::fromStdString(e.what()));
        clean = false;
    }
    try {
        m_windows->closeConnections();
    } catch (const std::exception& e) {
        report(QString::fromStdString(e.what()));
        clean = false;
    }
    // Runs after closing the connections, whatever failed before it.
    const QStringList errors = m_session.writeBack();
    for (const QString& error : errors)
        report(error);
    // On any write-back error Data stays, so the next start finds the working copies and keeps
    // them.
    if (errors.isEmpty())
        m_session.removeWorkingFolder();
    // E.g. a failed settings save but a sound write-back deletes Data and still returns false, so
    // the exit code is ExitFailed.
    return clean && errors.isEmpty();
}

void Run::terminate()
{
    // Before the guard exists, exit(0) ends only an open start-up box's loop. The flag then makes
    // createWindows pass the request to the guard, and runEventLoop neither shows the window nor
    // enters the loop.
    m_terminating = true;
    if (m_guard)
        m_guard->terminate();
    else
        QCoreApplication::exit(0); // closes a start-up message box; the run then skips its loop
}

void Run::report(const QString& text)
{
    printError(text);
    // After a termination signal nobody may be there to press OK.
    if (!m_terminating)
        kit::Dialogs::standardError(m_windows ? m_windows->mainWindow() : nullptr, text);
}

} // namespace

int runProgram(const QString& programFolder, const QStringList& arguments, StartUpOptions options)
{
    // runProgram checks the switches itself, so a bad one returns BadCommandLine before any lock
    // or storage is touched.
    const CommandLine commandLine = CommandLine::parse(arguments);
    if (!commandLine.error().isEmpty()) {
        printError(commandLine.error());
        return BadCommandLine;
    }
    Run run(programFolder, std::move(options));
    return run.execute(commandLine);
}

} // namespace shell
