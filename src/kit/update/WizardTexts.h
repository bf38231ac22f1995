#pragma once

#include <QString>

namespace kit {

// One complete set of the update wizard's texts, in one language. The program holds a set for
// each of its languages and points the wizard at one before it runs.
struct WizardTexts
{
    QString Welcome;
    QString StartButton;
    QString NextButton;
    QString ExitButton;
    QString RestartButton;
    QString CancelButton;
    QString FailedDownload;
    QString GetUpdateButton;
    QString NewVersionFound;
    QString NewVersion;
    QString NoNewVersionAvail;
    QString NewVersionAvail;
    QString CurrentVersion;
    QString NoFilesFound;
    QString NoUpdateOnServer;
    QString CannotConnect;
    QString WhatsNew;
    QString ComponentsAvail;
    QString DownloadingFiles;
    QString CurrentProgress;
    QString TotalProgress;
    QString UpdateComplete;
    QString RestartInfo;
    QString WhatsNewPopup;
    // Ends the sentence that CannotConnect begins ("... or" the information was unreadable).
    QString CannotRead;
    // An update whose control file or files do not carry the maker's signature.
    QString NotVerified;
    QString InstallFailed;
    // Follows every failure: nothing of the program was changed.
    QString NothingChanged;
};

} // namespace kit
