#pragma once

#include "ui/widgets/TfMainMenu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// The real program's main window, once it is shown; null before.
inline ui::TfMainMenu* shownMainMenu()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* menu = qobject_cast<ui::TfMainMenu*>(widget); menu && menu->isVisible())
            return menu;
    }
    return nullptr;
}

// Runs `step` on the main window of a program started by runProgram(), once the window is shown
// and `ready` holds. A busy machine starts the program later than any fixed pause; a start that
// never gets there ends the run after `limitMs` with a failure instead of hanging the test.
inline void whenMainMenuShown(QObject* scope, std::function<void(ui::TfMainMenu*)> step,
                              std::function<bool()> ready = {}, int limitMs = 60000)
{
    auto* poll = new QTimer(scope);
    const auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        ui::TfMainMenu* menu = shownMainMenu();
        // The first 200 ms leave the start sequence its own moment, as a user's first click does.
        if (clock->elapsed() >= 200 && menu && (!ready || ready())) {
            poll->stop();
            step(menu);
        } else if (clock->elapsed() > limitMs) {
            poll->stop();
            ADD_FAILURE() << "the main window was not shown within " << limitMs << " ms";
            QCoreApplication::exit(125);
        }
    });
    poll->start();
}
