/*
 * Builds an update release for tests. Each added file goes into the control file with its plain
 * size and SHA-256, and, when packed, with the qCompress size and hash too; the bytes to serve are
 * kept by server name. publish() signs the control file and serves it and those bytes under one
 * folder of an UpdateServer, and settings() points a program at that folder with the release's
 * public key.
 */
#include "UpdateRelease.h"

#include <QCryptographicHash>

namespace {

QByteArray sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

} // namespace

// Each release makes its own key pair and starts at version 1.1.0 until setVersion is called.
UpdateRelease::UpdateRelease() : m_key(kit::UpdateSignature::generate())
{
    setVersion(QStringLiteral("1.1.0"));
}

kit::UpdateSettings UpdateRelease::settings(const QString& programFolder, const UpdateServer& server) const
{
    kit::UpdateSettings settings;
    settings.url = server.url(QLatin1String(Folder) + QLatin1String(ControlName));
    settings.programFolder = programFolder;
    settings.agent = QStringLiteral("TWebUpdate");
    settings.logFileName = QStringLiteral("WUPDATE.LOG");
    settings.signature = QStringLiteral("WebUpdate");
    settings.publicKey = m_key.publicKey;
    settings.timeoutMs = 2000;
    settings.protectedNames = {QStringLiteral("wallet.ini"), QStringLiteral("cc.dll"),
                               QStringLiteral("classes.dll"), QStringLiteral("Data")};
    return settings;
}

void UpdateRelease::setVersion(const QString& version)
{
    // The parse result is dereferenced directly, so the text must be one that Version::parse
    // accepts.
    m_control.version = *kit::Version::parse(version);
}

void UpdateRelease::addFile(const QString& name, const QByteArray& content, bool packed)
{
    // Size and hash always describe the unpacked content; a packed file is served as qCompress
    // output, which gets its own size and hash.
    kit::UpdateFile file{name, content.size(), sha256(content)};
    QByteArray served = content;
    if (packed) {
        served = qCompress(content);
        file.packedSize = served.size();
        file.packedSha256 = sha256(served);
    }
    m_control.files.push_back(file);
    m_served[file.serverName()] = served;
}

QByteArray UpdateRelease::signedControl(const QByteArray& secretKey) const
{
    // The body is built with settings that carry only the signature marker, the same marker
    // settings() gives the program.
    kit::UpdateSettings markerOnly;
    markerOnly.signature = QStringLiteral("WebUpdate");
    // The default empty key signs with the release's own secret key; a test may pass another key
    // to sign the control file under a foreign key.
    return kit::ControlFile::sign(m_control.body(markerOnly),
                                  secretKey.isEmpty() ? m_key.secretKey : secretKey);
}

void UpdateRelease::publish(UpdateServer& server) const
{
    // The control file is signed afresh on each publish, so changes made through control()
    // beforehand are included.
    server.serve(QLatin1String(Folder) + QLatin1String(ControlName), signedControl());
    for (auto it = m_served.cbegin(); it != m_served.cend(); ++it)
        server.serve(QLatin1String(Folder) + it.key(), it.value());
}
