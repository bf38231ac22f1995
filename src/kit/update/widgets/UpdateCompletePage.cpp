/*
 * Shows the last wizard page after a successful install. The restart note and the label of the
 * finish button both follow the restart flag of the install result.
 */
#include "kit/update/widgets/UpdateCompletePage.h"

#include "kit/update/widgets/WebUpdateWizard.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kit {

UpdateCompletePage::UpdateCompletePage(QWidget* parent)
    : UpdateWizardPage(parent), m_lblRestartInfo(new QLabel(this))
{
    setObjectName(QStringLiteral("CompletePage"));
    m_lblRestartInfo->setObjectName(QStringLiteral("lblRestartInfo"));
    m_lblRestartInfo->setWordWrap(true);
    setFinalPage(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblRestartInfo);
    layout->addStretch(1);
}

void UpdateCompletePage::applyTexts(const WizardTexts& texts)
{
    setTitle(texts.UpdateComplete);
    m_lblRestartInfo->setText(texts.RestartInfo);
    // Reruns initializePage when the page is on view, so the finish button label switches language
    // along with the other texts.
    if (wizard() && wizard()->currentPage() == this)
        initializePage();
}

void UpdateCompletePage::initializePage()
{
    const bool restart = updateWizard()->installResult().restart;
    m_lblRestartInfo->setVisible(restart);
    // The one finish button either restarts or exits, and its label says which.
    setButtonText(QWizard::FinishButton, restart ? texts().RestartButton : texts().ExitButton);
}

} // namespace kit
