/*
 * Builds and fills the wizard page that shows a check's outcome: the installed version, the
 * offered version with its date when a newer one exists, and one sentence for the result. The page
 * also picks the next page. With no new version it becomes the final page. With a new version it
 * goes to WhatsNewPage, or straight to ComponentsPage when there is no news in the current
 * language.
 */
#include "kit/update/widgets/UpdateCheckPage.h"

#include "kit/update/WebUpdate.h"
#include "kit/update/widgets/WebUpdateWizard.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kit {

UpdateCheckPage::UpdateCheckPage(QWidget* parent)
    : UpdateWizardPage(parent), m_lblCurrentVersionCaption(new QLabel(this)),
      m_lblCurrentVersion(new QLabel(this)), m_lblNewVersionCaption(new QLabel(this)),
      m_lblNewVersion(new QLabel(this)), m_lblOutcome(new QLabel(this))
{
    setObjectName(QStringLiteral("CheckPage"));
    m_lblCurrentVersionCaption->setObjectName(QStringLiteral("lblCurrentVersionCaption"));
    m_lblCurrentVersion->setObjectName(QStringLiteral("lblCurrentVersion"));
    m_lblNewVersionCaption->setObjectName(QStringLiteral("lblNewVersionCaption"));
    m_lblNewVersion->setObjectName(QStringLiteral("lblNewVersion"));
    m_lblOutcome->setObjectName(QStringLiteral("lblOutcome"));
    m_lblOutcome->setWordWrap(true);
    // Caption and value side by side: no punctuation between them that a language writes otherwise.
    auto* versions = new QFormLayout;
    versions->addRow(m_lblCurrentVersionCaption, m_lblCurrentVersion);
    versions->addRow(m_lblNewVersionCaption, m_lblNewVersion);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(versions);
    layout->addSpacing(12);
    layout->addWidget(m_lblOutcome);
    layout->addStretch(1);
}

// New texts never ask the server again: a page on view shows what it found in them.
void UpdateCheckPage::applyTexts(const WizardTexts&)
{
    // Uses only an already known check and redraws only while the page is visible. Hidden pages
    // pick up the texts on their next initializePage.
    const UpdateCheck* check = wizard() ? updateWizard()->knownCheck() : nullptr;
    if (check && isVisible())
        show(*check);
}

void UpdateCheckPage::initializePage()
{
    show(updateWizard()->checkResult());
}

void UpdateCheckPage::show(const UpdateCheck& check)
{
    const WizardTexts& t = texts();
    const bool found = check.status == UpdateStatus::NewVersion;
    // Without a new version there is no NewVersionFound title, so the page falls back to the
    // wizard's window title.
    setTitle(found ? t.NewVersionFound : wizard()->windowTitle());
    m_lblCurrentVersionCaption->setText(t.CurrentVersion);
    m_lblCurrentVersion->setText(check.installed.toString());
    m_lblNewVersionCaption->setText(t.NewVersion);
    QString offered;
    // The offered version is filled in whenever a control file arrived, even when it is no newer.
    // The two labels are shown only when found is true.
    if (check.control) {
        offered = check.control->version.toString();
        if (check.control->date.isValid())
            offered += QStringLiteral(" (%1)").arg(
                check.control->date.toString(updateWizard()->update().settings().qtDateFormat()));
    }
    m_lblNewVersion->setText(offered);
    m_lblNewVersionCaption->setVisible(found);
    m_lblNewVersion->setVisible(found);
    m_lblOutcome->setText(outcomeText(check));
    // With no newer version the wizard shows Finish instead of Next, which agrees with nextId
    // returning -1.
    setFinalPage(!found);
}

QString UpdateCheckPage::outcomeText(const UpdateCheck& check) const
{
    const WizardTexts& t = texts();
    switch (check.status) {
    case UpdateStatus::NewVersion:
        return t.NewVersionAvail;
    case UpdateStatus::UpToDate:
        return t.NoNewVersionAvail;
    case UpdateStatus::NoFiles:
        return t.NoFilesFound;
    case UpdateStatus::NoUpdateOnServer:
        return t.NoUpdateOnServer;
    case UpdateStatus::NotVerified:
        return t.NotVerified;
    case UpdateStatus::Unreachable:
    case UpdateStatus::Unreadable:
        break;
    }
    // Unreachable and Unreadable share one sentence. CannotRead continues the sentence that
    // CannotConnect begins, joined by a single space.
    return t.CannotConnect + QLatin1Char(' ') + t.CannotRead; // one sentence
}

int UpdateCheckPage::nextId() const
{
    const UpdateCheck* check = updateWizard()->knownCheck();
    if (!check || check->status != UpdateStatus::NewVersion)
        return -1;
    // The news is looked up for the wizard's current language. Text made only of blanks counts as
    // none, so the page skips straight to the components.
    const QString news = check->control->whatsNewFor(updateWizard()->update().languageId());
    return news.trimmed().isEmpty() ? WebUpdateWizard::ComponentsPage : WebUpdateWizard::WhatsNewPage;
}

} // namespace kit
