#include "shell/ProgramInstance.h"

#include <QFile>
#include <QString>
#include <climits>
#include <limits>
#include <unistd.h>

namespace shell {
namespace {

QString executableOf(const QByteArray& processEntry)
{
    char target[PATH_MAX];
    const ssize_t length = ::readlink(processEntry.constData(), target, sizeof target);
    if (length <= 0 || length == sizeof target)
        return {};
    QString path = QFile::decodeName(QByteArray(target, length));
    // An update may have replaced the file under the running old instance.
    const QString deleted = QStringLiteral(" (deleted)");
    if (path.endsWith(deleted))
        path.chop(deleted.size());
    return path;
}

} // namespace

bool ProgramInstance::isThisProgram(qint64 pid)
{
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    // Unreadable (no such process, a kernel thread, another user's process): not ours.
    const QString theirs = executableOf("/proc/" + QByteArray::number(pid) + "/exe");
    return !theirs.isEmpty() && theirs == executableOf("/proc/self/exe");
}

} // namespace shell
