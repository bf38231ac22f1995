/*
 * Exercises the update check and install against a local test server and a temporary program
 * folder. Each test starts from a release of two files, one of them served packed, whose version
 * is above the installed 1.0.0. The fixture's check() publishes the release before every check, so
 * a test may change the release or the server's routes first. install() takes the control file
 * that a NewVersion check returned. The tests show which outcome each status stands for and that
 * any refused or failed step leaves the old program, the user's files and no leftovers.
 */
#include "kit/update/WebUpdate.h"
#include "support/UpdateFolder.h"
#include "support/UpdateRelease.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using kit::InstallStatus;
using kit::UpdateStatus;

namespace {

// Path of the control file on the test server; request lists are compared against it.
const QString ControlPath = QStringLiteral("/wuCorvanta/Corvanta.INF");

class WebUpdateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        release.addFile(QStringLiteral("corvanta"), "new program");
        // The true flag makes this file travel packed: it is asked for by its ".z" name and must
        // arrive unpacked.
        release.addFile(QStringLiteral("corvanta_de.qm"), QByteArray(5000, 'd'), true);
        // The empty language key holds the news text used when no language matches.
        release.control().whatsNew[QString()] = QStringLiteral("Faster");
        update.setInstalledVersion(QStringLiteral("1.0.0"));
        // The settings point the updater at this test's folder and server.
        update.setSettings(release.settings(folder.path(), server));
    }

    kit::UpdateCheck check()
    {
        // Publishing again before each check makes any change a test made to the release take
        // effect.
        release.publish(server);
        return update.check();
    }

    kit::InstallResult checkAndInstall()
    {
        const kit::UpdateCheck found = check();
        EXPECT_EQ(found.status, UpdateStatus::NewVersion) << found.detail.toStdString();
        // Without a control file there is nothing to install; the failure is returned instead of
        // dereferencing the empty optional.
        if (!found.control)
            return {InstallStatus::InstallFailed, QStringLiteral("no control file"), false};
        return update.install(*found.control);
    }

    // The state every refused or failed install must leave: the old program, no new translation
    // file, untouched user files and nothing left over.
    void expectOldProgram(const char* what)
    {
        EXPECT_EQ(folder.read("corvanta"), UpdateFolder::OldProgram) << what;
        EXPECT_FALSE(QFile::exists(folder.file("corvanta_de.qm"))) << what;
        EXPECT_TRUE(folder.userFilesUntouched()) << what;
        EXPECT_EQ(folder.leftovers(), QStringList()) << what;
    }

    QByteArray log() const { return folder.read("WUPDATE.LOG"); }

    UpdateFolder folder;
    UpdateServer server;
    UpdateRelease release;
    // Declared last, so it is destroyed before the folder, server and release it uses.
    kit::WebUpdate update;
};

} // namespace

TEST_F(WebUpdateTest, InstallsANewerVersionAndLeavesTheUsersFilesAlone)
{
    // The restart flag in the control file comes back in the install result.
    release.control().restart = true;
    const kit::InstallResult result = checkAndInstall();
    EXPECT_EQ(result.status, InstallStatus::Installed) << result.detail.toStdString();
    EXPECT_TRUE(result.restart);
    EXPECT_EQ(folder.read("corvanta"), "new program");
    EXPECT_EQ(folder.read("corvanta_de.qm"), QByteArray(5000, 'd')) << "a packed file arrives unpacked";
    EXPECT_TRUE(folder.userFilesUntouched());
    EXPECT_EQ(folder.leftovers(), QStringList());
    // The control file is fetched first, then each file in order, the packed one by its ".z" name.
    EXPECT_EQ(server.requests(),
              (QStringList{ControlPath, "/wuCorvanta/corvanta", "/wuCorvanta/corvanta_de.qm.z"}));
    EXPECT_EQ(server.lastUserAgent(), "TWebUpdate");
    EXPECT_TRUE(log().contains("version 1.1.0 is available")) << log().constData();
    EXPECT_TRUE(log().contains("Version 1.1.0 is installed: corvanta, corvanta_de.qm")) << log().constData();
}

TEST_F(WebUpdateTest, ComparesVersionsAsNumbers)
{
    struct Case
    {
        const char* installed;
        const char* offered;
        UpdateStatus status;
    };
    // "1.10" is above "1.9" as a number, "1.1" equals "1.1.0", and an installed version that does
    // not parse gives Unreadable rather than a new version.
    const Case cases[] = {{"1.9", "1.10", UpdateStatus::NewVersion},
                          {"1.10", "1.9", UpdateStatus::UpToDate},
                          {"1.1", "1.1.0", UpdateStatus::UpToDate},
                          {"1.0.0", "1.0.0.1", UpdateStatus::NewVersion},
                          {"1.0-beta", "2.0", UpdateStatus::Unreadable}};
    for (const Case& c : cases) {
        update.setInstalledVersion(QString::fromLatin1(c.installed));
        release.setVersion(QString::fromLatin1(c.offered));
        EXPECT_EQ(check().status, c.status) << c.installed << " / " << c.offered;
        // NewVersionAvailable reports the outcome of the last check.
        EXPECT_EQ(update.NewVersionAvailable(), c.status == UpdateStatus::NewVersion) << c.installed;
    }
}

TEST_F(WebUpdateTest, NoNewerVersionAndNoFilesAndNoControlFileAreToldApart)
{
    release.setVersion(QStringLiteral("1.0.0"));
    EXPECT_EQ(check().status, UpdateStatus::UpToDate);
    release.setVersion(QStringLiteral("2.0"));
    release.control().files.clear();
    EXPECT_EQ(check().status, UpdateStatus::NoFiles);
    // Only the URL changes, to a path the server has nothing for, which must read as no update on
    // the server rather than unreachable.
    kit::UpdateSettings elsewhere = update.settings();
    elsewhere.url = server.url(QStringLiteral("/nothing/here.INF"));
    update.setSettings(elsewhere);
    EXPECT_EQ(update.check().status, UpdateStatus::NoUpdateOnServer);
}

// A timeout-driven wait: the bound is generous, what matters is that it ends.
TEST_F(WebUpdateTest, AServerThatNeverAnswersEndsTheCheckAtTheTimeout)
{
    // The Silent route accepts the request and never answers, so only the timeout can end the
    // check.
    server.serve(ControlPath, UpdateServer::Route{{}, UpdateServer::Mode::Silent});
    kit::UpdateSettings settings = update.settings();
    settings.timeoutMs = 300;
    update.setSettings(settings);
    QElapsedTimer timer;
    timer.start();
    const kit::UpdateCheck found = update.check();
    EXPECT_EQ(found.status, UpdateStatus::Unreachable);
    // The bound is ten times the 300 ms timeout.
    EXPECT_LT(timer.elapsed(), 3000);
    EXPECT_TRUE(log().contains("no answer")) << log().constData();
}

TEST_F(WebUpdateTest, WithoutAServerTheCheckEndsAtOnce)
{
    kit::UpdateSettings settings = update.settings();
    // The test relies on nothing listening on port 1 of this machine, so the connection is
    // refused.
    settings.url = QUrl(QStringLiteral("http://127.0.0.1:1/wuCorvanta/Corvanta.INF"));
    update.setSettings(settings);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(update.check().status, UpdateStatus::Unreachable);
    // Ending under the timeout shows the refusal ended the check, not the timer.
    EXPECT_LT(timer.elapsed(), settings.timeoutMs);
}

TEST_F(WebUpdateTest, RefusesAControlFileThatIsNotTheMakersOrNotTheProgramsToRead)
{
    struct Case
    {
        const char* what;
        std::function<void()> prepare;
        UpdateStatus status;
    };
    // A freshly generated secret key, other than the one the release signs with.
    const QByteArray strangerKey = kit::UpdateSignature::generate().secretKey;
    const Case cases[] = {
        {"signed by someone else", [&] { server.serve(ControlPath, release.signedControl(strangerKey)); },
         UpdateStatus::NotVerified},
        {"not signed", [&] { server.serve(ControlPath, release.control().body(update.settings())); },
         UpdateStatus::NotVerified},
        {"a proxy's page", [&] { server.serve(ControlPath, "<html>Please log in</html>"); },
         UpdateStatus::Unreadable},
        {"larger than any control file",
         [&] { server.serve(ControlPath, QByteArray(kit::ControlFile::MaxBytes + 1, 'x')); },
         UpdateStatus::Unreadable},
        {"a redirect to plain http elsewhere",
         [&] {
             // An empty body, status 302 and a Location pointing at plain http on another host;
             // following it would leave the https-or-local rule, so the check must end as
             // unreachable.
             server.serve(ControlPath, UpdateServer::Route{
                                           {}, UpdateServer::Mode::Answer, 302, "http://example.invalid/x"});
         },
         UpdateStatus::Unreachable},
    };
    for (const Case& c : cases) {
        // Each case starts from the published release, then replaces the control file's route.
        release.publish(server);
        c.prepare();
        const kit::UpdateCheck found = update.check();
        EXPECT_EQ(found.status, c.status) << c.what << ": " << found.detail.toStdString();
        // No refusal may hand back a control file that install could act on.
        EXPECT_FALSE(found.control) << c.what;
    }
    // None of the program's files was requested in any case.
    EXPECT_EQ(server.requests().filter(QStringLiteral("corvanta")), QStringList()) << "no file was fetched";
}

// Signed by the maker all the same: a name outside the program's own files, or a size beyond
// bounds, makes the whole control file unreadable and nothing is fetched.
TEST_F(WebUpdateTest, RefusesHostileFileNamesAndSizesEvenWhenSigned)
{
    // Other programs' files, a folder, path escapes and the update log itself are all outside the
    // files an update may write.
    for (const char* name :
         {"cc.dll", "wallet.ini", "classes.dll", "Data", "../x", "/etc/passwd", "WUPDATE.LOG"}) {
        release.control().files = {{QString::fromLatin1(name), 4, QByteArray(32, '\1')}};
        EXPECT_EQ(check().status, UpdateStatus::Unreadable) << name;
    }
    // One shifted by 40 is 1099511627776 bytes, beyond any accepted size.
    release.control().files = {{QStringLiteral("corvanta"), qint64(1) << 40, QByteArray(32, '\1')}};
    EXPECT_EQ(check().status, UpdateStatus::Unreadable) << "a terabyte";
    // Every request made in this test was for the control file.
    EXPECT_EQ(server.requests().filter(QStringLiteral("Corvanta.INF")).size(), server.requests().size())
        << "only the control file was asked for";
    EXPECT_TRUE(folder.userFilesUntouched());
}

TEST_F(WebUpdateTest, AFileThatDoesNotArriveWholeAndVerifiedReplacesNothing)
{
    const QString program = QStringLiteral("/wuCorvanta/corvanta");
    const QString packed = QStringLiteral("/wuCorvanta/corvanta_de.qm.z");
    struct Case
    {
        const char* what;
        QString path;
        UpdateServer::Route route;
        InstallStatus status;
    };
    QByteArray packedTampered = release.servedBytes(QStringLiteral("corvanta_de.qm.z"));
    // Flipping the lowest bit of byte 10 changes the packed body without changing its length, so
    // only the verification can catch it.
    packedTampered[10] = static_cast<char>(packedTampered[10] ^ 1);
    const Case cases[] = {
        {"tampered", program, {"NEW program"}, InstallStatus::NotVerified},
        {"a packed file tampered", packed, {packedTampered}, InstallStatus::NotVerified},
        {"broken off halfway",
         packed,
         {release.servedBytes("corvanta_de.qm.z"), UpdateServer::Mode::BreakOff},
         InstallStatus::DownloadFailed},
        {"shorter than signed", program, {"new"}, InstallStatus::DownloadFailed},
        {"longer than signed", program, {"new program, and more"}, InstallStatus::DownloadFailed},
        {"missing on the server",
         packed,
         {"gone", UpdateServer::Mode::Answer, 404},
         InstallStatus::DownloadFailed},
        {"never sent", packed, {{}, UpdateServer::Mode::Silent}, InstallStatus::DownloadFailed},
    };
    kit::UpdateSettings settings = update.settings();
    // A short timeout lets the Silent case end quickly.
    settings.timeoutMs = 300;
    update.setSettings(settings);
    for (const Case& c : cases) {
        // check() publishes again, and then this case's route replaces the one for its file, so
        // the previous case's route never carries over.
        const kit::UpdateCheck found = check();
        ASSERT_TRUE(found.control) << c.what;
        server.serve(c.path, c.route);
        const kit::InstallResult result = update.install(*found.control);
        EXPECT_EQ(result.status, c.status) << c.what << ": " << result.detail.toStdString();
        // Whatever went wrong, the folder must look as it did before the install.
        expectOldProgram(c.what);
    }
    EXPECT_TRUE(log().contains("Nothing was replaced")) << log().constData();
}

TEST_F(WebUpdateTest, AFailureHalfwayThroughTheReplacementLeavesTheOldProgram)
{
    // A folder at the translation file's place makes writing that file fail while the replacement
    // is under way; the log must say the old files were restored.
    QDir(folder.path()).mkpath(QStringLiteral("corvanta_de.qm/a folder in the way"));
    const kit::InstallResult result = checkAndInstall();
    EXPECT_EQ(result.status, InstallStatus::InstallFailed);
    EXPECT_EQ(folder.read("corvanta"), UpdateFolder::OldProgram);
    EXPECT_TRUE(folder.userFilesUntouched());
    EXPECT_EQ(folder.leftovers(), QStringList());
    EXPECT_TRUE(log().contains("The old files were put back")) << log().constData();
}

TEST_F(WebUpdateTest, DownloadsWaitInTheTemporaryFolderFirst)
{
    kit::UpdateSettings settings = update.settings();
    // A relative temporary folder lies inside the program folder; after the install no downloaded
    // file may remain in it.
    settings.tempDirectory = QStringLiteral("downloads");
    update.setSettings(settings);
    EXPECT_EQ(checkAndInstall().status, InstallStatus::Installed);
    EXPECT_EQ(folder.read("corvanta"), "new program");
    EXPECT_EQ(QDir(folder.file("downloads")).entryList(QDir::Files), QStringList());
}

TEST_F(WebUpdateTest, RestartsOnlyThroughTheProgramsOwnRestart)
{
    // With no handler set, restart reports failure.
    EXPECT_FALSE(update.restart()) << "without a way to restart";
    int restarts = 0;
    // The handler counts its calls and reports success.
    update.setRestartHandler([&restarts] { return ++restarts > 0; });
    EXPECT_TRUE(update.restart());
    EXPECT_EQ(restarts, 1);
}

TEST_F(WebUpdateTest, OnlyHttpsOrThisMachine)
{
    kit::UpdateSettings settings = update.settings();
    // Plain http to another host, ftp, a file URL and an empty URL are all refused before any
    // request.
    for (const char* url :
         {"http://example.invalid/wuCorvanta/Corvanta.INF", "ftp://127.0.0.1/x", "file:///etc/passwd", ""}) {
        settings.url = QUrl(QString::fromLatin1(url));
        update.setSettings(settings);
        const kit::UpdateCheck found = update.check();
        EXPECT_EQ(found.status, UpdateStatus::Unreachable) << url;
    }
    // None of the refused URLs reached the test server.
    EXPECT_TRUE(server.requests().isEmpty());
}
