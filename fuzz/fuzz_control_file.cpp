// Feeds arbitrary bytes to the reader of update control files, which come from the network.
// Nothing may crash; what reads as a control file names only files an update may write, and
// reads back to itself once written.
#include "kit/update/ControlFile.h"
#include "kit/update/UpdateFileRules.h"

#include <cstdlib>

namespace {

kit::UpdateSettings settings()
{
    kit::UpdateSettings s;
    s.signature = QStringLiteral("WebUpdate");
    s.logFileName = QStringLiteral("WUPDATE.LOG");
    s.protectedNames = {QStringLiteral("wallet.ini"), QStringLiteral("cc.dll"), QStringLiteral("classes.dll"),
                        QStringLiteral("Data")};
    s.publicKey = QByteArray(32, '\x5a');
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const kit::UpdateSettings s = settings();
    static const kit::UpdateFileRules rules(s.protectedNames, s.logFileName);
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const kit::ControlFileReading reading = kit::ControlFile::read(bytes, s);
    if (reading.file) // nobody holds the secret key of this public key
        std::abort();
    kit::ControlFile::splitSignature(bytes);

    const auto file = kit::ControlFile::parse(bytes, s);
    if (!file)
        return 0;
    qint64 total = 0;
    for (const kit::UpdateFile& entry : file->files) {
        if (!rules.allows(entry.name) || !kit::UpdateFileRules::sizeAllowed(entry.size))
            std::abort();
        total += entry.size;
    }
    if (total > kit::UpdateFileRules::MaxTotalSize || file->files.size() > size_t(kit::UpdateFileRules::MaxFiles))
        std::abort();
    if (kit::ControlFile::parse(file->body(s), s) != file)
        std::abort();
    return 0;
}
