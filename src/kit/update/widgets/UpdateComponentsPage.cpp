/*
 * Lists the files of the offered update with their sizes for the user to read before downloading.
 * The page's Next button is relabelled to start the download, and it always leads to DownloadPage.
 */
#include "kit/update/widgets/UpdateComponentsPage.h"

#include "kit/update/widgets/WebUpdateWizard.h"

#include <QHeaderView>
#include <QLocale>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kit {

UpdateComponentsPage::UpdateComponentsPage(QWidget* parent)
    : UpdateWizardPage(parent), m_lvComponents(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("ComponentsPage"));
    m_lvComponents->setObjectName(QStringLiteral("lvComponents"));
    m_lvComponents->setColumnCount(2);
    m_lvComponents->setHeaderHidden(true);
    m_lvComponents->setRootIsDecorated(false);
    m_lvComponents->setSelectionMode(QAbstractItemView::NoSelection);
    m_lvComponents->setFocusPolicy(Qt::NoFocus); // a list to read, not to pick from
    m_lvComponents->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_lvComponents->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_lvComponents->header()->setStretchLastSection(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lvComponents);
}

void UpdateComponentsPage::applyTexts(const WizardTexts& texts)
{
    setTitle(texts.ComponentsAvail);
    // The Next button of this page is the one that starts the download, so it carries the
    // GetUpdateButton text.
    setButtonText(QWizard::NextButton, texts.GetUpdateButton);
}

void UpdateComponentsPage::initializePage()
{
    // The list is cleared each time the page is entered, so going back and forward does not list
    // the files twice.
    m_lvComponents->clear();
    const UpdateCheck* check = updateWizard()->knownCheck();
    if (!check || !check->control)
        return;
    for (const UpdateFile& file : check->control->files) {
        // The size shown is the unpacked size, formatted in the page's locale.
        auto* item = new QTreeWidgetItem(m_lvComponents, {file.name, locale().formattedDataSize(file.size)});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
}

int UpdateComponentsPage::nextId() const
{
    return WebUpdateWizard::DownloadPage;
}

} // namespace kit
