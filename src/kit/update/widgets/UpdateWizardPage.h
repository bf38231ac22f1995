#pragma once

#include "kit/update/WizardTexts.h"

#include <QWizardPage>

namespace kit {

class WebUpdateWizard;

// A page of the update wizard: it takes the wizard's text set whenever the set changes.
class UpdateWizardPage : public QWizardPage
{
    Q_OBJECT
public:
    using QWizardPage::QWizardPage;

    virtual void applyTexts(const WizardTexts& texts) = 0;

protected:
    WebUpdateWizard* updateWizard() const;
    const WizardTexts& texts() const;
};

} // namespace kit
