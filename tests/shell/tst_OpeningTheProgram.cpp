/*
 * Starts the real program in-process on a seeded folder and, from a timer that fires once the main
 * window should be up, checks the first page, its catalogue tree, which databases the process
 * holds open, and navigation to the report and About pages. The check runs inside runProgram's
 * event loop and closes the menu to end it. A flag set at its end shows it ran to completion.
 * Afterwards every recorded message box is examined so that no page reported an error.
 */
#include "ProgramFolder.h"
#include "info/widgets/TfAbout.h"
#include "info/widgets/TfIntroducao.h"
#include "reports/widgets/TfRelatorios.h"
#include "shell/widgets/StartUp.h"
#include "store/StorageSeed.h"
#include "support/DialogRecorder.h"
#include "ui/widgets/TfMainMenu.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

using Role = ProgramFolder::Role;

namespace {

// Returns the first visible main window among the top-level widgets, or null when none is shown
// yet.
ui::TfMainMenu* shownMainMenu()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<ui::TfMainMenu*>(widget); menu && menu->isVisible())
            return menu;
    return nullptr;
}

// Whether this process holds the file open, as a database connection does.
bool heldOpen(const QString& file)
{
    // canonicalFilePath is empty for a file that does not exist; an empty path never matches, so a
    // missing file counts as not held.
    const QString wanted = QFileInfo(file).canonicalFilePath();
    // Linux only: each entry under /proc/self/fd is a symbolic link to whatever its descriptor
    // refers to.
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo& each : descriptors.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot))
        if (!wanted.isEmpty() && each.symLinkTarget() == wanted)
            return true;
    return false;
}

} // namespace

// The real program opens on the introduction page with the catalogue in its trees, having opened
// the catalogue database and not the account; the report selection and About items lead to
// their pages.
TEST(OpeningTheProgram, TheIntroductionPageOpensOnlyTheCatalogue)
{
    ProgramFolder folder;
    store::StorageSeed::writeMissing(folder.path(), shell::StorageSession::keyText(Role::Account),
                                     shell::StorageSession::keyText(Role::Catalogue));
    DialogRecorder dialogs;
    bool checked = false;
    // 200 ms gives start-up time to show the main window before the checks run inside the
    // program's event loop.
    QTimer::singleShot(200, [&] {
        ui::TfMainMenu* menu = shownMainMenu();
        ASSERT_NE(menu, nullptr);
        auto* introduction = qobject_cast<info::TfIntroducao*>(menu->page(ui::Page::Introducao));
        ASSERT_NE(introduction, nullptr);
        EXPECT_EQ(menu->currentPage(), ui::Page::Introducao);
        EXPECT_TRUE(introduction->isVisible());
        auto* rubrics = introduction->findChild<QTreeWidget*>(QStringLiteral("JvDBTVDespesas"));
        // The catalogue's expense tree has 13 top-level items; the report page's category box is
        // expected to hold the same count.
        EXPECT_EQ(rubrics->topLevelItemCount(), 13);
        // The introduction page needs only the catalogue, so only the catalogue's working file may
        // be held open, not the account's.
        EXPECT_TRUE(heldOpen(folder.working(Role::Catalogue)));
        EXPECT_FALSE(heldOpen(folder.working(Role::Account)));

        // Items4 of the account bar selects the report page, and Items0 of the information bar the
        // About page.
        menu->JvXPBarContaCorrenteItems4Click();
        auto* reports = qobject_cast<reports::TfRelatorios*>(menu->page(ui::Page::Relatorios));
        ASSERT_NE(reports, nullptr);
        EXPECT_TRUE(reports->isVisible());
        EXPECT_EQ(reports->findChild<QComboBox*>(QStringLiteral("LMDComboBoxCat"))->count(), 13);
        menu->JvXPBarInformacaoItems0Click();
        EXPECT_NE(qobject_cast<info::TfAbout*>(menu->page(ui::Page::About)), nullptr);
        EXPECT_EQ(menu->currentPage(), ui::Page::About);
        // Set last, so a failed assertion above returns early and leaves it false for the check
        // after the run.
        checked = true;
        menu->close();
    });
    EXPECT_EQ(shell::runProgram(folder.path(), {}), 0);
    EXPECT_TRUE(checked);
    // Any error box recorded during the run means a page failed; its text goes into the failure
    // message.
    for (const kit::DialogRequest& box : dialogs.requests())
        EXPECT_NE(box.kind, kit::DialogKind::Error) << "a page failed: " << box.text.toStdString();
}
