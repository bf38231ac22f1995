/*
 * Builds the main window's services from the given data module. The lambdas capture it by
 * reference, so the module must outlive them.
 */
#include "ui/widgets/DataModuleServices.h"

#include "store/TDtMod.h"
#include "ui/RestartProgram.h"
#include "ui/WebUpdateSettings.h"

namespace ui {

MainMenuServices DataModuleServices::from(TDtMod& module)
{
    MainMenuServices services;
    services.hasPendingEdit = [&module] { return module.hasPendingEdit(); };
    services.prepareCatalogueRewrite = [&module] { module.prepareCatalogueRewrite(); };
    services.rewriteCatalogueTables = [&module](const std::function<QString(int)>& name) {
        return module.rewriteCatalogueTables(name);
    };
    services.restartProgram = [] { return RestartProgram::run(); };
    // The program folder is read from the module on each call, not once at wiring time.
    services.updateSettings = [&module] { return WebUpdateSettings::make(module.programFolder()); };
    return services;
}

} // namespace ui
