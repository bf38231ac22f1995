/*
 * Copies the built program into a program folder of its own and runs it as a separate process on
 * Qt's offscreen platform. Each run ends with SIGTERM. The tests then check that the storage files
 * were rewritten with the same contents and that a window saved off every screen comes back to the
 * screen's corner. A bad pid switch must end the program with code 2 before it touches the folder.
 */
#include "ProgramFolder.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSize>
#include <QThread>
#include <gtest/gtest.h>
#include <sys/stat.h>

using Role = ProgramFolder::Role;

namespace {

// The built program copied into a program folder of its own: its folder is where it looks
// for the storage files.
QString installProgram(const ProgramFolder& folder)
{
    const QString target = folder.file("corvanta");
    EXPECT_TRUE(QFile::copy(QStringLiteral(CORVANTA_BINARY_DIR "/corvanta"), target));
    // Adds the owner execute bit, so QProcess can start the copy.
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::ExeOwner);
    return target;
}

ino_t inode(const QString& path)
{
    struct stat info
    {
    };
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_ino;
}

// Polls every 20 ms and gives up after ms milliseconds.
bool waitFor(const QString& path, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!QFileInfo::exists(path)) {
        if (timer.elapsed() > ms)
            return false;
        QThread::msleep(20);
    }
    return true;
}

// Offscreen, with one screen of the given size (the platform's own is 800 x 800, too small
// for the main window, which the program would then move).
QProcessEnvironment offscreen(const ProgramFolder& folder, QSize screen = {1920, 1080})
{
    // The offscreen platform reads its list of screens from this file through the configfile
    // option.
    const QString config = folder.file("screens.json");
    ProgramFolder::write(config, QStringLiteral("{\"screens\": [{\"name\": \"Screen\", \"x\": 0, \"y\": 0, "
                                                "\"width\": %1, \"height\": %2}]}")
                                     .arg(screen.width())
                                     .arg(screen.height())
                                     .toUtf8());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
    return env;
}

// Starts the program, lets it run until its copies are in use, and ends it with SIGTERM.
void runUntilTerminated(const QString& program, const ProgramFolder& folder, QSize screen = {1920, 1080})
{
    QProcess process;
    process.setProcessEnvironment(offscreen(folder, screen));
    process.start(program, {});
    ASSERT_TRUE(process.waitForStarted(10000));
    // Data/session.running appears once the program is using its working copies. Standard error is
    // printed if it never appears.
    ASSERT_TRUE(waitFor(folder.file("Data/session.running"), 20000))
        << process.readAllStandardError().toStdString();
    // A short pause before SIGTERM.
    QThread::msleep(300);
    process.terminate(); // SIGTERM
    ASSERT_TRUE(process.waitForFinished(20000));
    // Exit code 0 with a normal exit means SIGTERM ended the run as an orderly close rather than
    // killing the process.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

} // namespace

TEST(Executable, SigtermEndsTheRunAndRewritesTheStorageFiles)
{
    ProgramFolder folder;
    folder.makeDatabases();
    folder.makeSettings("[WALLET]\r\nHeight=700\r\nLeft=33\r\nTop=44\r\nWidth=991\r\nAL=1\r\n");
    const QString program = installProgram(folder);
    // A new inode with the same bytes shows that the file was written again without being changed.
    const QByteArray accountBefore = ProgramFolder::read(folder.storage(Role::Account));
    const ino_t accountInode = inode(folder.storage(Role::Account));
    const ino_t settingsInode = inode(folder.storage(Role::Settings));

    runUntilTerminated(program, folder);

    EXPECT_FALSE(QFileInfo::exists(folder.data()));
    EXPECT_NE(inode(folder.storage(Role::Account)), accountInode) << "cc.dll was not rewritten";
    EXPECT_NE(inode(folder.storage(Role::Settings)), settingsInode) << "wallet.ini was not rewritten";
    EXPECT_EQ(ProgramFolder::read(folder.storage(Role::Account)), accountBefore);
    // The expected category text includes its trailing space.
    EXPECT_EQ(ProgramFolder::query(folder.decipher(Role::Catalogue), "select Categoria from Categories"),
              "Alimentação ");
    EXPECT_EQ(ProgramFolder::read(folder.decipher(Role::Settings)),
              QByteArray("[WALLET]\r\nHeight=700\r\nLeft=33\r\nTop=44\r\nWidth=991\r\nAL=1\r\n"));
}

TEST(Executable, AWindowSavedOffEveryScreenComesBackOnTheScreen)
{
    ProgramFolder folder;
    folder.makeDatabases();
    // Puts the window far outside a 1366x768 screen; it is saved back at Left=0, Top=0.
    folder.makeSettings("[WALLET]\r\nHeight=700\r\nLeft=-99999\r\nTop=-99999\r\nWidth=991\r\nAL=1\r\n");
    const QString program = installProgram(folder);
    runUntilTerminated(program, folder, {1366, 768});
    EXPECT_EQ(ProgramFolder::read(folder.decipher(Role::Settings)),
              QByteArray("[WALLET]\r\nHeight=700\r\nLeft=0\r\nTop=0\r\nWidth=991\r\nAL=1\r\n"));
}

TEST(Executable, BadPidIsReportedOnStandardErrorBeforeAnythingElse)
{
    ProgramFolder folder;
    folder.makeDatabases();
    const QString program = installProgram(folder);
    const QProcessEnvironment environment = offscreen(folder);
    // The folder's entries are listed first, to show that a rejected command line creates nothing.
    const QStringList before = folder.entries("*");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, {"-PID", "12x"});
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    // A bad pid ends the program with exit code 2.
    EXPECT_EQ(process.exitCode(), 2);
    const QString error = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_TRUE(error.contains("\"12x\"") && error.contains("not a whole number")) << error.toStdString();
    EXPECT_EQ(folder.entries("*"), before);
}
