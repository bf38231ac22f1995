#include "kit/update/widgets/WebUpdateWizard.h"

#include "kit/app/widgets/WaitCursor.h"
#include "kit/update/WebUpdate.h"
#include "kit/update/widgets/UpdateCheckPage.h"
#include "kit/update/widgets/UpdateCompletePage.h"
#include "kit/update/widgets/UpdateComponentsPage.h"
#include "kit/update/widgets/UpdateDownloadPage.h"
#include "kit/update/widgets/UpdateWelcomePage.h"
#include "kit/update/widgets/UpdateWhatsNewPage.h"

#include <QAbstractButton>

namespace kit {

WebUpdateWizard::WebUpdateWizard(WebUpdate& update, QWidget* parent) : QWizard(parent), m_update(update)
{
    setObjectName(QStringLiteral("WebUpdateWizard"));
    setWizardStyle(ClassicStyle);
    // No way back: a check or a download is not undone by going back a page.
    setButtonLayout({Stretch, NextButton, FinishButton, CancelButton});
    setOptions(NoBackButtonOnStartPage | NoBackButtonOnLastPage | NoCancelButtonOnLastPage);
    setPage(WelcomePage, new UpdateWelcomePage(this));
    setPage(CheckPage, new UpdateCheckPage(this));
    setPage(WhatsNewPage, new UpdateWhatsNewPage(this));
    setPage(ComponentsPage, new UpdateComponentsPage(this));
    setPage(DownloadPage, new UpdateDownloadPage(update, this));
    setPage(CompletePage, new UpdateCompletePage(this));
    setMinimumSize(540, 380);
    applyFont(QFont(QStringLiteral("Verdana"), 9, QFont::Bold));
}

// A style sheet stops a font from passing on to the children: each page's widgets and each
// button gets it itself.
void WebUpdateWizard::applyFont(const QFont& font)
{
    setFont(font);
    for (int id : pageIds()) {
        page(id)->setFont(font);
        for (QWidget* widget : page(id)->findChildren<QWidget*>())
            widget->setFont(font);
    }
    for (WizardButton which : {NextButton, FinishButton, CancelButton})
        button(which)->setFont(font);
}

void WebUpdateWizard::setTexts(const WizardTexts& texts)
{
    m_texts = texts;
    setButtonText(NextButton, texts.NextButton);
    setButtonText(CancelButton, texts.CancelButton);
    setButtonText(FinishButton, texts.ExitButton);
    for (int id : pageIds())
        static_cast<UpdateWizardPage*>(page(id))->applyTexts(texts);
}

int WebUpdateWizard::Execute()
{
    m_check.reset();
    return run(WelcomePage);
}

bool WebUpdateWizard::DoUpdate()
{
    m_check = m_update.check();
    if (m_check->status != UpdateStatus::NewVersion)
        return false;
    run(CheckPage);
    return m_restarting;
}

int WebUpdateWizard::run(int startPage)
{
    m_install = {};
    m_restarting = false;
    setStartId(startPage);
    restart();
    return exec();
}

const UpdateCheck& WebUpdateWizard::checkResult()
{
    if (!m_check) {
        WaitCursor wait;
        m_check = m_update.check();
    }
    return *m_check;
}

void WebUpdateWizard::accept()
{
    if (currentId() == CompletePage && m_install.restart)
        m_restarting = m_update.restart();
    QWizard::accept();
}

// While files arrive a cancel stops the download first; the download page closes the wizard
// once nothing is left half done.
void WebUpdateWizard::reject()
{
    if (m_downloading) {
        m_update.cancel();
        return;
    }
    QWizard::reject();
}

} // namespace kit
