#pragma once

#include <QRect>

namespace shell {

// What the settings file keeps between runs: where the main window stands and the active
// interface language. The main window (or a test double) provides it, so reading and
// writing the file does not depend on any window class.
class SettingsTarget
{
public:
    virtual ~SettingsTarget() = default;

    // Left/top of the window's frame and its size, in screen pixels.
    virtual QRect windowGeometry() const = 0;
    virtual void setWindowGeometry(const QRect& geometry) = 0;

    virtual int activeLanguage() const = 0;
    virtual void setActiveLanguage(int language) = 0;
};

} // namespace shell
