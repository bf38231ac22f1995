/*
 * Checks for and installs a signed update in the calling thread. check() fetches the control file,
 * lets ControlFile::read verify it and compares its version with the installed one. install() then
 * takes a ControlFile from such a check through four steps: download each listed file into the
 * stage folder and check its hash, unpack it if packed, move it beside its target, and let
 * FileReplacer swap all the names. Both entry points first let FileReplacer recover from an
 * interrupted earlier run. Any failure before the swap removes every staged copy.
 */
#include "kit/update/WebUpdate.h"

#include "kit/update/FileReplacer.h"
#include "kit/update/HttpFetch.h"
#include "kit/update/UpdateLog.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <unistd.h>

namespace kit {
namespace {

// A missing control file means the server offers no update. A file that is too large counts as
// unreadable. Every other fetch failure counts as the server being unreachable.
UpdateStatus statusOf(FetchStatus status)
{
    switch (status) {
    case FetchStatus::NotFound:
        return UpdateStatus::NoUpdateOnServer;
    case FetchStatus::TooLarge:
        return UpdateStatus::Unreadable;
    default:
        return UpdateStatus::Unreachable;
    }
}

// Only signature problems become NotVerified, so the wizard can tell an unsigned answer apart from
// a malformed one.
UpdateStatus statusOf(ControlFileProblem problem)
{
    switch (problem) {
    case ControlFileProblem::Unsigned:
    case ControlFileProblem::BadSignature:
        return UpdateStatus::NotVerified;
    default:
        return UpdateStatus::Unreadable;
    }
}

InstallResult failed(InstallStatus status, const QString& detail)
{
    return {status, detail, false};
}

FileReplacer replacerFor(const UpdateSettings& settings)
{
    return FileReplacer(settings.programFolder,
                        UpdateFileRules(settings.protectedNames, settings.logFileName));
}

// flush() only empties Qt's buffer into the operating system. fsync then asks for the bytes to
// reach the disk before the file is renamed over an old one.
bool flushToDisk(QFile& file)
{
    return file.flush() && ::fsync(file.handle()) == 0;
}

} // namespace

WebUpdate::WebUpdate(QObject* parent) : QObject(parent)
{
}

WebUpdate::~WebUpdate() = default;

void WebUpdate::log(const QString& line) const
{
    UpdateLog(m_settings).write(line);
}

UpdateCheck WebUpdate::check()
{
    UpdateCheck result;
    // Every way out of check() goes through this lambda, so each outcome is logged once with its
    // detail.
    auto finish = [this, &result](UpdateStatus status, const QString& detail) {
        result.status = status;
        result.detail = detail;
        log(QStringLiteral("Check: %1").arg(detail));
        return result;
    };
    // An earlier install that stopped halfway is settled before the version is compared, so the
    // installed files match the version being checked.
    for (const QString& line : replacerFor(m_settings).recover())
        log(line);
    const auto installed = Version::parse(m_installedVersion);
    if (!installed)
        return finish(UpdateStatus::Unreadable,
                      QStringLiteral("the installed version \"%1\" is unreadable").arg(m_installedVersion));
    result.installed = *installed;
    log(QStringLiteral("Checking %1 for a version newer than %2")
            .arg(m_settings.url.toString(), installed->toString()));

    QByteArray bytes;
    const FetchResult fetched = fetchControlFile(&bytes);
    if (!fetched.ok())
        return finish(statusOf(fetched.status),
                      QStringLiteral("the control file did not arrive: %1").arg(fetched.detail));

    ControlFileReading reading = ControlFile::read(bytes, m_settings);
    if (reading.problem != ControlFileProblem::None)
        return finish(statusOf(reading.problem),
                      QStringLiteral("the control file is refused: %1").arg(reading.detail));
    result.control = std::move(reading.file);
    const QString offered = result.control->version.toString();
    // Uses the part-by-part order of Version, so an offer of 2.0.0 against an installed 2.0 is
    // UpToDate.
    if (result.control->version <= *installed)
        return finish(UpdateStatus::UpToDate, QStringLiteral("version %1 is no newer").arg(offered));
    if (result.control->files.empty())
        return finish(UpdateStatus::NoFiles, QStringLiteral("version %1 lists no file").arg(offered));
    return finish(UpdateStatus::NewVersion, QStringLiteral("version %1 is available").arg(offered));
}

// The whole answer within the timeout: a server that never answers delays nobody for longer.
FetchResult WebUpdate::fetchControlFile(QByteArray* bytes)
{
    HttpFetch::Limits limits;
    limits.maxBytes = ControlFile::MaxBytes;
    // The same timeout is both the stall limit and the deadline for the whole answer.
    limits.deadlineMs = limits.stallMs = m_settings.timeoutMs;
    return HttpFetch(m_manager, m_settings).get(m_settings.url, limits, [bytes](const QByteArray& piece) {
        *bytes += piece;
        return true;
    });
}

QString WebUpdate::stageFolder() const
{
    return QDir::cleanPath(QDir(m_settings.programFolder).absoluteFilePath(m_settings.tempDirectory));
}

InstallResult WebUpdate::install(const ControlFile& control)
{
    // A cancel left over from an earlier install must not stop this one, so the flag is cleared
    // before anything starts.
    m_cancelled = false;
    log(QStringLiteral("Installing version %1").arg(control.version.toString()));
    FileReplacer replacer = replacerFor(m_settings);
    for (const QString& line : replacer.recover())
        log(line);
    const QString stage = stageFolder();
    InstallResult result = download(control, stage);
    // The files are moved only when every download and unpack succeeded.
    if (result.status == InstallStatus::Installed)
        result = moveIntoProgramFolder(control, stage);
    if (result.status != InstallStatus::Installed) {
        removeStaged(control, stage);
        log(QStringLiteral("Nothing was replaced: %1").arg(result.detail));
        return result;
    }
    QStringList names;
    for (const UpdateFile& file : control.files)
        names << file.name;
    QString error;
    // Only here are program files touched. The log text states that on failure the old files were
    // put back.
    if (!replacer.replace(names, &error)) {
        log(QStringLiteral("The old files were put back: %1").arg(error));
        return failed(InstallStatus::InstallFailed, error);
    }
    log(QStringLiteral("Version %1 is installed: %2")
            .arg(control.version.toString(), names.join(QStringLiteral(", "))));
    return {InstallStatus::Installed, QString(), control.restart};
}

InstallResult WebUpdate::download(const ControlFile& control, const QString& stageFolder)
{
    if (!QDir().mkpath(stageFolder))
        return failed(InstallStatus::DownloadFailed,
                      QStringLiteral("\"%1\" cannot be made").arg(stageFolder));
    // done counts the download bytes of the files already finished. It is the offset that
    // downloadOne adds to its own progress for the total bar.
    qint64 done = 0;
    const qint64 total = control.totalDownloadSize();
    for (const UpdateFile& file : control.files) {
        const QString path =
            QDir(stageFolder).filePath(file.name + QLatin1String(UpdateFileRules::StagedSuffix));
        emit fileStarted(file.name);
        InstallResult result = downloadOne(file, path, done, total);
        // The unpack runs only after downloadOne has checked the packed bytes against
        // packedSha256.
        if (result.status == InstallStatus::Installed && file.packed())
            result = unpack(file, path);
        if (result.status != InstallStatus::Installed)
            return result;
        // Advances by downloadSize, not by size, so the total progress stays in the same units as
        // control.totalDownloadSize().
        done += file.downloadSize();
        log(QStringLiteral("Downloaded and verified %1 (%2 bytes)").arg(file.name).arg(file.size));
    }
    return {};
}

InstallResult WebUpdate::downloadOne(const UpdateFile& file, const QString& path, qint64 doneBefore,
                                     qint64 total)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return failed(InstallStatus::DownloadFailed,
                      QStringLiteral("\"%1\": %2").arg(path, out.errorString()));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    HttpFetch::Limits limits;
    limits.maxBytes = file.downloadSize();
    // The fetch limit is set to exactly the expected download size, taken from the signed control
    // file.
    limits.exact = true;
    limits.stallMs = m_settings.timeoutMs;
    limits.userInput = true;
    // The hash is fed with exactly the bytes written to disk. A short write returns false from the
    // sink.
    const auto sink = [&out, &hash](const QByteArray& piece) {
        hash.addData(piece);
        return out.write(piece) == piece.size();
    };
    const auto progress = [&](qint64 received) {
        emit fileProgress(received, file.downloadSize());
        emit totalProgress(doneBefore + received, total);
    };
    const FetchResult fetched =
        HttpFetch(m_manager, m_settings)
            .get(m_settings.fileUrl(file.serverName()), limits, sink, progress, &m_cancelled);
    // The file is flushed to disk only after a successful fetch. A failed flush is reported ahead
    // of the fetch status, which is known to be ok at that point.
    if (fetched.ok() && !flushToDisk(out))
        return failed(InstallStatus::DownloadFailed,
                      QStringLiteral("\"%1\": %2").arg(path, out.errorString()));
    // A cancel is checked before any other fetch failure so the user sees Cancelled rather than a
    // download error.
    if (fetched.status == FetchStatus::Cancelled)
        return failed(InstallStatus::Cancelled, QStringLiteral("cancelled by the user"));
    if (!fetched.ok())
        return failed(InstallStatus::DownloadFailed,
                      QStringLiteral("%1: %2").arg(file.serverName(), fetched.detail));
    // For a packed file this checks the compressed bytes as they arrived. The hash of the unpacked
    // content is checked later, in unpack().
    const QByteArray expected = file.packed() ? file.packedSha256 : file.sha256;
    if (hash.result() != expected)
        return failed(InstallStatus::NotVerified,
                      QStringLiteral("%1 is not the signed file").arg(file.serverName()));
    return {};
}

// A packed file is Qt's zlib format: the unpacked size in four bytes, then the stream. Only a
// verified packed file is unpacked, and only to the size the control file gives.
InstallResult WebUpdate::unpack(const UpdateFile& file, const QString& path)
{
    QFile packed(path);
    if (!packed.open(QIODevice::ReadOnly))
        return failed(InstallStatus::DownloadFailed,
                      QStringLiteral("\"%1\": %2").arg(path, packed.errorString()));
    const QByteArray bytes = packed.readAll();
    packed.close();
    // qUncompress reads these same four bytes as the output size. Matching them against file.size
    // first means a stream that announces any other size is never inflated. For example, a size of
    // 1000 must start with the bytes 00 00 03 E8.
    const bool sizeAnnounced =
        bytes.size() >= 4 && qFromBigEndian<quint32>(bytes.constData()) == quint64(file.size);
    const QByteArray content = sizeAnnounced ? qUncompress(bytes) : QByteArray();
    if (content.size() != file.size ||
        QCryptographicHash::hash(content, QCryptographicHash::Sha256) != file.sha256)
        return failed(InstallStatus::NotVerified,
                      QStringLiteral("%1 does not unpack to the signed file").arg(file.name));
    // The unpacked content overwrites the packed file at the same staged path, so
    // moveIntoProgramFolder finds every file under one name.
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(content) != content.size() ||
        !flushToDisk(out))
        return failed(InstallStatus::DownloadFailed,
                      QStringLiteral("\"%1\": %2").arg(path, out.errorString()));
    return {};
}

// Downloads waiting in another folder move beside their targets first, so that the
// replacement itself is a rename within one folder.
InstallResult WebUpdate::moveIntoProgramFolder(const ControlFile& control, const QString& stageFolder)
{
    const FileReplacer replacer = replacerFor(m_settings);
    // When the stage folder is the program folder itself, the downloads already sit at their
    // staged names and nothing moves.
    if (QFileInfo(stageFolder) == QFileInfo(m_settings.programFolder))
        return {};
    for (const UpdateFile& file : control.files) {
        const QString from =
            QDir(stageFolder).filePath(file.name + QLatin1String(UpdateFileRules::StagedSuffix));
        // QFile::rename does not overwrite an existing file, so a staged copy left behind earlier
        // is deleted first.
        QFile::remove(replacer.staged(file.name));
        if (!QFile::rename(from, replacer.staged(file.name)))
            return failed(InstallStatus::InstallFailed,
                          QStringLiteral("\"%1\" could not be moved").arg(from));
    }
    return {};
}

void WebUpdate::removeStaged(const ControlFile& control, const QString& stageFolder)
{
    const FileReplacer replacer = replacerFor(m_settings);
    for (const UpdateFile& file : control.files) {
        // Both the copy in the stage folder and the one beside its target are removed. A failure
        // at any step can leave a file in either place.
        QFile::remove(QDir(stageFolder).filePath(file.name + QLatin1String(UpdateFileRules::StagedSuffix)));
        QFile::remove(replacer.staged(file.name));
    }
}

bool WebUpdate::restart()
{
    log(QStringLiteral("Restarting the program"));
    // Without a handler, or when the handler returns false, the program keeps running the old
    // version.
    const bool restarting = m_restartHandler && m_restartHandler();
    if (!restarting)
        log(QStringLiteral("The program did not restart; the new version starts with the next start"));
    return restarting;
}

} // namespace kit
