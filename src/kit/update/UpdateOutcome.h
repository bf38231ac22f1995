#pragma once

#include "kit/update/ControlFile.h"
#include "kit/update/Version.h"

#include <QString>
#include <optional>

namespace kit {

enum class UpdateStatus {
    NewVersion,
    UpToDate,
    NoFiles,          // a newer version that lists no file
    NoUpdateOnServer, // the server has no control file
    Unreachable,      // no connection, no answer in time, a server error
    Unreadable,       // no control file, or one this program cannot read
    NotVerified       // not signed with the maker's key
};

// What a check found out.
struct UpdateCheck
{
    UpdateStatus status = UpdateStatus::Unreachable;
    Version installed;
    std::optional<ControlFile> control; // when it was read and verified
    QString detail;                     // for the log
};

enum class InstallStatus {
    Installed,
    DownloadFailed,
    NotVerified, // a file is not what the control file signed
    InstallFailed,
    Cancelled
};

// What an installation did; anything but Installed left the program as it was.
struct InstallResult
{
    InstallStatus status = InstallStatus::Installed;
    QString detail;
    bool restart = false; // the control file asks for a restart
};

} // namespace kit
