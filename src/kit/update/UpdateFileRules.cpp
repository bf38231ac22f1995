#include "kit/update/UpdateFileRules.h"

namespace kit {
namespace {

// Letters, digits and . _ + - only, never first a dot or a sign: no folder, no path, no hidden
// file, nothing a shell or another system reads differently.
bool bareName(const QString& name)
{
    if (name.isEmpty() || name.size() > UpdateFileRules::MaxNameLength)
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        const bool sign = c == '.' || c == '_' || c == '+' || c == '-';
        if (!alnum && !(sign && (i > 0 || c == '_')))
            return false;
    }
    return true;
}

} // namespace

UpdateFileRules::UpdateFileRules(QStringList protectedNames, QString logFileName)
    : m_reserved(std::move(protectedNames))
{
    m_reserved << logFileName << QString::fromLatin1(JournalName);
}

QString UpdateFileRules::refusal(const QString& name) const
{
    if (!bareName(name))
        return QStringLiteral("\"%1\" is not a bare file name").arg(name);
    // Compared without case: on a file system that ignores it, "CC.DLL" is the account.
    for (const QString& reserved : m_reserved) {
        if (!reserved.isEmpty() && name.compare(reserved, Qt::CaseInsensitive) == 0)
            return QStringLiteral("\"%1\" is not the program's to replace").arg(name);
    }
    for (const char* suffix : {StagedSuffix, BackupSuffix}) {
        if (name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            return QStringLiteral("\"%1\" is a name the update keeps for itself").arg(name);
    }
    return {};
}

} // namespace kit
