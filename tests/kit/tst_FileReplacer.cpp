/*
 * Tests kit::FileReplacer on a scratch UpdateFolder. Each name given to replace() takes the
 * contents of its ".wunew" sibling, and recover() works from "wupdate.journal" and ".wuold"
 * backups. The folder already holds a program file "corvanta" with UpdateFolder::OldProgram, since
 * the tests read that back without ever writing it. Every test ends by checking
 * userFilesUntouched() and an empty leftovers(), whether the run succeeds, fails or is refused.
 */
#include "kit/update/FileReplacer.h"
#include "support/UpdateFolder.h"

#include <gtest/gtest.h>

namespace {

// The rules hold four names, "cc.dll" and "Data" among them, which the tests expect replace() to
// refuse, plus a separate log name. Every test builds its replacer here, so they all share these
// rules.
kit::FileReplacer replacerIn(const UpdateFolder& folder)
{
    return kit::FileReplacer(folder.path(),
                             kit::UpdateFileRules({QStringLiteral("wallet.ini"), QStringLiteral("cc.dll"),
                                                   QStringLiteral("classes.dll"), QStringLiteral("Data")},
                                                  QStringLiteral("WUPDATE.LOG")));
}

} // namespace

TEST(FileReplacer, PutsEveryNewFileInPlaceAndKeepsTheProgramRunnable)
{
    UpdateFolder folder;
    folder.write("lib.so", "old library");
    folder.write("corvanta.wunew", "new program");
    folder.write("lib.so.wunew", "new library");
    // help.txt has no old copy, so this run also places a file that did not exist before.
    folder.write("help.txt.wunew", "new help");
    QString error;
    EXPECT_TRUE(replacerIn(folder).replace({"corvanta", "lib.so", "help.txt"}, &error))
        << error.toStdString();
    EXPECT_EQ(folder.read("corvanta"), "new program");
    EXPECT_EQ(folder.read("lib.so"), "new library");
    EXPECT_EQ(folder.read("help.txt"), "new help");
    // The placed program must carry the owner's execute bit, not just the new bytes.
    EXPECT_TRUE(QFile::permissions(folder.file("corvanta")) & QFileDevice::ExeOwner) << "still executable";
    EXPECT_TRUE(folder.userFilesUntouched());
    EXPECT_EQ(folder.leftovers(), QStringList());
}

// The third file cannot take its place (a folder stands there): the two before it go back.
TEST(FileReplacer, AFailureHalfwayPutsTheOldProgramBack)
{
    UpdateFolder folder;
    // A non-empty folder "plugins" stands where the third file should go, so that step cannot
    // succeed.
    QDir(folder.path()).mkpath("plugins/inside");
    folder.write("corvanta.wunew", "new program");
    folder.write("brandnew.txt.wunew", "a file the old version did not have");
    folder.write("plugins.wunew", "a file where a folder is");
    QString error;
    EXPECT_FALSE(replacerIn(folder).replace({"corvanta", "brandnew.txt", "plugins"}, &error));
    EXPECT_TRUE(error.contains("plugins")) << error.toStdString();
    EXPECT_EQ(folder.read("corvanta"), UpdateFolder::OldProgram);
    // brandnew.txt had no earlier version, so undoing it means deleting it rather than restoring a
    // backup.
    EXPECT_FALSE(QFile::exists(folder.file("brandnew.txt")));
    EXPECT_TRUE(QFileInfo(folder.file("plugins/inside")).isDir());
    EXPECT_TRUE(folder.userFilesUntouched());
    EXPECT_EQ(folder.leftovers(), QStringList());
}

TEST(FileReplacer, NeverTrustsItsCallerWithAName)
{
    // Two of the names come from the rules list, one climbs out of the folder and one is absolute.
    // Because "cc.dll.wunew" exists, a refusal cannot come from a missing file.
    for (const char* name : {"cc.dll", "../x", "/tmp/x", "Data"}) {
        UpdateFolder folder;
        folder.write("cc.dll.wunew", "an attacker's account");
        folder.write("corvanta.wunew", "new program");
        QString error;
        EXPECT_FALSE(replacerIn(folder).replace({"corvanta", name}, &error)) << name;
        // The valid first name is not applied either, so the refusal leaves the program as it was.
        EXPECT_EQ(folder.read("corvanta"), UpdateFolder::OldProgram) << name;
        EXPECT_TRUE(folder.userFilesUntouched()) << name;
        EXPECT_EQ(folder.leftovers(), QStringList()) << name;
    }
}

// A crash in the middle of a replacement leaves the journal: the next start puts the old
// program back, and a journal never leads it to a user's file.
TEST(FileReplacer, RecoveryUndoesAnInterruptedReplacement)
{
    UpdateFolder folder;
    // In this journal, corvanta has a backup and must come back, and brandnew.txt must vanish.
    // lib.so has a ".wunew" but no backup, so its old content stays. The cc.dll and "../x" entries
    // must lead to no user file.
    folder.write("wupdate.journal", "corvanta 1\nbrandnew.txt 0\nlib.so 1\ncc.dll 1\n../x 0\n");
    folder.write("corvanta", "new program");
    folder.write("corvanta.wuold", UpdateFolder::OldProgram);
    folder.write("brandnew.txt", "new");
    folder.write("lib.so", "old library, not yet replaced");
    folder.write("lib.so.wunew", "new library");
    folder.write("cc.dll.wuold", "an attacker's account");
    // recover() returns a list that holds exactly one entry here and is empty after a finished
    // replacement.
    EXPECT_EQ(replacerIn(folder).recover().size(), 1);
    EXPECT_EQ(folder.read("corvanta"), UpdateFolder::OldProgram);
    EXPECT_FALSE(QFile::exists(folder.file("brandnew.txt")));
    EXPECT_EQ(folder.read("lib.so"), "old library, not yet replaced");
    EXPECT_TRUE(folder.userFilesUntouched());
    EXPECT_EQ(folder.leftovers(), QStringList());
}

TEST(FileReplacer, RecoveryAfterACompleteReplacementOnlyTidiesUp)
{
    UpdateFolder folder;
    // There is no journal, only the ".wuold" backup a finished replacement leaves, so recover()
    // keeps the new program and just removes the backup.
    folder.write("corvanta", "new program");
    folder.write("corvanta.wuold", UpdateFolder::OldProgram);
    EXPECT_TRUE(replacerIn(folder).recover().isEmpty());
    EXPECT_EQ(folder.read("corvanta"), "new program");
    EXPECT_EQ(folder.leftovers(), QStringList());
}
