/*
 * Runs table tests of shell::CommandLine::parse. They check whether a pid switch was seen, its
 * value, and the error text for values that are not whole numbers or do not fit a process id.
 */
#include "shell/CommandLine.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

struct Case
{
    QStringList arguments;
    bool hasPid;
    // A Case lists the arguments, whether a pid switch is expected, and the pid expected. hasPid
    // with nullopt means the switch was seen but its value is bad.
    std::optional<qint64> pid; // nullopt with hasPid: not a whole number
};

} // namespace

TEST(CommandLine, ReadsEveryFormOfThePidSwitch)
{
    // These cases show the forms that are read. The switch starts with "/" or "-" and its name's
    // case does not matter. The value follows a colon, is joined to the name, or is the next
    // argument. The first pid switch wins: "/Pid 1234 /pid:99" gives 1234.
    const Case cases[] = {
        {{}, false, {}},
        {{"other", "/x:1"}, false, {}},
        {{"/pid:1234"}, true, 1234},
        {{"/pid1234"}, true, 1234},
        {{"-PID", "1234"}, true, 1234},
        {{"/Pid", "1234", "/pid:99"}, true, 1234},
        {{"ignored", "-pid:77", "x"}, true, 77},
        {{"/pid", "-5"}, true, {}}, // the next argument is a switch: empty value
        {{"/pid"}, true, {}},
        {{"/pid:"}, true, {}},
        {{"/pid:12ab"}, true, {}},
        {{"/pid: 12"}, true, {}},
        {{"/pid=12"}, true, {}},
        {{"/pid:99999999999999999999"}, true, {}},
        {{"/pid:-3"}, true, -3}, // a whole number; no process has it, so nothing waits
        {{"pid:12"}, false, {}}, // not a switch without "/" or "-"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const auto line = shell::CommandLine::parse(c.arguments);
        EXPECT_EQ(line.hasPid(), c.hasPid);
        EXPECT_EQ(line.pid(), c.pid);
        // The error text is empty exactly when no switch was given or its value was read.
        EXPECT_EQ(line.error().isEmpty(), !c.hasPid || c.pid.has_value());
    }
}

// The error must quote the bad value and say what is wrong with it.
TEST(CommandLine, ErrorNamesTheBadValueAndWhatIsWrongWithIt)
{
    const struct
    {
        const char* argument;
        const char* value;
        const char* says;
    } cases[] = {
        {"-pid:abc", "\"abc\"", "is not a whole number"},
        {"/pid:99999999999999999999", "\"99999999999999999999\"", "is too large for a process id"},
        {"/pid:2147483648", "\"2147483648\"", "is too large for a process id"},
        {"/pid:-99999999999", "\"-99999999999\"", "is too large for a process id"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        const auto line = shell::CommandLine::parse({c.argument});
        EXPECT_FALSE(line.pid().has_value());
        EXPECT_TRUE(line.error().contains(c.value) && line.error().contains(c.says))
            << line.error().toStdString();
    }
    // 2147483647 is accepted and 2147483648 is not, so a pid must fit a signed 32-bit int.
    // -99999999999 is rejected the same way.
    EXPECT_TRUE(shell::CommandLine::parse({"/pid:2147483647"}).error().isEmpty());
}
