#pragma once

#include "kit/update/UpdateSettings.h"

#include <QString>
#include <QUrl>

namespace ui {

// The program's settings of its update component: the maker's server and key, and the user's
// files that no update may touch.
class WebUpdateSettings
{
public:
    static constexpr const char* ControlFilePath = "/wuCorvanta/Corvanta.INF";
    // Names the host for one run (tests point it at a server of their own).
    static constexpr const char* HostVariable = "CORVANTA_UPDATE_HOST";

    static kit::UpdateSettings make(const QString& programFolder);

    // The maker's server, set when the program is built; the environment may name another.
    static QString host();
    // https, and plain http only for a server on this machine.
    static QUrl controlFileUrl(const QString& host);
    // The maker's Ed25519 public key.
    static QByteArray publicKey();
    // The installed program's version.
    static QString programVersion();
};

} // namespace ui
