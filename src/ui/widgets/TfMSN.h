#pragma once

#include <QWidget>

class QLabel;
class QTimer;

namespace kit {
class UserInputBlock;
}

namespace ui {

// The slide-up notice shown while the movements page opens and while the catalogue is
// rewritten. It rises from below the bottom edge of the screen, horizontally centred on the
// window it speaks for, stays, then sinks out of sight again.
class TfMSN : public QWidget
{
    Q_OBJECT
public:
    explicit TfMSN(QWidget* parent = nullptr);

    // Rise, stay, sink, destroy; returns when the notice has gone. No user input is acted on
    // meanwhile, on purpose: the work that follows must not start under it. The notice never
    // takes the keyboard from `over`.
    static void ShowSlideNotice(QWidget* over);

    // The stay in milliseconds (5000 by default); tests shorten it.
    static void setPause(int milliseconds);
    static int pause();

    static constexpr int ClientWidth = 352;
    static constexpr int ClientHeight = 91;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    void blink();
    void step(kit::UserInputBlock& block, int dy);
    static void handBackActivation(TfMSN& notice, QWidget* over);

    QLabel* m_imgWait = nullptr;
    QLabel* m_lbl[4] = {};
    QTimer* m_blinkTimer = nullptr;
    bool m_red = false;
};

} // namespace ui
