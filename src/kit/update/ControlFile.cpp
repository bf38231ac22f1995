/*
 * Reads, writes and signs the update control file. The file is a marker line holding
 * settings.signature in square brackets, then key=value lines, then a last line "signature=" with
 * a base64 signature over all the bytes before it. read applies checks from the cheapest up: size,
 * marker, the presence and shape of the signature, its verification against the public key, then
 * strict UTF-8 decoding and BodyParser. BodyParser walks the lines and stops at the first fault
 * with a message. body writes the same format from a ControlFile and sign appends the signature
 * line, so sign(body(...)) gives what read expects.
 */
#include "kit/update/ControlFile.h"

#include "kit/update/UpdateFileRules.h"
#include "kit/update/UpdateSignature.h"

#include <QSet>
#include <QStringDecoder>

namespace kit {
namespace {

// The prefix of the last line, whose value is base64.
const QByteArray SignatureKey = "signature=";
constexpr int Sha256Bytes = 32;
// At most twelve decimal digits, so parseSize can never overflow a qint64.
constexpr int MaxSizeDigits = 12;

QByteArray markerLine(const UpdateSettings& settings)
{
    return '[' + settings.signature.toUtf8() + ']';
}

// A value holds no control character: a line is a line, and what is read is written back alike.
bool plainText(const QString& value)
{
    // Tab is allowed; DEL and every other character below 0x20, CR and LF among them, are refused.
    for (const QChar c : value) {
        if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
            return false;
        if (c.unicode() == 0x7f)
            return false;
    }
    return true;
}

std::optional<qint64> parseSize(const QString& text)
{
    // Empty text and more than 12 characters are refused, and so is any non-digit: "0042" reads as
    // 42, while "+42" and "4 2" fail.
    if (text.isEmpty() || text.size() > MaxSizeDigits)
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

std::optional<QByteArray> parseSha256(const QString& text)
{
    // Exactly 64 characters of lowercase hex; uppercase A to F is refused.
    if (text.size() != Sha256Bytes * 2)
        return std::nullopt;
    for (const QChar c : text) {
        if (!c.isDigit() && !(c >= QLatin1Char('a') && c <= QLatin1Char('f')))
            return std::nullopt;
    }
    return QByteArray::fromHex(text.toLatin1());
}

bool languageId(const QString& id)
{
    // Two or three uppercase ASCII letters and nothing else.
    if (id.size() < 2 || id.size() > 3)
        return false;
    for (const QChar c : id) {
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            return false;
    }
    return true;
}

// Reads the lines after the marker; the first fault ends the reading.
class BodyParser
{
public:
    BodyParser(const UpdateSettings& settings)
        : m_settings(settings), m_rules(settings.protectedNames, settings.logFileName)
    {
    }

    std::optional<ControlFile> parse(const QString& text);
    QString error() const { return m_error; }

private:
    bool line(const QString& line);
    bool field(const QString& key, const QString& value);
    bool once(const QString& key);
    bool file(const QString& value);
    std::optional<UpdateFile> fileEntry(const QString& value);
    bool fail(const QString& error)
    {
        m_error = error;
        return false;
    }
    std::nullopt_t refuse(const QString& error)
    {
        m_error = error;
        return std::nullopt;
    }
    bool finish();

    // A reference, so the settings passed to the constructor must outlive the parser.
    const UpdateSettings& m_settings;
    UpdateFileRules m_rules;
    ControlFile m_file;
    // Keys already read; used to refuse repeats and by finish to require format and version.
    QSet<QString> m_seen;
    // Names are stored lower-cased, so two entries that differ only in case count as a duplicate.
    QSet<QString> m_names;
    // The running sum of the unpacked sizes of the files accepted so far.
    qint64 m_total = 0;
    QString m_error;
};

std::optional<ControlFile> BodyParser::parse(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    // Only the first line is stripped of its CR here; the later lines are stripped in line().
    if (lines.first().endsWith(QLatin1Char('\r')))
        lines.first().chop(1);
    if (lines.first() != QString::fromUtf8(markerLine(m_settings)))
        return refuse(QStringLiteral("the first line is not the marker"));
    // The body handed over ends with a newline, so the last element is empty and line() skips it.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!line(lines[i]))
            return std::nullopt;
    }
    if (!finish())
        return std::nullopt;
    return m_file;
}

bool BodyParser::line(const QString& raw)
{
    const QString text = raw.endsWith(QLatin1Char('\r')) ? raw.chopped(1) : raw;
    if (text.isEmpty())
        return true;
    // Splits at the first '=', so values may contain '='; a missing '=' (-1) or an empty key (0)
    // is refused.
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals <= 0)
        return fail(QStringLiteral("a line is no key=value: \"%1\"").arg(text.left(80)));
    const QString value = text.mid(equals + 1);
    if (!plainText(value))
        return fail(QStringLiteral("a value holds a control character"));
    return field(text.left(equals), value);
}

bool BodyParser::field(const QString& key, const QString& value)
{
    if (key == QLatin1String("file"))
        return file(value);
    if (key == QLatin1String("whatsnew") || key.startsWith(QLatin1String("whatsnew."))) {
        // "whatsnew" has 8 characters and "whatsnew." has 9, so the bare key gives an empty id,
        // the language-neutral text, and "whatsnew.DE" gives "DE"; "whatsnew." alone fails
        // languageId on its empty id.
        const QString id = key.mid(9);
        if (key.size() > 8 && !languageId(id))
            return fail(QStringLiteral("\"%1\" names no language").arg(key));
        // Each line of the news is a line of its own.
        QString& text = m_file.whatsNew[id];
        // Unlike other keys, news keys may repeat: each repetition adds one line, the form body()
        // writes.
        if (m_seen.contains(key))
            text += QLatin1Char('\n');
        m_seen.insert(key);
        text += value;
        return true;
    }
    // Every other key, known or not, may appear once; it is recorded before its value is checked.
    if (!once(key))
        return false;
    if (key == QLatin1String("format")) {
        // Compared as text with the decimal form of Format, so a leading zero or a sign fails.
        if (value != QString::number(ControlFile::Format))
            return fail(QStringLiteral("format %1 is not one this program reads").arg(value.left(20)));
    } else if (key == QLatin1String("version")) {
        const auto version = Version::parse(value);
        if (!version)
            return fail(QStringLiteral("the version \"%1\" is unreadable").arg(value.left(40)));
        m_file.version = *version;
    } else if (key == QLatin1String("date")) {
        m_file.date = QDate::fromString(value, m_settings.qtDateFormat());
        if (!m_file.date.isValid())
            return fail(QStringLiteral("the date \"%1\" is unreadable").arg(value.left(40)));
    } else if (key == QLatin1String("restart")) {
        if (value != QLatin1String("0") && value != QLatin1String("1"))
            return fail(QStringLiteral("restart is neither 0 nor 1"));
        m_file.restart = value == QLatin1String("1");
    } else {
        return fail(QStringLiteral("unknown key \"%1\"").arg(key.left(40)));
    }
    return true;
}

bool BodyParser::once(const QString& key)
{
    if (m_seen.contains(key))
        return fail(QStringLiteral("\"%1\" is given twice").arg(key.left(40)));
    m_seen.insert(key);
    return true;
}

bool BodyParser::file(const QString& value)
{
    // Checked before adding, so at most MaxFiles entries are accepted.
    if (static_cast<int>(m_file.files.size()) >= UpdateFileRules::MaxFiles)
        return fail(QStringLiteral("more than %1 files").arg(UpdateFileRules::MaxFiles));
    const auto entry = fileEntry(value);
    if (!entry)
        return false;
    // UpdateFileRules, built from the protected names and the log file name, may refuse a name
    // with its own message.
    if (const QString refusal = m_rules.refusal(entry->name); !refusal.isEmpty())
        return fail(refusal);
    if (m_names.contains(entry->name.toLower()))
        return fail(QStringLiteral("\"%1\" is listed twice").arg(entry->name));
    m_names.insert(entry->name.toLower());
    m_total += entry->size;
    // The limit covers only the unpacked sizes and is checked as each file is added to the sum.
    if (m_total > UpdateFileRules::MaxTotalSize)
        return fail(
            QStringLiteral("the files are larger than %1 bytes together").arg(UpdateFileRules::MaxTotalSize));
    m_file.files.push_back(*entry);
    return true;
}

std::optional<UpdateFile> BodyParser::fileEntry(const QString& value)
{
    // Splits on single spaces, so a name holding a space, or two spaces in a row, changes the
    // field count and is refused.
    const QStringList fields = value.split(QLatin1Char(' '));
    if (fields.size() != 3 && fields.size() != 5)
        return refuse(QStringLiteral("a file line has %1 fields").arg(fields.size()));
    UpdateFile entry;
    entry.name = fields[0];
    // The name is cut to 40 characters only for messages; entry.name keeps it whole.
    const QString name = entry.name.left(40);
    const auto size = parseSize(fields[1]);
    const auto sha = parseSha256(fields[2]);
    if (!size || !UpdateFileRules::sizeAllowed(*size) || !sha)
        return refuse(QStringLiteral("the size or hash of \"%1\" is unreadable or out of bounds").arg(name));
    entry.size = *size;
    entry.sha256 = *sha;
    if (fields.size() == 3)
        return entry;
    // Five fields mean a packed entry, which is accepted only when unpacking is on.
    if (!m_settings.extractCab)
        return refuse(QStringLiteral("\"%1\" is packed, and unpacking is off").arg(name));
    const auto packedSize = parseSize(fields[3]);
    const auto packedSha = parseSha256(fields[4]);
    if (!packedSize || !UpdateFileRules::sizeAllowed(*packedSize) || !packedSha)
        return refuse(
            QStringLiteral("the packed size or hash of \"%1\" is unreadable or out of bounds").arg(name));
    entry.packedSize = *packedSize;
    entry.packedSha256 = *packedSha;
    return entry;
}

bool BodyParser::finish()
{
    // Format and version are required; date, restart, news and files are optional.
    if (!m_seen.contains(QStringLiteral("format")))
        return fail(QStringLiteral("no format line"));
    if (!m_seen.contains(QStringLiteral("version")))
        return fail(QStringLiteral("no version line"));
    return true;
}

} // namespace

ControlFileReading ControlFile::read(const QByteArray& bytes, const UpdateSettings& settings)
{
    ControlFileReading reading;
    // Records the problem and returns a copy of reading with no file in it.
    auto problem = [&reading](ControlFileProblem kind, const QString& detail) {
        reading.problem = kind;
        reading.detail = detail;
        return reading;
    };
    if (bytes.size() > MaxBytes)
        return problem(ControlFileProblem::Unreadable, QStringLiteral("the control file is too large"));
    const QByteArray marker = markerLine(settings);
    // The marker must be the exact first line, ended by LF or CRLF; anything else is not a control
    // file at all.
    if (!bytes.startsWith(marker + '\n') && !bytes.startsWith(marker + "\r\n"))
        return problem(ControlFileProblem::NotAControlFile, QStringLiteral("no control file marker"));
    const auto parts = splitSignature(bytes);
    if (!parts)
        return problem(ControlFileProblem::Unsigned, QStringLiteral("the control file is not signed"));
    // The signature is checked over the body bytes as received, before any decoding.
    if (!UpdateSignature::verify(parts->first, parts->second, settings.publicKey))
        return problem(ControlFileProblem::BadSignature, QStringLiteral("the signature does not verify"));
    QString error;
    reading.file = parse(parts->first, settings, &error);
    if (!reading.file)
        return problem(ControlFileProblem::Unreadable, error);
    return reading;
}

std::optional<ControlFile> ControlFile::parse(const QByteArray& body, const UpdateSettings& settings,
                                              QString* error)
{
    // Any invalid UTF-8 sequence fails the whole body.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(body);
    if (decoder.hasError()) {
        if (error)
            *error = QStringLiteral("the control file is not UTF-8");
        return std::nullopt;
    }
    BodyParser parser(settings);
    std::optional<ControlFile> file = parser.parse(text);
    // Also written on success, when the parser's error is empty.
    if (error)
        *error = parser.error();
    return file;
}

std::optional<std::pair<QByteArray, QByteArray>> ControlFile::splitSignature(const QByteArray& bytes)
{
    QByteArray trimmed = bytes;
    // Trailing line breaks are dropped so that the signature line is the last line.
    while (trimmed.endsWith('\n') || trimmed.endsWith('\r'))
        trimmed.chop(1);
    const qsizetype start = trimmed.lastIndexOf('\n') + 1;
    // start 0 means a single line with no body before it. Example: "A\nB\nsignature=X" followed by
    // CRLF gives start 4 and the body "A\nB\n".
    if (start == 0 || !trimmed.mid(start).startsWith(SignatureKey))
        return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(trimmed.mid(start + SignatureKey.size()),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    // Malformed base64, or a decoded length other than SignatureBytes, counts as unsigned.
    if (!decoded || decoded.decoded.size() != UpdateSignature::SignatureBytes)
        return std::nullopt;
    // The body is taken from the original bytes and ends with the newline before the signature
    // line.
    return std::make_pair(bytes.left(start), decoded.decoded);
}

QByteArray ControlFile::sign(const QByteArray& body, const QByteArray& secretKey)
{
    QByteArray text = body;
    // Adds the final newline, so the body splitSignature returns on reading is, byte for byte, the
    // text signed here.
    if (!text.endsWith('\n'))
        text += '\n';
    return text + SignatureKey + UpdateSignature::sign(text, secretKey).toBase64() + '\n';
}

QByteArray ControlFile::body(const UpdateSettings& settings) const
{
    QByteArray out = markerLine(settings) + '\n';
    out += "format=" + QByteArray::number(Format) + '\n';
    out += "version=" + version.toString().toUtf8() + '\n';
    // An invalid date is left out, which the parser accepts since date is optional.
    if (date.isValid())
        out += "date=" + date.toString(settings.qtDateFormat()).toUtf8() + '\n';
    if (restart)
        out += "restart=1\n";
    for (auto it = whatsNew.cbegin(); it != whatsNew.cend(); ++it) {
        // Multi-line news becomes one key=value line per line, which the parser joins back with
        // '\n'.
        const QByteArray key = it.key().isEmpty() ? "whatsnew" : "whatsnew." + it.key().toUtf8();
        for (const QString& line : it.value().split(QLatin1Char('\n')))
            out += key + '=' + line.toUtf8() + '\n';
    }
    for (const UpdateFile& file : files) {
        out += "file=" + file.name.toUtf8() + ' ' + QByteArray::number(file.size) + ' ' + file.sha256.toHex();
        if (file.packed())
            out += ' ' + QByteArray::number(file.packedSize) + ' ' + file.packedSha256.toHex();
        out += '\n';
    }
    return out;
}

QString ControlFile::whatsNewFor(const QString& languageId) const
{
    // Falls back to the language-neutral text, and to an empty string if neither exists.
    return whatsNew.value(languageId, whatsNew.value(QString()));
}

qint64 ControlFile::totalDownloadSize() const
{
    qint64 total = 0;
    for (const UpdateFile& file : files)
        total += file.downloadSize();
    return total;
}

} // namespace kit
