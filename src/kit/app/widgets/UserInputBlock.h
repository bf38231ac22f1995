#pragma once

#include <QObject>

namespace kit {

// While it lives, nothing the user does is acted on: keys, clicks, the wheel, touch,
// input-method text, the window system's close requests. The window system's own events still
// come through (repaints, exposes, the desktop's liveness pings), and so do timers, so the
// program never looks hung. Input from the window system is held back and handled once the
// block has gone; input that arrives another way (an input method, a synthetic event) is dropped.
class UserInputBlock : public QObject
{
    Q_OBJECT
public:
    UserInputBlock();
    ~UserInputBlock() override;
    UserInputBlock(const UserInputBlock&) = delete;
    UserInputBlock& operator=(const UserInputBlock&) = delete;

    // Handles what waits, user input excepted.
    void serve();
    // Waits `milliseconds`, serving the window system and the timers all along.
    void wait(int milliseconds);

    static bool isUserInput(const QEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace kit
