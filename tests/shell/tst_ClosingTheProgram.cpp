/*
 * Runs the real program through shell::runProgram and closes it with the main menu's "Fechar"
 * item, with and without an unsaved edit in the description editor. A single-shot timer drives the
 * menu once the event loop runs. BoxAnswerer answers each confirmation box as it opens, and a
 * watchdog ends a run that does not end by itself. Afterwards the test checks the questions that
 * were asked, the window and editor after each refusal, that the data folder is gone, and that the
 * account file was written back with its saved descriptions unchanged.
 */
#include "ProgramFolder.h"
#include "shell/widgets/StartUp.h"
#include "store/LedgerGenerator.h"
#include "store/StorageSeed.h"
#include "ui/widgets/TfMSN.h"
#include "ui/widgets/TfMainMenu.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <deque>
#include <gtest/gtest.h>
#include <sys/stat.h>

using Role = ProgramFolder::Role;

namespace {

// Joins every description in ID order with '|', so the saved movements can be compared as one
// string.
const QString AllDescriptions =
    QStringLiteral("select group_concat(descricao, '|') from (select descricao from conta order by ID)");

// A program folder with an account of a few movements and Portuguese settings.
void prepare(ProgramFolder& folder)
{
    // Builds a plain account, enciphers it into the folder, and deletes the plain copy.
    // writeMissing then adds only the storage files that do not exist yet, so the enciphered
    // account is kept.
    const QString plain = folder.file("plain-account.db");
    store::LedgerGenerator::createAccount(plain, {.movements = 6, .years = 1});
    folder.encipher(plain, Role::Account);
    QFile::remove(plain);
    store::StorageSeed::writeMissing(folder.path(), shell::StorageSession::keyText(Role::Account),
                                     shell::StorageSession::keyText(Role::Catalogue));
    folder.makeSettings("[WALLET]\r\nHeight=700\r\nLeft=20\r\nTop=20\r\nWidth=991\r\nAL=1\r\n");
}

// When a file is replaced by a new one, it gets a new inode; the test uses this to see that a file
// was rewritten. If stat fails, the zeroed struct gives 0.
ino_t inode(const QString& path)
{
    struct stat info
    {
    };
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_ino;
}

// Returns null once the main window is closed or hidden, which is how the clicking loop knows the
// run is ending.
ui::TfMainMenu* shownMainMenu()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* menu = qobject_cast<ui::TfMainMenu*>(widget); menu && menu->isVisible())
            return menu;
    }
    return nullptr;
}

// Answers the real questions as a user does: reads the box, then clicks Yes or presses Enter
// (the default button) for No. Other boxes are closed with Enter.
class BoxAnswerer
{
public:
    // A polling timer is needed because the box runs its own event loop; the timer keeps firing
    // inside that loop. Answers are used in order, and once they run out every box gets No.
    explicit BoxAnswerer(std::deque<QMessageBox::StandardButton> answers) : m_answers(std::move(answers))
    {
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { answerOpenBox(); });
        m_poll.start();
    }

    QStringList questions; // caption, a bar, the text
    // Stays true only if every box with a Yes button had No as its default.
    bool noWasDefault = true;

private:
    void answerOpenBox()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // A box without Yes is not a question, so it is closed and not recorded.
        if (!box->button(QMessageBox::Yes)) {
            QTest::keyClick(box, Qt::Key_Return); // the page's own notes (a negative balance)
            return;
        }
        questions << box->windowTitle() + QStringLiteral("|") + box->text();
        noWasDefault = noWasDefault && box->defaultButton() == box->button(QMessageBox::No);
        // For the answers {No, Yes}, the first box gets Enter and the second gets a click on Yes.
        const QMessageBox::StandardButton answer = m_answers.empty() ? QMessageBox::No : m_answers.front();
        if (!m_answers.empty())
            m_answers.pop_front();
        if (answer == QMessageBox::Yes)
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        else
            QTest::keyClick(box, Qt::Key_Return);
    }

    std::deque<QMessageBox::StandardButton> m_answers;
    QTimer m_poll;
};

} // namespace

// The "Fechar" item of the real program, with a movement left in edit on the movements page
// and without. The run must end by itself whenever the window closes: nothing else ends it here.
TEST(ClosingTheProgram, ExitItemAsksOnlyForAPendingEditAndEndsTheRun)
{
    // The exact title|text that each refused or accepted close must show.
    const QString question = QStringLiteral("Confirmação|Há alterações que não foram guardadas.\n\n"
                                            "Quer mesmo fechar o programa?");
    struct Case
    {
        const char* name;
        bool typeIntoEditor;
        std::deque<QMessageBox::StandardButton> answers; // one per click on "Fechar"
        QStringList questions;
    };
    const Case cases[] = {
        {"pending edit, Yes", true, {QMessageBox::Yes}, {question}},
        {"pending edit, No, then Yes", true, {QMessageBox::No, QMessageBox::Yes}, {question, question}},
        {"nothing pending", false, {QMessageBox::Yes}, {}},
    };
    // Set to 0 for every case and put back to 5000 after the last one.
    ui::TfMSN::setPause(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        prepare(folder);
        // Records the saved descriptions and the account file's inode before the run, so the test
        // can later see both that the file was written back and that its contents stayed the same.
        const QString savedBefore = ProgramFolder::query(folder.decipher(Role::Account), AllDescriptions);
        const ino_t accountInode = inode(folder.storage(Role::Account));
        BoxAnswerer answerer(c.answers);

        bool hung = false;
        QString typedText;
        QStringList stateAfterRefusal; // after each refused close: still visible, what the editor shows
        QObject scope;                 // a run that ended early leaves no timer behind
        // Fires once runProgram's event loop is running. Tying the timer to scope drops it if the
        // loop ends first.
        QTimer::singleShot(200, &scope, [&] {
            ui::TfMainMenu* menu = shownMainMenu();
            ASSERT_NE(menu, nullptr);
            ASSERT_EQ(menu->closeItem()->text(), QStringLiteral("Fechar"));
            menu->JvXPBarContaCorrenteItems0Click();
            auto* description = menu->findChild<QLineEdit*>(QStringLiteral("DBDescricao"));
            ASSERT_NE(description, nullptr);
            if (c.typeIntoEditor) {
                description->setFocus();
                QTest::keyClicks(description, QStringLiteral(" (por guardar)"));
                typedText = description->text();
            }
            // One click per planned answer, stopping once the window is gone. In "No, then Yes",
            // the first click is refused and recorded, and the second closes the window.
            for (size_t i = 0; i < c.answers.size() && shownMainMenu(); ++i) {
                QTest::mouseClick(menu->closeItem(), Qt::LeftButton);
                if (shownMainMenu())
                    stateAfterRefusal << QStringLiteral("visible:") + description->text();
            }
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // If the window closed but the run went on, this ends the event loop after 20 s and marks
        // the run as hung, so the test can finish.
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            hung = true;
            QCoreApplication::exit(0);
        });
        watchdog.start(20000);

        // Returns when the program's event loop ends, giving its exit code.
        EXPECT_EQ(shell::runProgram(folder.path(), {}), 0);

        EXPECT_FALSE(hung) << "the run went on after the window closed";
        EXPECT_EQ(answerer.questions, c.questions);
        EXPECT_TRUE(answerer.noWasDefault);
        if (c.typeIntoEditor) {
            EXPECT_TRUE(typedText.endsWith(QStringLiteral(" (por guardar)"))) << typedText.toStdString();
        }
        // Every question except the last was refused. Two questions give one entry, "visible:"
        // plus the typed text; no questions give max(0, -1) = 0 entries.
        const QStringList refusals(std::max<qsizetype>(0, c.questions.size() - 1),
                                   QStringLiteral("visible:") + typedText);
        EXPECT_EQ(stateAfterRefusal, refusals) << "No keeps the window and the edit";
        EXPECT_FALSE(QFileInfo::exists(folder.data()));
        EXPECT_NE(inode(folder.storage(Role::Account)), accountInode) << "cc.dll was not written back";
        EXPECT_EQ(ProgramFolder::query(folder.decipher(Role::Account), AllDescriptions), savedBefore)
            << "the pending change is dropped, the saved movements stay";
    }
    ui::TfMSN::setPause(5000);
}
