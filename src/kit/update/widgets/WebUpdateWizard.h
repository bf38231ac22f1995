#pragma once

#include "kit/update/UpdateOutcome.h"
#include "kit/update/WizardTexts.h"

#include <QWizard>
#include <optional>

namespace kit {

class WebUpdate;
class UpdateWizardPage;

// The update wizard over one WebUpdate: welcome, check, what's new, the files, the download
// with its progress, and the end with the restart. Its texts are one set of any language.
class WebUpdateWizard : public QWizard
{
    Q_OBJECT
public:
    enum PageId { WelcomePage, CheckPage, WhatsNewPage, ComponentsPage, DownloadPage, CompletePage };

    explicit WebUpdateWizard(WebUpdate& update, QWidget* parent = nullptr);

    WebUpdate& update() const { return m_update; }
    void setTexts(const WizardTexts& texts);
    const WizardTexts& texts() const { return m_texts; }

    // Runs modally from the welcome page on.
    int Execute();
    // The whole procedure once, without a word unless there is something to install: a check,
    // and for a newer version the wizard from what it found. True when the program restarts.
    bool DoUpdate();

    // What the check page found, running the check when nobody did.
    const UpdateCheck& checkResult();
    // What a check found so far; none before one ran.
    const UpdateCheck* knownCheck() const { return m_check ? &*m_check : nullptr; }
    const InstallResult& installResult() const { return m_install; }
    void setInstallResult(const InstallResult& result) { m_install = result; }
    bool restarting() const { return m_restarting; }
    // True while the download page waits for the files.
    void setDownloading(bool downloading) { m_downloading = downloading; }

    void accept() override;
    void reject() override;

private:
    int run(int startPage);
    void applyFont(const QFont& font);
    void applyButtonTexts();

    WebUpdate& m_update;
    WizardTexts m_texts;
    std::optional<UpdateCheck> m_check;
    InstallResult m_install;
    bool m_restarting = false;
    bool m_downloading = false;
    bool m_closeAfterDownload = false;
};

} // namespace kit
