/*
 * Tests ControlFile, the text that describes an update. body writes a [WebUpdate] section of
 * key=value lines, parse reads such text back against UpdateSettings, sign adds a signature made
 * with a secret key, and read checks that signature against the settings' public key before
 * parsing and reports a ControlFileProblem. After a round trip of a sample file, the tests feed
 * malformed, unsigned, tampered, oversized and hostile inputs, expecting each to be refused. The
 * last test checks how date and time patterns become Qt patterns.
 */
#include "kit/update/ControlFile.h"
#include "kit/update/UpdateFileRules.h"
#include "kit/update/UpdateSignature.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

using kit::ControlFile;
using kit::ControlFileProblem;

namespace {

// A hash field must be 64 hex characters: 63 characters, or a non-hex 'g', is refused below.
const QByteArray Hash = QByteArray(64, 'a');

// Protected names, and the log file's name, are names that no control file may list.
kit::UpdateSettings settings(const QByteArray& publicKey = {})
{
    kit::UpdateSettings s;
    s.signature = QStringLiteral("WebUpdate");
    s.logFileName = QStringLiteral("WUPDATE.LOG");
    s.protectedNames = {QStringLiteral("wallet.ini"), QStringLiteral("cc.dll"), QStringLiteral("classes.dll"),
                        QStringLiteral("Data")};
    s.publicKey = publicKey;
    return s;
}

// The shortest header that parses, so each test adds only the lines under test.
QByteArray body(const QByteArray& lines)
{
    return "[WebUpdate]\nformat=1\nversion=1.1\n" + lines;
}

// Returns an empty string on success, so a refusal shows as a non-empty error.
QString parseError(const QByteArray& bytes, const kit::UpdateSettings& s = settings())
{
    QString error;
    const auto file = ControlFile::parse(bytes, s, &error);
    return file ? QString() : error;
}

ControlFile sample()
{
    ControlFile file;
    file.version = *kit::Version::parse(QStringLiteral("1.10.2"));
    file.date = QDate(2024, 12, 20);
    file.restart = true;
    file.whatsNew[QString()] = QStringLiteral("Faster reports\n\nA new chart");
    file.whatsNew[QStringLiteral("DE")] = QStringLiteral("Schnellere Berichte");
    // The second file carries a compressed size and hash. Its 400 bytes, not its 900, count
    // towards the download total, and its server name gains ".z".
    file.files.push_back({QStringLiteral("corvanta"), 2310416, QByteArray(32, '\x11')});
    file.files.push_back(
        {QStringLiteral("corvanta_de.qm"), 900, QByteArray(32, '\x22'), 400, QByteArray(32, '\x33')});
    return file;
}

} // namespace

TEST(ControlFile, ReadsBackWhatItWrites)
{
    const ControlFile file = sample();
    const QByteArray text = file.body(settings());
    // The date is written as day/month/year, and restart as 1.
    EXPECT_TRUE(text.startsWith("[WebUpdate]\nformat=1\nversion=1.10.2\ndate=20/12/2024\nrestart=1\n"))
        << text.constData();
    QString error;
    const auto again = ControlFile::parse(text, settings(), &error);
    ASSERT_TRUE(again) << error.toStdString();
    EXPECT_EQ(*again, file);
    EXPECT_EQ(again->whatsNewFor(QStringLiteral("DE")), QStringLiteral("Schnellere Berichte"));
    // A language with no text of its own falls back to the entry under the empty key.
    EXPECT_EQ(again->whatsNewFor(QStringLiteral("PT")), QStringLiteral("Faster reports\n\nA new chart"));
    EXPECT_EQ(again->totalDownloadSize(), 2310416 + 400);
    EXPECT_EQ(again->files[1].serverName(), QStringLiteral("corvanta_de.qm.z"));
}

TEST(ControlFile, AcceptsWindowsLineEnds)
{
    QByteArray text = sample().body(settings());
    text.replace("\n", "\r\n");
    EXPECT_EQ(ControlFile::parse(text, settings()), sample());
}

TEST(ControlFile, ReadsOnlyWhatTheMakersKeySigned)
{
    const auto maker = kit::UpdateSignature::generate();
    const auto stranger = kit::UpdateSignature::generate();
    const QByteArray signedFile = ControlFile::sign(sample().body(settings()), maker.secretKey);
    QByteArray tampered = signedFile;
    // Changes one figure of a file size and leaves the signature as it was.
    tampered.replace("2310416", "2310417");
    QByteArray noSignature = sample().body(settings());
    QByteArray brokenSignature = signedFile;
    // Replaces the last ten bytes with characters that are not base64. This is read as Unsigned,
    // not as BadSignature.
    brokenSignature.chop(10);
    brokenSignature += "!!!!!!!!!\n";
    struct Case
    {
        const char* what;
        QByteArray bytes;
        ControlFileProblem problem;
    };
    const Case cases[] = {
        {"signed by the maker", signedFile, ControlFileProblem::None},
        {"one figure changed", tampered, ControlFileProblem::BadSignature},
        {"signed by someone else", ControlFile::sign(sample().body(settings()), stranger.secretKey),
         ControlFileProblem::BadSignature},
        {"not signed", noSignature, ControlFileProblem::Unsigned},
        {"a signature that is no base64", brokenSignature, ControlFileProblem::Unsigned},
        {"a proxy's page", "<html><body>Log in to the network</body></html>",
         ControlFileProblem::NotAControlFile},
        {"empty", "", ControlFileProblem::NotAControlFile},
        {"signed, but a format from the future",
         ControlFile::sign("[WebUpdate]\nformat=2\nversion=9\n", maker.secretKey),
         ControlFileProblem::Unreadable},
        {"signed, but too large",
         ControlFile::sign(body("whatsnew=" + QByteArray(ControlFile::MaxBytes, 'x')), maker.secretKey),
         ControlFileProblem::Unreadable},
    };
    for (const Case& c : cases) {
        const kit::ControlFileReading reading = ControlFile::read(c.bytes, settings(maker.publicKey));
        EXPECT_EQ(reading.problem, c.problem) << c.what << ": " << reading.detail.toStdString();
        // A file may come back only when no problem was found.
        EXPECT_EQ(reading.file.has_value(), c.problem == ControlFileProblem::None) << c.what;
    }
}

// Even the maker's signature does not let a control file write outside the program's own files.
TEST(ControlFile, RefusesNamesThatAreNotTheProgramsOwn)
{
    // The list covers protected names in any letter case, paths, names that begin with a dot, dash
    // or plus, the update's own log and journal names and suffixes, and colons, non-ASCII
    // characters, percent escapes and tabs.
    const char* refused[] = {"cc.dll",
                             "CC.DLL",
                             "Cc.Dll",
                             "wallet.ini",
                             "classes.dll",
                             "Data",
                             "data",
                             "../x",
                             "..",
                             ".",
                             "/etc/passwd",
                             "/tmp/x",
                             "Data/cc.mdb",
                             "sub/x",
                             "x\\y",
                             ".hidden",
                             "-rf",
                             "+x",
                             "WUPDATE.LOG",
                             "wupdate.journal",
                             "corvanta.wunew",
                             "corvanta.WUOLD",
                             "x:y",
                             "\xc3\xa9t\xc3\xa9",
                             "%2e%2e",
                             "a\tb"};
    for (const char* name : refused) {
        const QByteArray line = "file=" + QByteArray(name) + " 10 " + Hash + "\n";
        EXPECT_FALSE(parseError(body(line)).isEmpty()) << name;
    }
    // 101 characters are refused, while the 100-character name below is accepted.
    EXPECT_FALSE(parseError(body("file=" + QByteArray(101, 'x') + " 10 " + Hash + "\n")).isEmpty());
    const QByteArray longest(100, 'y');
    for (const QByteArray& name :
         {QByteArray("corvanta"), QByteArray("corvanta_de.qm"), QByteArray("libcorvanta.so.1"),
          QByteArray("_x"), QByteArray("a-b+c"), longest})
        EXPECT_EQ(parseError(body("file=" + name + " 10 " + Hash + "\n")).toStdString(), "")
            << name.constData();
}

TEST(ControlFile, BoundsSizesAndCounts)
{
    const QByteArray max = QByteArray::number(kit::UpdateFileRules::MaxFileSize);
    const QByteArray over = QByteArray::number(kit::UpdateFileRules::MaxFileSize + 1);
    QByteArray tooManyFiles;
    // The loop runs to MaxFiles inclusive, which gives one file over the limit.
    for (int i = 0; i <= kit::UpdateFileRules::MaxFiles; ++i)
        tooManyFiles += "file=f" + QByteArray::number(i) + " 1 " + Hash + "\n";
    QByteArray tooMuchTogether;
    // Each of the five files alone is at the allowed maximum; only their sum may be refused.
    for (int i = 0; i < 5; ++i)
        tooMuchTogether += "file=f" + QByteArray::number(i) + ' ' + max + ' ' + Hash + "\n";
    // Cases in order: zero, over the maximum, overflow, negative and exponent sizes; an oversized
    // compressed size; short and non-hex hashes; a missing hash; a compressed size without a hash;
    // a double space; and the same name twice in different letter case.
    const QByteArray refused[] = {
        "file=x 0 " + Hash + "\n",
        "file=x " + over + ' ' + Hash + "\n",
        "file=x 99999999999999999999 " + Hash + "\n",
        "file=x -1 " + Hash + "\n",
        "file=x 1e3 " + Hash + "\n",
        "file=x 10 " + Hash + " " + over + ' ' + Hash + "\n",
        "file=x 10 " + Hash.left(63) + "\n",
        "file=x 10 " + QByteArray(64, 'g') + "\n",
        "file=x 10\n",
        "file=x 10 " + Hash + " 5\n",
        "file=x  10 " + Hash + "\n",
        "file=x 10 " + Hash + "\nfile=X 10 " + Hash + "\n",
        tooManyFiles,
        tooMuchTogether,
    };
    for (const QByteArray& lines : refused)
        EXPECT_FALSE(parseError(body(lines)).isEmpty()) << lines.left(80).constData();
    EXPECT_EQ(parseError(body("file=x " + max + ' ' + Hash + "\n")), QString());
}

TEST(ControlFile, RefusesWhatItCannotReadSafely)
{
    kit::UpdateSettings noUnpacking = settings();
    // With unpacking off, any entry with a compressed part must be refused.
    noUnpacking.extractCab = false;
    struct Case
    {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"another marker", "[Other]\nformat=1\nversion=1\n"},
        {"no format", "[WebUpdate]\nversion=1\n"},
        {"no version", "[WebUpdate]\nformat=1\n"},
        {"an unreadable version", "[WebUpdate]\nformat=1\nversion=1.x\n"},
        {"the version twice", body("version=1.2\n")},
        {"an unknown key", body("install=/etc\n")},
        {"no key", body("=x\n")},
        {"no equals sign", body("whatever\n")},
        {"a control character", body("whatsnew=a\x1b[31mred\n")},
        {"a language that is none", body("whatsnew.de=x\n")},
        {"an impossible date", body("date=31/02/2024\n")},
        {"restart neither 0 nor 1", body("restart=yes\n")},
        {"not UTF-8", body("whatsnew=\xff\xfe\n")},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(parseError(c.bytes).isEmpty()) << c.what;
    EXPECT_FALSE(parseError(body("file=x 10 " + Hash + " 5 " + Hash + "\n"), noUnpacking).isEmpty());
}

TEST(ControlFile, DelphiPatternsBecomeQtPatterns)
{
    kit::UpdateSettings s;
    // Separators are quoted so that Qt treats them as literal text.
    EXPECT_EQ(s.qtDateFormat(), QStringLiteral("dd'/'MM'/'yyyy"));
    EXPECT_EQ(s.qtTimeFormat(), QStringLiteral("hh':'mm"));
    s.dateSeparator = QStringLiteral(".");
    s.timeFormat = QStringLiteral("hh:mm:ss");
    EXPECT_EQ(QDate(2024, 12, 20).toString(s.qtDateFormat()), QStringLiteral("20.12.2024"));
    EXPECT_EQ(QTime(9, 5, 7).toString(s.qtTimeFormat()), QStringLiteral("09:05:07"));
}
