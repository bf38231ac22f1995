/*
 * Checks how RestartProgram builds the command that starts this executable again and when it quits
 * the running process. Starting and quitting go through replaceable functions, so the tests count
 * calls without launching or ending anything, and TearDown restores the defaults afterwards.
 */
#include "ui/RestartProgram.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using ui::RestartProgram;

namespace {

class Restart : public ::testing::Test
{
protected:
    // The starters and quitters set below capture the test's locals by reference, so the defaults
    // are put back before those locals go away.
    void TearDown() override { RestartProgram::restoreDefaults(); }
};

} // namespace

TEST_F(Restart, CommandLineQuotesTheExecutableAndNamesThisProcess)
{
    // The path holds a space, so the executable must be quoted for the command line to split
    // right; the process id follows as /pid:<pid>.
    EXPECT_EQ(RestartProgram::commandLine(QStringLiteral("/opt/Corvanta 2/corvanta"), 4321),
              QStringLiteral("\"/opt/Corvanta 2/corvanta\" /pid:4321"));
    EXPECT_EQ(RestartProgram::arguments(4321), QStringList{QStringLiteral("/pid:4321")});
}

TEST_F(Restart, StartsThisExecutableWithItsPidAndQuitsOnlyWhenStarted)
{
    for (bool started : {true, false}) {
        QString program;
        QStringList arguments;
        int quits = 0;
        // The starter is installed again on each pass, so it captures that pass's fresh locals.
        RestartProgram::setStarter([&](const QString& p, const QStringList& a) {
            program = p;
            arguments = a;
            return started;
        });
        RestartProgram::setQuitter([&] { ++quits; });
        EXPECT_EQ(RestartProgram::run(), started);
        EXPECT_EQ(program, QCoreApplication::applicationFilePath());
        EXPECT_EQ(arguments, QStringList{QStringLiteral("/pid:%1").arg(QCoreApplication::applicationPid())});
        // The quitter runs once when the start succeeded and not at all when it failed.
        EXPECT_EQ(quits, started ? 1 : 0);
    }
}

TEST_F(Restart, AProgramThatCannotBeStartedLeavesThisOneRunning)
{
    int quits = 0;
    RestartProgram::setStarter([](const QString&, const QStringList&) { return false; });
    RestartProgram::setQuitter([&] { ++quits; });
    EXPECT_FALSE(RestartProgram::run());
    EXPECT_EQ(quits, 0);
}
