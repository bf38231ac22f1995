#pragma once

#include "UpdateServer.h"
#include "kit/update/ControlFile.h"
#include "kit/update/UpdateSignature.h"

#include <QMap>

// A release made as the maker makes one, with a key pair of the test's own: files, a control
// file signed with the secret key, all served from the update server's folder.
class UpdateRelease
{
public:
    static constexpr const char* Folder = "/wuCorvanta/";
    static constexpr const char* ControlName = "Corvanta.INF";

    UpdateRelease();

    // The settings a program of the update tests uses: this release's public key, the
    // server's control file, the user's files protected as the program protects them.
    kit::UpdateSettings settings(const QString& programFolder, const UpdateServer& server) const;

    void setVersion(const QString& version);
    void addFile(const QString& name, const QByteArray& content, bool packed = false);
    kit::ControlFile& control() { return m_control; }
    // The control file as it lies on the server, signed with `secretKey` (the release's own by default).
    QByteArray signedControl(const QByteArray& secretKey = {}) const;
    // Serves the control file and every file; what the server holds of a file may be changed after.
    void publish(UpdateServer& server) const;
    QByteArray servedBytes(const QString& name) const { return m_served.value(name); }
    const kit::UpdateSignature::KeyPair& key() const { return m_key; }

private:
    kit::UpdateSignature::KeyPair m_key;
    kit::ControlFile m_control;
    QMap<QString, QByteArray> m_served; // by server name
};
