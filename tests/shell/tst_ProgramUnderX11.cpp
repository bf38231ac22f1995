#include "ProgramFolder.h"
#include "XDisplay.h"
#include "store/StorageSeed.h"

#include <QProcess>
#include <gtest/gtest.h>

using Role = ProgramFolder::Role;

namespace {

QString seen(const XDisplay& x, qint64 pid)
{
    QStringList titles;
    for (const XDisplay::Window& window : x.windowsOf(pid))
        titles << QStringLiteral("\"%1\" (WM_NAME \"%2\")").arg(window.netWmName, window.wmName);
    return QStringLiteral("windows seen: ") + titles.join(QStringLiteral(", "));
}

// The built program in a program folder of its own, under a private X server with a window
// manager: what a user sees on a Linux desktop.
class ProgramUnderX11 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_x = std::make_unique<XDisplay>();
        if (m_x->serverMissing())
            GTEST_SKIP() << "no X server for this test: " << m_x->error().toStdString();
        ASSERT_TRUE(m_x->error().isEmpty()) << m_x->error().toStdString();
        store::StorageSeed::writeMissing(m_folder.path(), shell::StorageSession::keyText(Role::Account),
                                         shell::StorageSession::keyText(Role::Catalogue));
        const QString program = m_folder.file("corvanta");
        ASSERT_TRUE(QFile::copy(QStringLiteral(CORVANTA_BINARY_DIR "/corvanta"), program));
        QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
    }

    void TearDown() override
    {
        if (m_program.state() != QProcess::NotRunning) {
            m_program.kill();
            m_program.waitForFinished(5000);
        }
        m_x.reset();
    }

    void writeSettings(int language)
    {
        m_folder.makeSettings(
            QStringLiteral("[WALLET]\r\nHeight=700\r\nLeft=20\r\nTop=20\r\nWidth=991\r\nAL=%1\r\n")
                .arg(language)
                .toUtf8());
    }

    void start()
    {
        m_program.setProcessEnvironment(m_x->environment());
        m_program.start(m_folder.file("corvanta"), {});
        ASSERT_TRUE(m_program.waitForStarted(10000));
    }

    // Waits for a window of the program whose title begins with `prefix` and checks that the
    // window system shows exactly `title`, in both title properties. (The main window is called
    // "Corvanta" alone only until its first page is shown.)
    std::optional<XDisplay::Window> expectWindow(const QString& prefix, const QString& title)
    {
        const auto window = m_x->waitForWindow(m_program.processId(), prefix);
        EXPECT_TRUE(window) << "no window \"" << prefix.toStdString() << "...\"; "
                            << seen(*m_x, m_program.processId()).toStdString() << "; " << programState();
        if (window) {
            EXPECT_EQ(window->netWmName.toStdString(), title.toStdString());
            EXPECT_EQ(window->wmName.toStdString(), title.toStdString());
        }
        return window;
    }

    // The window manager's close (Alt+F4 in openbox), with nothing pending: the window goes
    // and the program ends. A key lost on a busy machine is pressed again, as a user would;
    // a window that went while the program stays is the fault this looks for.
    void closeAndExpectTheEnd(const XDisplay::Window& mainWindow)
    {
        const qint64 pid = m_program.processId();
        for (int attempt = 0; attempt < 3 && !m_x->windowsOf(pid).isEmpty(); ++attempt) {
            m_x->activate(mainWindow.id);
            m_x->keys({QStringLiteral("alt+F4")});
            m_x->waitUntilGone(pid, QString(), 5000);
        }
        ASSERT_TRUE(m_x->windowsOf(pid).isEmpty())
            << "Alt+F4 did not close the window; " << seen(*m_x, pid).toStdString();
        ASSERT_TRUE(m_program.waitForFinished(30000)) << "the program went on after its window closed";
        EXPECT_EQ(m_program.exitCode(), 0) << m_program.readAllStandardError().toStdString();
        EXPECT_FALSE(QFileInfo::exists(m_folder.data()));
    }

    std::string programState()
    {
        if (m_program.state() == QProcess::Running)
            return "the program runs";
        return "the program ended with " + std::to_string(m_program.exitCode()) + ": " +
               m_program.readAllStandardError().toStdString();
    }

    std::unique_ptr<XDisplay> m_x;
    ProgramFolder m_folder;
    QProcess m_program;
};

} // namespace

// The title carries the page's caption in the settings' language and nothing after it.
TEST_F(ProgramUnderX11, TheMainWindowTitleIsExactlyThePagesCaption)
{
    const std::pair<int, const char*> cases[] = {
        {1, "Corvanta - O programa"}, {2, "Corvanta - The program"}, {5, "Corvanta - Das Programm"}};
    for (const auto& [language, title] : cases) {
        SCOPED_TRACE(title);
        writeSettings(language);
        start();
        const auto window = expectWindow(QStringLiteral("Corvanta - "), QString::fromUtf8(title));
        ASSERT_TRUE(window);
        closeAndExpectTheEnd(*window);
    }
}

// Without wallet.ini the start-up's own box comes first, captioned in English.
TEST_F(ProgramUnderX11, TheMissingSettingsBoxIsCaptionedAttention)
{
    start();
    const auto box = expectWindow(QStringLiteral("ATT"), QStringLiteral("ATTENTION"));
    ASSERT_TRUE(box);
    m_x->activate(box->id);
    m_x->keys({QStringLiteral("Return")});
    const auto window = expectWindow(QStringLiteral("Corvanta - "), QStringLiteral("Corvanta - O programa"));
    ASSERT_TRUE(window);
    closeAndExpectTheEnd(*window);
}

// A keyboard user reaches "English" in the language group: the question's caption is the
// main window's own "Confirmação"; Enter answers its default, No, and the program goes on.
TEST_F(ProgramUnderX11, TheLanguageQuestionIsCaptionedConfirmacao)
{
    writeSettings(1);
    start();
    const auto window = expectWindow(QStringLiteral("Corvanta - "), QStringLiteral("Corvanta - O programa"));
    ASSERT_TRUE(window);
    m_x->activate(window->id);
    // From the window's first focus: the five account items, "Deutsch", "English".
    m_x->keys({"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "space"});
    const auto question = expectWindow(QStringLiteral("Conf"), QStringLiteral("Confirmação"));
    ASSERT_TRUE(question);
    m_x->activate(question->id);
    m_x->keys({QStringLiteral("Return")});
    EXPECT_TRUE(m_x->waitUntilGone(m_program.processId(), QStringLiteral("Conf")));
    closeAndExpectTheEnd(*window);
}

// The notice shows while the movements page opens, without taking the keyboard; once it has
// gone the main window is the active one and names the page.
TEST_F(ProgramUnderX11, TheNoticeLeavesTheKeyboardWithTheMainWindow)
{
    writeSettings(1);
    start();
    const auto window = expectWindow(QStringLiteral("Corvanta - "), QStringLiteral("Corvanta - O programa"));
    ASSERT_TRUE(window);
    m_x->activate(window->id);
    m_x->keys({"Tab", "space"}); // "Movimentos da conta", the first item that takes the focus
    const auto notice = expectWindow(QStringLiteral("Inf"), QStringLiteral("Informação"));
    ASSERT_TRUE(notice);
    EXPECT_EQ(m_x->activeWindow(), window->id) << "the notice took the activation";
    EXPECT_TRUE(m_x->waitUntilGone(m_program.processId(), QStringLiteral("Inf")));
    expectWindow(QStringLiteral("Corvanta - M"), QStringLiteral("Corvanta - Movimentos da conta"));
    EXPECT_EQ(m_x->activeWindow(), window->id) << "the keys go nowhere after the notice";
    closeAndExpectTheEnd(*window);
}
