#pragma once

#include "kit/update/UpdateSettings.h"
#include "kit/update/Version.h"

#include <QByteArray>
#include <QDate>
#include <QMap>
#include <QString>
#include <optional>
#include <vector>

namespace kit {

// One program file of an update. A packed file lies on the server as "<name>.z" in Qt's
// zlib format, and the control file gives its size and hash as well as those of the file.
struct UpdateFile
{
    QString name;
    qint64 size = 0;
    QByteArray sha256; // 32 bytes
    qint64 packedSize = 0;
    QByteArray packedSha256;

    bool packed() const { return packedSize > 0; }
    QString serverName() const { return packed() ? name + QStringLiteral(".z") : name; }
    qint64 downloadSize() const { return packed() ? packedSize : size; }
    bool operator==(const UpdateFile&) const = default;
};

enum class ControlFileProblem {
    None,
    NotAControlFile, // no marker line: a proxy's page, an empty answer
    Unsigned,
    BadSignature,
    Unreadable // signed, but not what this program can read
};

struct ControlFileReading;

// The update control file. A text in UTF-8, one "key=value" a line, signed as a whole:
//
//   [WebUpdate]                       the marker (UpdateSettings::signature)
//   format=1
//   version=1.1.0
//   date=20/12/2024                   optional, in UpdateSettings' date pattern
//   restart=1                         optional: the program restarts after the update
//   whatsnew=A line of the news       repeated line by line; whatsnew.DE=... for one language
//   file=corvanta 2310416 <sha256>    name, size, SHA-256 in hex; a packed file adds the
//   file=corvanta_de.qm 900 <sha256> 400 <sha256>    size and SHA-256 of "<name>.z"
//   signature=<base64>                Ed25519 over every byte before this line, last line
class ControlFile
{
public:
    static constexpr int Format = 1;
    static constexpr qsizetype MaxBytes = 64 * 1024;

    // The whole check of downloaded bytes: the marker, the maker's signature, then the content.
    static ControlFileReading read(const QByteArray& bytes, const UpdateSettings& settings);
    // The content of an unsigned body; the signature is not looked at. `error` says why not.
    static std::optional<ControlFile> parse(const QByteArray& body, const UpdateSettings& settings,
                                            QString* error = nullptr);
    // The body and the signature line's bytes; none when the last line is no signature line.
    static std::optional<std::pair<QByteArray, QByteArray>> splitSignature(const QByteArray& bytes);
    // The signed file: `body` followed by its signature line.
    static QByteArray sign(const QByteArray& body, const QByteArray& secretKey);

    // The unsigned text that `parse` reads back to this file.
    QByteArray body(const UpdateSettings& settings) const;

    Version version;
    QDate date;
    bool restart = false;
    // The news by language id; "" holds the text for every other language.
    QMap<QString, QString> whatsNew;
    std::vector<UpdateFile> files;

    // The news in `languageId`, else the common text.
    QString whatsNewFor(const QString& languageId) const;
    qint64 totalDownloadSize() const;
    bool operator==(const ControlFile&) const = default;
};

struct ControlFileReading
{
    ControlFileProblem problem = ControlFileProblem::None;
    QString detail; // for the log
    std::optional<ControlFile> file;
};

} // namespace kit
