#pragma once

#include "kit/update/widgets/UpdateWizardPage.h"

class QLabel;

namespace kit {

// Says what the wizard does; its next button starts the check.
class UpdateWelcomePage : public UpdateWizardPage
{
    Q_OBJECT
public:
    explicit UpdateWelcomePage(QWidget* parent = nullptr);
    void applyTexts(const WizardTexts& texts) override;
    void initializePage() override;

private:
    QLabel* m_lblWelcome;
};

} // namespace kit
