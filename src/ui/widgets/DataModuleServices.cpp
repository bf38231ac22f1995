#include "ui/widgets/DataModuleServices.h"

#include "kit/data/DataSet.h"
#include "store/TDtMod.h"
#include "ui/RestartProgram.h"

namespace ui {

MainMenuServices DataModuleServices::from(TDtMod& module)
{
    MainMenuServices services;
    services.hasPendingEdit = [&module] { return module.hasPendingEdit(); };
    services.prepareCatalogueRewrite = [&module] { prepareCatalogueRewrite(module); };
    services.rewriteCatalogueTables = [&module](const std::function<QString(int)>& name) {
        return module.rewriteCatalogueTables(name);
    };
    services.restartProgram = [] { return RestartProgram::run(); };
    return services;
}

void DataModuleServices::prepareCatalogueRewrite(TDtMod& module)
{
    module.ADORubricas->clearMasterLink();
    for (kit::DataSet* tree : {module.ADOTreeCategorias, module.ADOTreeRubricas}) {
        tree->close();
        tree->setReadOnly(false);
    }
}

} // namespace ui
