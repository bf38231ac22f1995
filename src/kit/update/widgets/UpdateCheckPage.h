#pragma once

#include "kit/update/widgets/UpdateWizardPage.h"

class QLabel;

namespace kit {

struct UpdateCheck;

// What the check found: the installed version, and a newer one or why there is none.
class UpdateCheckPage : public UpdateWizardPage
{
    Q_OBJECT
public:
    explicit UpdateCheckPage(QWidget* parent = nullptr);
    void applyTexts(const WizardTexts& texts) override;
    void initializePage() override;
    int nextId() const override;

private:
    void show(const UpdateCheck& check);
    QString outcomeText(const UpdateCheck& check) const;

    QLabel* m_lblCurrentVersionCaption;
    QLabel* m_lblCurrentVersion;
    QLabel* m_lblNewVersionCaption;
    QLabel* m_lblNewVersion;
    QLabel* m_lblOutcome;
};

} // namespace kit
