/*
 * Tests shell::LoadSettings and shell::SaveSettings on wallet.dat files written by the test. The
 * results land in a FakeSettingsTarget's m_geometry and m_language. Loading applies each WALLET
 * key it can parse and keeps the target's value for any other. A missing file gets defaults, which
 * are applied and written at once. Saving rewrites known keys in place and keeps everything else.
 * A write that fails throws SettingsError.
 */
#include "FakeSettingsTarget.h"
#include "shell/Settings.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The ASSERT leaves only this helper on failure, not the calling test.
void writeText(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

QByteArray readText(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// One file to load, and the geometry and language the target should hold afterwards.
struct LoadCase
{
    const char* name;
    QByteArray file;
    QRect geometry;
    int language;
};

} // namespace

TEST(Settings, LoadAppliesWhatItCanReadAndKeepsTheRest)
{
    // The expected 300,200,991,700 and language 1 show the target's starting values, kept whenever
    // a key is bad or absent. Hex forms give 0x10 = 16, $1F = 31 and 0X3 = 3. 99999999999 and
    // -4294967096 fall outside int, so Left keeps 300 instead of wrapping.
    const LoadCase cases[] = {
        {"all keys",
         "[WALLET]\r\nHeight=700\r\nLeft=40\r\nTop=50\r\nWidth=991\r\nAL=2\r\n",
         {40, 50, 991, 700},
         2},
        {"AL only", "[WALLET]\nAL=4\n", {300, 200, 991, 700}, 4},
        {"hex forms", "[WALLET]\nLeft=0x10\nTop=$1F\nAL=0X3\n", {16, 31, 991, 700}, 3},
        {"negative place on a second screen", "[WALLET]\nLeft=-1200\nTop=-5\n", {-1200, -5, 991, 700}, 1},
        {"bad values keep the current ones",
         "[WALLET]\nLeft=abc\nTop=\nHeight=12px\nWidth=0x\nAL=1 2\n",
         {300, 200, 991, 700},
         1},
        {"too large for a whole number",
         "[WALLET]\nLeft=99999999999\nAL=$FFFFFFFFF\n",
         {300, 200, 991, 700},
         1},
        {"far below the integer range: no wrapping",
         "[WALLET]\nLeft=-4294967096\nTop=-99999999999999999999\nAL=-4294967295\n",
         {300, 200, 991, 700},
         1},
        {"blanks around and any letter case", "[wallet]\n  left = 7 \nTOP=8\n", {7, 8, 991, 700}, 1},
        {"another section does not count", "[OTHER]\nLeft=1\n[WALLET]\nTop=2\n", {300, 2, 991, 700}, 1},
        {"AL outside 1 to 6 is passed on unchanged", "[WALLET]\nAL=9\n", {300, 200, 991, 700}, 9},
        {"Height and Width are read like the others",
         "[WALLET]\nHeight=10\nWidth=20\n",
         {300, 200, 20, 10},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        writeText(dir.file("wallet.dat"), c.file);
        FakeSettingsTarget target;
        shell::LoadSettings(dir.file("wallet.dat"), target);
        EXPECT_EQ(target.m_geometry, c.geometry);
        EXPECT_EQ(target.m_language, c.language);
        // Loading must leave the file byte-equal, CRLF endings included.
        EXPECT_EQ(readText(dir.file("wallet.dat")), c.file) << "reading must not rewrite the file";
    }
}

TEST(Settings, WithoutAFileDefaultsAreAppliedAndWrittenAtOnce)
{
    TempFolder dir;
    FakeSettingsTarget target;
    // Set to 5 so that the default 1 visibly replaces it.
    target.m_language = 5;
    shell::LoadSettings(dir.file("wallet.dat"), target);
    EXPECT_EQ(target.m_geometry, QRect(20, 20, 991, 700));
    EXPECT_EQ(target.m_language, 1);
    // Defaults are written with CRLF endings and keys in the order Height, Left, Top, Width, AL.
    EXPECT_EQ(readText(dir.file("wallet.dat")),
              QByteArray("[WALLET]\r\nHeight=700\r\nLeft=20\r\nTop=20\r\nWidth=991\r\nAL=1\r\n"));
}

TEST(Settings, SaveUpdatesKeysInPlaceAndKeepsWhatItDoesNotKnow)
{
    TempFolder dir;
    // The file has LF endings, a comment, other sections, an unknown key with non-ASCII bytes and
    // a blank line ending the WALLET section.
    writeText(dir.file("wallet.dat"),
              "; kept\n[OTHER]\nX=1\n\n[WALLET]\nAL=3\nLeft=5\nExtra=\xe9t\xe9\n\n[LAST]\nY=2\n");
    FakeSettingsTarget target;
    target.m_geometry = QRect(-10, 33, 991, 700);
    target.m_language = 6;
    shell::SaveSettings(dir.file("wallet.dat"), target);
    // AL and Left change where they stand. Height, Top and Width are added after the last key of
    // the section, before its blank line. The LF endings and the other bytes stay.
    EXPECT_EQ(
        readText(dir.file("wallet.dat")),
        QByteArray("; kept\n[OTHER]\nX=1\n\n[WALLET]\nAL=6\nLeft=-10\nExtra=\xe9t\xe9\nHeight=700\nTop=33\n"
                   "Width=991\n\n[LAST]\nY=2\n"));

    // Reading the saved file gives back the saved values, the negative Left included.
    FakeSettingsTarget reread;
    shell::LoadSettings(dir.file("wallet.dat"), reread);
    EXPECT_EQ(reread.m_geometry, target.m_geometry);
    EXPECT_EQ(reread.m_language, 6);
}

TEST(Settings, AFailedWriteNamesTheFile)
{
    TempFolder dir;
    // The parent folder does not exist, so the write must fail.
    const QString path = dir.file("no-such-folder/wallet.dat");
    FakeSettingsTarget target;
    try {
        shell::SaveSettings(path, target);
        FAIL() << "no error";
    } catch (const shell::SettingsError& e) {
        // The exception text is "Unable to write to " followed by the full path.
        EXPECT_EQ(QString::fromStdString(e.what()), QStringLiteral("Unable to write to ") + path);
    }
    EXPECT_FALSE(QFileInfo::exists(path));
}
