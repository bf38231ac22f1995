/*
 * Gives every update page typed access to the owning WebUpdateWizard and to its current text set.
 */
#include "kit/update/widgets/UpdateWizardPage.h"

#include "kit/update/widgets/WebUpdateWizard.h"

namespace kit {

WebUpdateWizard* UpdateWizardPage::updateWizard() const
{
    return static_cast<WebUpdateWizard*>(wizard());
}

const WizardTexts& UpdateWizardPage::texts() const
{
    return updateWizard()->texts();
}

} // namespace kit
