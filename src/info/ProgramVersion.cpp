#include "info/ProgramVersion.h"

#include <QStringList>

namespace info {
namespace {

// The build's own version, given by the build system as text; a part it leaves out counts as 0.
int part(const char* text)
{
    return QString::fromLatin1(text).toInt();
}

} // namespace

ProgramVersion ProgramVersion::current()
{
    return {part(CORVANTA_VERSION_MAJOR), part(CORVANTA_VERSION_MINOR), part(CORVANTA_VERSION_PATCH),
            part(CORVANTA_VERSION_TWEAK)};
}

QString ProgramVersion::text() const
{
    return QStringList{QString::number(major), QString::number(minor), QString::number(release),
                       QString::number(build)}
        .join(u'.');
}

} // namespace info
