#pragma once

#include "kit/update/widgets/UpdateWizardPage.h"

class QLabel;
class QProgressBar;

namespace kit {

struct InstallResult;
class WebUpdate;

// Downloads, verifies and installs the files as soon as it is shown, with the progress of the
// file and of the whole; on a failure it says so and that nothing was changed.
class UpdateDownloadPage : public UpdateWizardPage
{
    Q_OBJECT
public:
    UpdateDownloadPage(const WebUpdate& update, QWidget* parent = nullptr);
    void applyTexts(const WizardTexts& texts) override;
    void initializePage() override;
    bool isComplete() const override;
    int nextId() const override;

private:
    void run();
    void showFailure(const InstallResult& result);
    static void setProgress(QProgressBar* bar, qint64 done, qint64 total);

    QLabel* m_lblCurrentProgress;
    QLabel* m_lblFile;
    QProgressBar* m_pbCurrent;
    QLabel* m_lblTotalProgress;
    QProgressBar* m_pbTotal;
    QLabel* m_lblFailure;
    bool m_running = false;
    bool m_failed = false;
};

} // namespace kit
