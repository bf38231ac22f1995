#pragma once

#include "ui/MainMenuServices.h"

class TDtMod;

namespace ui {

// The main window's services taken from the program's data module.
class DataModuleServices
{
public:
    static MainMenuServices from(TDtMod& module);
    // Before the catalogue rewrite: no master link on the rubric table, the tree tables closed
    // and writable.
    static void prepareCatalogueRewrite(TDtMod& module);
};

} // namespace ui
