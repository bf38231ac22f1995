#pragma once

#include <QFileDevice>
#include <QString>
#include <optional>

namespace shell {

// Enciphers a plain file into a file beside the destination, flushes it to disk and only then
// renames it over the destination: whatever happens on the way, the destination holds either
// its old content or the whole new one. Throws kit::FileError naming the file and the
// system's reason.
class StorageFileWriter
{
public:
    // `permissions`: what the new file gets; without, it stays readable by the owner only.
    static void write(const QString& plainSource, const QString& destination, const QString& keyText,
                      std::optional<QFileDevice::Permissions> permissions = std::nullopt);
    // Makes a rename or a new file in `folder` survive a power cut.
    static void syncFolder(const QString& folder);
};

} // namespace shell
