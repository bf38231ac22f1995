/*
 * Builds a fresh TfMainMenu for each test on a LanguageDispatcher and on MainMenuServices
 * callbacks that record what they are asked. Each service appends its name to calls. The rewrite
 * also collects the names for entries 14 to 83 and notes whether a wait cursor was up. The restart
 * reports success. Tests set pendingEdit, rewriteFailure and updateSettings before acting to steer
 * what the window sees.
 */
#pragma once

#include "kit/language/LanguageDispatcher.h"
#include "support/DialogRecorder.h"
#include "ui/RestartProgram.h"
#include "ui/widgets/TfMSN.h"
#include "ui/widgets/TfMainMenu.h"

#include <QApplication>
#include <QStringList>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

// A main window wired to fakes that record what the window asks of the data module and the
// process, with every message box answered by the recorder.
class MainMenuFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The notice pause is set to zero so no test waits on it; TearDown sets 5000 again.
        ui::TfMSN::setPause(0);
        ui::MainMenuServices services;
        services.hasPendingEdit = [this] { return pendingEdit; };
        services.prepareCatalogueRewrite = [this] {
            calls << QStringLiteral("prepare");
            // The language is captured at prepare time, so a test can tell whether the switch came
            // before or after it.
            languageAtPrepare = dispatcher.activeLanguage();
        };
        services.rewriteCatalogueTables = [this](const std::function<QString(int)>& name) {
            calls << QStringLiteral("rewrite");
            waitCursorDuringRewrite = QApplication::overrideCursor() != nullptr &&
                                      QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            // Entries 14 to 83 inclusive give 70 names, index i holding entry 14 + i.
            for (int entry = 14; entry <= 83; ++entry)
                rewrittenNames << name(entry);
            // An empty rewriteFailure is returned as success (nullopt); any other text is returned
            // as the failure message.
            return rewriteFailure.isEmpty() ? std::nullopt : std::optional<QString>(rewriteFailure);
        };
        services.restartProgram = [this] {
            calls << QStringLiteral("restart");
            return true;
        };
        // The value is read on each call, so a test may change updateSettings after SetUp.
        services.updateSettings = [this] { return updateSettings; };
        window = std::make_unique<ui::TfMainMenu>(dispatcher, services);
    }

    void TearDown() override
    {
        // The window is destroyed first, while the dispatcher and recorder it was built on still
        // exist, and before the pause is restored.
        window.reset();
        ui::TfMSN::setPause(5000);
    }

    void showWindow()
    {
        window->show();
        // One event round lets the window's show-time work run before a test looks.
        QCoreApplication::processEvents();
    }

    bool enabled(ui::NavItem item) const { return window->navigationItem(item)->isEnabled(); }

    kit::LanguageDispatcher dispatcher;
    DialogRecorder dialogs;
    std::unique_ptr<ui::TfMainMenu> window;
    bool pendingEdit = false;
    QString rewriteFailure;
    QStringList calls;
    QStringList rewrittenNames;
    kit::Language languageAtPrepare = kit::Language::Italian;
    bool waitCursorDuringRewrite = false;
    kit::UpdateSettings updateSettings; // no server unless a test names one
};
