#pragma once

#include "kit/update/widgets/UpdateWizardPage.h"

class QAction;
class QPlainTextEdit;

namespace kit {

// The news of the new version, in the user's language where the control file has it. Its
// context menu opens the text in the desktop's text editor.
class UpdateWhatsNewPage : public UpdateWizardPage
{
    Q_OBJECT
public:
    explicit UpdateWhatsNewPage(QWidget* parent = nullptr);
    void applyTexts(const WizardTexts& texts) override;
    void initializePage() override;
    int nextId() const override;

private:
    void openInEditor();

    QPlainTextEdit* m_memWhatsNew;
    QAction* m_actWhatsNewPopup;
};

} // namespace kit
