#pragma once

#include "ui/MainMenuServices.h"

class TDtMod;

namespace ui {

// The main window's services taken from the program's data module.
class DataModuleServices
{
public:
    static MainMenuServices from(TDtMod& module);
};

} // namespace ui
