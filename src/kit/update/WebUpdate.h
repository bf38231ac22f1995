#pragma once

#include "kit/update/UpdateOutcome.h"
#include "kit/update/UpdateSettings.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <functional>

namespace kit {

struct FetchResult;

// The web update component: asks the maker's server for the control file, compares its
// version with the installed one, and installs what it lists after checking every byte
// against the maker's signature. Everything runs in the calling thread, which waits for the
// answer; no request waits longer than the timeout for a server that does not answer.
class WebUpdate : public QObject
{
    Q_OBJECT
public:
    explicit WebUpdate(QObject* parent = nullptr);
    ~WebUpdate() override;

    void setSettings(UpdateSettings settings) { m_settings = std::move(settings); }
    const UpdateSettings& settings() const { return m_settings; }
    void setLanguageId(const QString& id) { m_settings.languageId = id; }
    QString languageId() const { return m_settings.languageId; }
    void setInstalledVersion(const QString& version) { m_installedVersion = version; }
    QString installedVersion() const { return m_installedVersion; }
    // Ends the program and starts the new one; true when it does. The program decides how.
    void setRestartHandler(std::function<bool()> handler) { m_restartHandler = std::move(handler); }

    UpdateCheck check();
    // False as well when the server cannot be reached or its answer does not verify.
    bool NewVersionAvailable() { return check().status == UpdateStatus::NewVersion; }
    // Downloads, verifies and puts in place every file of `control`: all or none.
    InstallResult install(const ControlFile& control);
    // Asks a running install to stop; nothing is replaced then.
    void cancel() { m_cancelled = true; }
    bool restart();

signals:
    void fileStarted(const QString& name);
    void fileProgress(qint64 received, qint64 total);
    void totalProgress(qint64 received, qint64 total);

private:
    FetchResult fetchControlFile(QByteArray* bytes);
    InstallResult download(const ControlFile& control, const QString& stageFolder);
    InstallResult downloadOne(const UpdateFile& file, const QString& path, qint64 doneBefore, qint64 total);
    InstallResult unpack(const UpdateFile& file, const QString& path);
    InstallResult moveIntoProgramFolder(const ControlFile& control, const QString& stageFolder);
    void removeStaged(const ControlFile& control, const QString& stageFolder);
    QString stageFolder() const;
    void log(const QString& line) const;

    UpdateSettings m_settings;
    QString m_installedVersion;
    std::function<bool()> m_restartHandler;
    QNetworkAccessManager m_manager;
    bool m_cancelled = false;
};

} // namespace kit
