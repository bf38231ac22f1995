#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace kit {

// How the web update component works for one program. The program fills every field; the
// component has no built-in server, key or file names.
struct UpdateSettings
{
    // The control file. Plain http is accepted only for a loopback host (a test server).
    QUrl url;
    // The folder whose files an update replaces.
    QString programFolder;
    // The client name sent with every request.
    QString agent;
    // Delphi-style patterns: "dd/mm/yyyy" and "hh:nn", where "/" and ":" stand for the two
    // separators. They read the release date of the control file and stamp the log.
    QString dateFormat = QStringLiteral("dd/mm/yyyy");
    QString dateSeparator = QStringLiteral("/");
    QString timeFormat = QStringLiteral("hh:nn");
    QString timeSeparator = QStringLiteral(":");
    // Files the control file marks as packed are unpacked; without it such a file is refused.
    bool extractCab = true;
    bool logging = true;
    QString logFileName; // in the program folder
    // The first line of a control file, in brackets: anything else (a proxy's error page) is
    // no control file at all.
    QString signature;
    // Where downloads wait before they replace anything, relative to the program folder. The
    // same file system as the program folder keeps the replacement a rename.
    QString tempDirectory = QStringLiteral(".");
    // Picks the "what's new" text of the user's language from the control file.
    QString languageId;
    // No request may take longer to answer, or stall longer while downloading.
    int timeoutMs = 5000;
    // The maker's Ed25519 public key (32 bytes): only what it signed is installed.
    QByteArray publicKey;
    // Names an update may never write, compared without regard to case: the user's files.
    QStringList protectedNames;

    // Qt patterns for the date and time patterns above.
    QString qtDateFormat() const;
    QString qtTimeFormat() const;
    // The control file's folder on the server, where the listed files lie.
    QUrl fileUrl(const QString& name) const;
};

} // namespace kit
