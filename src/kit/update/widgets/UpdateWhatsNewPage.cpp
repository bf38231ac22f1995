/*
 * Shows the new version's news in a read-only text box and offers one context-menu action that
 * writes the text to a temporary file and opens it. initializePage fills the box from the control
 * file of the wizard's known check, in the language of the WebUpdate. nextId always leads to the
 * components page.
 */
#include "kit/update/widgets/UpdateWhatsNewPage.h"

#include "kit/update/WebUpdate.h"
#include "kit/update/widgets/WebUpdateWizard.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QUrl>
#include <QVBoxLayout>

namespace kit {

UpdateWhatsNewPage::UpdateWhatsNewPage(QWidget* parent)
    : UpdateWizardPage(parent), m_memWhatsNew(new QPlainTextEdit(this)), m_actWhatsNewPopup(new QAction(this))
{
    setObjectName(QStringLiteral("WhatsNewPage"));
    m_memWhatsNew->setObjectName(QStringLiteral("memWhatsNew"));
    m_memWhatsNew->setReadOnly(true);
    m_actWhatsNewPopup->setObjectName(QStringLiteral("actWhatsNewPopup"));
    // With ActionsContextMenu, the right-click menu lists the widget's own actions, here just the
    // open-in-editor action.
    m_memWhatsNew->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_memWhatsNew->addAction(m_actWhatsNewPopup);
    connect(m_actWhatsNewPopup, &QAction::triggered, this, &UpdateWhatsNewPage::openInEditor);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_memWhatsNew);
}

void UpdateWhatsNewPage::applyTexts(const WizardTexts& texts)
{
    setTitle(texts.WhatsNew);
    m_actWhatsNewPopup->setText(texts.WhatsNewPopup);
}

void UpdateWhatsNewPage::initializePage()
{
    const UpdateCheck* check = updateWizard()->knownCheck();
    const WebUpdate& update = updateWizard()->update();
    // The box is left empty when no check has run or the check brought no control file.
    m_memWhatsNew->setPlainText(check && check->control ? check->control->whatsNewFor(update.languageId())
                                                        : QString());
}

int UpdateWhatsNewPage::nextId() const
{
    return WebUpdateWizard::ComponentsPage;
}

void UpdateWhatsNewPage::openInEditor()
{
    const QString path = QDir(QDir::tempPath()).filePath(QStringLiteral("whatsnew.txt"));
    QSaveFile file(path);
    // The editor is opened only if open, write and commit all succeed. QSaveFile writes to a
    // temporary file and replaces the target on commit; on any failure nothing happens.
    if (file.open(QIODevice::WriteOnly) && file.write(m_memWhatsNew->toPlainText().toUtf8()) >= 0 &&
        file.commit())
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace kit
