#pragma once

#include "kit/update/widgets/UpdateWizardPage.h"

class QTreeWidget;

namespace kit {

// The files the new version brings, with their sizes; its next button gets them.
class UpdateComponentsPage : public UpdateWizardPage
{
    Q_OBJECT
public:
    explicit UpdateComponentsPage(QWidget* parent = nullptr);
    void applyTexts(const WizardTexts& texts) override;
    void initializePage() override;
    int nextId() const override;

private:
    QTreeWidget* m_lvComponents;
};

} // namespace kit
