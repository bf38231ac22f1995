#pragma once

#include "kit/update/widgets/UpdateWizardPage.h"

class QLabel;

namespace kit {

// The update is in place; its finish button restarts the program when the update asks for it.
class UpdateCompletePage : public UpdateWizardPage
{
    Q_OBJECT
public:
    explicit UpdateCompletePage(QWidget* parent = nullptr);
    void applyTexts(const WizardTexts& texts) override;
    void initializePage() override;

private:
    QLabel* m_lblRestartInfo;
};

} // namespace kit
