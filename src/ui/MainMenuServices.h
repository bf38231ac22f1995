#pragma once

#include "kit/update/UpdateSettings.h"

#include <QString>
#include <functional>
#include <optional>

namespace ui {

// What the main window needs of the data module, the catalogue and the process. The start-up
// wires these to the data module; tests wire them to fakes.
struct MainMenuServices
{
    // The shared account query holds a movement with changes not yet saved (edit or insert).
    std::function<bool()> hasPendingEdit;
    // Before a language switch: remove the master link of the rubric table, close the two
    // tree tables and make them writable.
    std::function<void()> prepareCatalogueRewrite;
    // Rewrites the six catalogue tables with the names `name(entry)` gives for entries 14 to
    // 83 of the message list; returns the text of the error that stopped it, if any.
    std::function<std::optional<QString>(const std::function<QString(int entry)>& name)>
        rewriteCatalogueTables;
    // Starts a new instance and asks this one to quit; true when the new instance started.
    std::function<bool()> restartProgram;
    // The update component's settings, asked for each check: the server, the key, the folder.
    std::function<kit::UpdateSettings()> updateSettings;
};

} // namespace ui
