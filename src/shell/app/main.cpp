#include "shell/CommandLine.h"
#include "shell/widgets/CorvantaApplication.h"
#include "shell/widgets/StartUp.h"

#include <cstdio>

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // A bad switch is reported before anything else happens, even without a display.
    const QString error = shell::CommandLine::parse(arguments).error();
    if (!error.isEmpty()) {
        std::fprintf(stderr, "corvanta: %s\n", qPrintable(error));
        return shell::BadCommandLine;
    }
    shell::CorvantaApplication app(argc, argv);
    return shell::runProgram(QCoreApplication::applicationDirPath(), arguments);
}
