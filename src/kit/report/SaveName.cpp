/*
 * An empty answer stays empty; otherwise the extension is appended unless the file name already
 * contains it.
 */
#include "kit/report/SaveName.h"

#include <QFileInfo>

namespace kit {

QString SaveName::finalName(const QString& chosen, const QString& extension)
{
    if (chosen.isEmpty())
        return {};
    if (QFileInfo(chosen).fileName().contains(extension))
        return chosen;
    return chosen + extension;
}

} // namespace kit
