// The maker's side of the web update: a key pair, the "file=" lines of a release, and the
// signature of a control file. The secret key stays with the maker; programs hold the public key.
//
//   wupdate_tool keygen SECRET_KEY_FILE          new key pair; prints the public key (base64)
//   wupdate_tool public SECRET_KEY_FILE          prints the public key of a secret key
//   wupdate_tool entry FILE [--pack OUT_FOLDER]  prints the control file line of FILE; --pack
//                                                writes OUT_FOLDER/<name>.z and a packed line
//   wupdate_tool sign SECRET_KEY_FILE BODY OUT   writes BODY, signed, to OUT
//   wupdate_tool verify PUBLIC_KEY CONTROL_FILE  checks the signature of a control file
#include "kit/update/ControlFile.h"
#include "kit/update/UpdateSignature.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

namespace {

// Writes the message to stderr and returns 1, so every command can return it as the exit status.
int fail(const QString& text)
{
    std::fprintf(stderr, "wupdate_tool: %s\n", qPrintable(text));
    return 1;
}

void print(const QByteArray& line)
{
    std::fprintf(stdout, "%s\n", line.constData());
}

std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
// leaves the target unchanged. With no permissions given, none are set.
bool writeFile(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions = {})
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return false;
    return !permissions || QFile::setPermissions(path, permissions);
}

std::optional<QByteArray> secretKey(const QString& path)
{
    const auto text = readFile(path);
    if (!text)
        return std::nullopt;
    // The key file is trimmed before decoding, which removes the newline that keygen writes. A key
    // that decodes to any size other than SecretKeyBytes is refused.
    const auto decoded =
        QByteArray::fromBase64Encoding(text->trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != kit::UpdateSignature::SecretKeyBytes)
        return std::nullopt;
    return decoded.decoded;
}

int keygen(const QString& path)
{
    // Refuses any existing path, so a keygen never destroys a secret key that published programs
    // depend on.
    if (QFileInfo::exists(path))
        return fail(QStringLiteral("\"%1\" exists; a key is never overwritten").arg(path));
    const auto pair = kit::UpdateSignature::generate();
    // The secret key is written as base64 on one line, readable and writable only by its owner.
    // The public key goes only to stdout.
    if (!writeFile(path, pair.secretKey.toBase64() + '\n', QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return fail(QStringLiteral("\"%1\" cannot be written").arg(path));
    print(pair.publicKey.toBase64());
    return 0;
}

int publicKey(const QString& path)
{
    const auto secret = secretKey(path);
    if (!secret)
        return fail(QStringLiteral("\"%1\" holds no secret key").arg(path));
    print(kit::UpdateSignature::publicKeyOf(*secret).toBase64());
    return 0;
}

QByteArray sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

int entry(const QStringList& args)
{
    const auto content = readFile(args.value(0));
    if (!content)
        return fail(QStringLiteral("\"%1\" cannot be read").arg(args.value(0)));
    const QByteArray name = QFileInfo(args.value(0)).fileName().toUtf8();
    // The line is "file=" followed by the name, the byte size and the hex SHA-256 of FILE. Only
    // the file name is kept, not its folder.
    QByteArray line = "file=" + name + ' ' + QByteArray::number(content->size()) + ' ' + sha256(*content);
    // Exactly one or three arguments are accepted. Two arguments, or a second argument other than
    // --pack, get the usage text.
    if (args.size() == 3 && args[1] == QLatin1String("--pack")) {
        // qCompress puts the unpacked size in front of the stream, and that is the prefix
        // WebUpdate::unpack checks against the listed size. The packed size and hash are appended
        // after the plain ones.
        const QByteArray packed = qCompress(*content, 9);
        const QString target = QDir(args[2]).filePath(QString::fromUtf8(name) + QStringLiteral(".z"));
        if (!writeFile(target, packed))
            return fail(QStringLiteral("\"%1\" cannot be written").arg(target));
        line += ' ' + QByteArray::number(packed.size()) + ' ' + sha256(packed);
    } else if (args.size() != 1) {
        return fail(QStringLiteral("entry FILE [--pack OUT_FOLDER]"));
    }
    print(line);
    return 0;
}

int sign(const QStringList& args)
{
    const auto secret = secretKey(args.value(0));
    if (!secret)
        return fail(QStringLiteral("\"%1\" holds no secret key").arg(args.value(0)));
    auto body = readFile(args.value(1));
    if (!body)
        return fail(QStringLiteral("\"%1\" cannot be read").arg(args.value(1)));
    // When BODY already carries a signature, only the part before it is signed, so signing twice
    // never signs the old signature along with the body.
    if (const auto signedBefore = kit::ControlFile::splitSignature(*body))
        body = signedBefore->first; // signed again: the old signature goes
    if (!writeFile(args.value(2), kit::ControlFile::sign(*body, *secret)))
        return fail(QStringLiteral("\"%1\" cannot be written").arg(args.value(2)));
    return 0;
}

int verify(const QStringList& args)
{
    const auto key =
        QByteArray::fromBase64Encoding(args.value(0).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto bytes = readFile(args.value(1));
    if (!key || !bytes)
        return fail(QStringLiteral("verify PUBLIC_KEY CONTROL_FILE"));
    const auto parts = kit::ControlFile::splitSignature(*bytes);
    // A base64 key of the wrong length still reaches this point. UpdateSignature::verify returns
    // false for it, so it is reported as not verifying.
    if (!parts || !kit::UpdateSignature::verify(parts->first, parts->second, key.decoded))
        return fail(QStringLiteral("the signature does not verify"));
    print("the signature verifies");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The command name is taken off the front. Each command is run only with its exact argument
    // count, and anything else falls through to the usage text.
    QStringList args = app.arguments().mid(1);
    const QString command = args.isEmpty() ? QString() : args.takeFirst();
    if (command == QLatin1String("keygen") && args.size() == 1)
        return keygen(args[0]);
    if (command == QLatin1String("public") && args.size() == 1)
        return publicKey(args[0]);
    if (command == QLatin1String("entry") && !args.isEmpty())
        return entry(args);
    if (command == QLatin1String("sign") && args.size() == 3)
        return sign(args);
    if (command == QLatin1String("verify") && args.size() == 2)
        return verify(args);
    return fail(
        QStringLiteral("usage: keygen KEY | public KEY | entry FILE [--pack DIR] | sign KEY BODY OUT | "
                       "verify PUBLIC_KEY FILE"));
}
