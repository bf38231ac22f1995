#pragma once

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// Every test binary runs offscreen and owns one application object of type `Application` for
// all its tests.
template <typename Application> int runTests(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        QDir().mkpath("/tmp/corvanta-xdg");
        qputenv("XDG_RUNTIME_DIR", "/tmp/corvanta-xdg");
    }
    QDir().mkpath(qEnvironmentVariable("XDG_RUNTIME_DIR"));
    QFile::setPermissions(qEnvironmentVariable("XDG_RUNTIME_DIR"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ::testing::InitGoogleTest(&argc, argv);
    Application app(argc, argv);
    return RUN_ALL_TESTS();
}
