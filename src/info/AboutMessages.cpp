/*
 * Holds the untranslated About texts, indexed by AboutMessages::Index, and translates them at each
 * call, so the result follows the active language. An index outside 0 to Count-1 gives an empty
 * string.
 */
#include "info/AboutMessages.h"

#include <QCoreApplication>

namespace info {
namespace {

const char* const Sources[AboutMessages::Count] = {
    QT_TRANSLATE_NOOP("info::TfAbout", "Versão"),
};

} // namespace

QString AboutMessages::text(int index)
{
    return index >= 0 && index < Count ? QCoreApplication::translate(Context, Sources[index]) : QString();
}

QStringList AboutMessages::list()
{
    QStringList out;
    for (int i = 0; i < Count; ++i)
        out << text(i);
    return out;
}

QString AboutMessages::versionLabel(const ProgramVersion& version)
{
    return text(Version) + u' ' + version.text();
}

} // namespace info
