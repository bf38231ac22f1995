/*
 * Runs the download, verification and install of an update and shows its progress as two labelled
 * bars plus a failure label. The constructor routes the WebUpdate's fileStarted, fileProgress and
 * totalProgress signals into the bars. initializePage resets the page and defers run to the event
 * loop, so the page paints before the install begins. run stores the install result in the wizard,
 * then closes the wizard, moves on or shows the failure. isComplete and nextId read the m_running
 * and m_failed flags that run and showFailure set.
 */
#include "kit/update/widgets/UpdateDownloadPage.h"

#include "kit/update/WebUpdate.h"
#include "kit/update/widgets/WebUpdateWizard.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace kit {
namespace {

// Both bars count in thousandths of their task, so setProgress scales done/total onto 0..1000; 512
// of 2048 bytes gives 250.
constexpr int ProgressSteps = 1000;

} // namespace

UpdateDownloadPage::UpdateDownloadPage(const WebUpdate& update, QWidget* parent)
    : UpdateWizardPage(parent), m_lblCurrentProgress(new QLabel(this)), m_lblFile(new QLabel(this)),
      m_pbCurrent(new QProgressBar(this)), m_lblTotalProgress(new QLabel(this)),
      m_pbTotal(new QProgressBar(this)), m_lblFailure(new QLabel(this))
{
    setObjectName(QStringLiteral("DownloadPage"));
    m_lblCurrentProgress->setObjectName(QStringLiteral("lblCurrentProgress"));
    m_lblFile->setObjectName(QStringLiteral("lblFile"));
    m_pbCurrent->setObjectName(QStringLiteral("pbCurrent"));
    m_lblTotalProgress->setObjectName(QStringLiteral("lblTotalProgress"));
    m_pbTotal->setObjectName(QStringLiteral("pbTotal"));
    m_lblFailure->setObjectName(QStringLiteral("lblFailure"));
    m_lblFailure->setWordWrap(true);
    for (QProgressBar* bar : {m_pbCurrent, m_pbTotal}) {
        bar->setRange(0, ProgressSteps);
        bar->setTextVisible(false);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblCurrentProgress);
    layout->addWidget(m_lblFile);
    layout->addWidget(m_pbCurrent);
    layout->addSpacing(12);
    layout->addWidget(m_lblTotalProgress);
    layout->addWidget(m_pbTotal);
    layout->addSpacing(12);
    layout->addWidget(m_lblFailure);
    layout->addStretch(1);

    // Each new file starts its bar empty; the total of 1 with 0 done gives 0.
    connect(&update, &WebUpdate::fileStarted, this, [this](const QString& name) {
        m_lblFile->setText(name);
        setProgress(m_pbCurrent, 0, 1);
    });
    connect(&update, &WebUpdate::fileProgress, this,
            [this](qint64 done, qint64 total) { setProgress(m_pbCurrent, done, total); });
    connect(&update, &WebUpdate::totalProgress, this,
            [this](qint64 done, qint64 total) { setProgress(m_pbTotal, done, total); });
}

void UpdateDownloadPage::applyTexts(const WizardTexts& texts)
{
    setTitle(texts.DownloadingFiles);
    m_lblCurrentProgress->setText(texts.CurrentProgress);
    m_lblTotalProgress->setText(texts.TotalProgress);
}

void UpdateDownloadPage::initializePage()
{
    // Cleared on each entry, so a wizard restarted with the same page shows no earlier file or
    // failure. m_running keeps isComplete false until run ends.
    m_failed = false;
    m_running = true;
    m_lblFile->clear();
    m_lblFailure->clear();
    setFinalPage(false);
    setProgress(m_pbCurrent, 0, 1);
    setProgress(m_pbTotal, 0, 1);
    // The page shows first; the download then runs while the wizard keeps painting.
    QTimer::singleShot(0, this, &UpdateDownloadPage::run);
}

void UpdateDownloadPage::run()
{
    WebUpdateWizard* wizard = updateWizard();
    // Closed before the download began: nothing is fetched behind the user's back.
    if (!wizard->isVisible() || wizard->currentPage() != this)
        return;
    const UpdateCheck* check = wizard->knownCheck();
    // Without a known check or control file, nothing is fetched and this failure result goes on to
    // showFailure as an InstallFailed.
    InstallResult result{InstallStatus::InstallFailed, QStringLiteral("nothing to install"), false};
    if (check && check->control) {
        // While this flag is set, the wizard's reject cancels the transfer instead of closing, and
        // install only returns once it has stopped.
        wizard->setDownloading(true);
        result = wizard->update().install(*check->control);
        wizard->setDownloading(false);
    }
    // Stored before any navigation, so the complete page and the wizard's accept can read it
    // (accept restarts on its restart flag).
    wizard->setInstallResult(result);
    m_running = false;
    // The downloading flag is already cleared here, so this reject really closes the wizard.
    if (result.status == InstallStatus::Cancelled)
        return wizard->reject();
    if (result.status == InstallStatus::Installed)
        return void(wizard->next());
    showFailure(result);
}

void UpdateDownloadPage::showFailure(const InstallResult& result)
{
    const WizardTexts& t = texts();
    // NotVerified and InstallFailed have their own texts; every other status falls back to
    // FailedDownload.
    const QString& what = result.status == InstallStatus::NotVerified     ? t.NotVerified
                          : result.status == InstallStatus::InstallFailed ? t.InstallFailed
                                                                          : t.FailedDownload;
    m_lblFailure->setText(what + QLatin1Char('\n') + t.NothingChanged);
    // m_failed makes nextId return -1, so the page becomes the last. completeChanged makes the
    // wizard ask isComplete again, which is now true because run cleared m_running.
    m_failed = true;
    setFinalPage(true);
    emit completeChanged();
}

bool UpdateDownloadPage::isComplete() const
{
    return !m_running;
}

// While files arrive the page leads on (its cancel button stays); a failure makes it the last.
int UpdateDownloadPage::nextId() const
{
    return m_failed ? -1 : WebUpdateWizard::CompletePage;
}

void UpdateDownloadPage::setProgress(QProgressBar* bar, qint64 done, qint64 total)
{
    // The product is taken in qint64, so large byte counts do not overflow an int before the
    // division: 3 of 4 gives 750. A total of zero or below shows an empty bar.
    bar->setValue(total > 0 ? static_cast<int>(done * ProgressSteps / total) : 0);
}

} // namespace kit
