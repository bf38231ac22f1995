#include "ui/WebUpdateSettings.h"

#include <QHostAddress>

namespace ui {
namespace {

// The public half of the maker's signing key; the secret half never leaves the maker.
constexpr const char* MakerPublicKey = "kwvx/vv6CE8o08Em8Q4cm4CYGE1UG6vuvGlggsWaqFo=";

bool onThisMachine(const QString& host)
{
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

} // namespace

kit::UpdateSettings WebUpdateSettings::make(const QString& programFolder)
{
    kit::UpdateSettings settings;
    settings.url = controlFileUrl(host());
    settings.programFolder = programFolder;
    settings.agent = QStringLiteral("TWebUpdate");
    settings.dateFormat = QStringLiteral("dd/mm/yyyy");
    settings.dateSeparator = QStringLiteral("/");
    settings.timeFormat = QStringLiteral("hh:nn");
    settings.timeSeparator = QStringLiteral(":");
    settings.extractCab = true;
    settings.logging = true;
    settings.logFileName = QStringLiteral("WUPDATE.LOG");
    settings.signature = QStringLiteral("WebUpdate");
    settings.tempDirectory = QStringLiteral(".");
    settings.publicKey = publicKey();
    // The storage files, their working folder and the lock of the running instance.
    settings.protectedNames = {QStringLiteral("wallet.ini"), QStringLiteral("cc.dll"),
                               QStringLiteral("classes.dll"), QStringLiteral("Data"),
                               QStringLiteral("corvanta.lock")};
    return settings;
}

QString WebUpdateSettings::host()
{
    const QString chosen = qEnvironmentVariable(HostVariable);
    return chosen.isEmpty() ? QStringLiteral(CORVANTA_UPDATE_HOST) : chosen;
}

QUrl WebUpdateSettings::controlFileUrl(const QString& host)
{
    // "host" or "host:port"; the host part alone decides between https and http.
    const QUrl withHost(QStringLiteral("//") + host);
    const QString scheme = onThisMachine(withHost.host()) ? QStringLiteral("http") : QStringLiteral("https");
    return QUrl(scheme + QStringLiteral("://") + host + QLatin1String(ControlFilePath));
}

QByteArray WebUpdateSettings::publicKey()
{
    return QByteArray::fromBase64(MakerPublicKey);
}

QString WebUpdateSettings::programVersion()
{
    return QStringLiteral(CORVANTA_VERSION);
}

} // namespace ui
