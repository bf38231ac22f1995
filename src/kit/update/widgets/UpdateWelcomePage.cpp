/*
 * Shows a word-wrapped welcome label, with its text from applyTexts and its title copied from the
 * wizard's window title each time the page is entered.
 */
#include "kit/update/widgets/UpdateWelcomePage.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kit {

UpdateWelcomePage::UpdateWelcomePage(QWidget* parent)
    : UpdateWizardPage(parent), m_lblWelcome(new QLabel(this))
{
    setObjectName(QStringLiteral("WelcomePage"));
    m_lblWelcome->setObjectName(QStringLiteral("lblWelcome"));
    m_lblWelcome->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblWelcome);
    layout->addStretch(1);
}

void UpdateWelcomePage::initializePage()
{
    setTitle(wizard()->windowTitle());
}

void UpdateWelcomePage::applyTexts(const WizardTexts& texts)
{
    m_lblWelcome->setText(texts.Welcome);
    // Only this page's Next button shows StartButton; the other pages keep the wizard-wide
    // NextButton text.
    setButtonText(QWizard::NextButton, texts.StartButton);
}

} // namespace kit
