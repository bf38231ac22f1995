/*
 * Maps the charts page's message indexes to Portuguese source texts and translates one on request
 * under the page's context; list() gives all of them in index order.
 */
#include "stats/ChartsMessages.h"

#include <QCoreApplication>
#include <array>

namespace stats {
namespace {

constexpr std::array<const char*, ChartsMessages::Count> Sources = {
    QT_TRANSLATE_NOOP("stats::TfGraficos", "Atenção"),
    QT_TRANSLATE_NOOP("stats::TfGraficos", "Esta data não está correcta."),
};

} // namespace

QString ChartsMessages::text(int index)
{
    // An index outside 0..Count-1 gives an empty string instead of reading past the array.
    if (index < 0 || index >= Count)
        return {};
    return QCoreApplication::translate(Context, Sources[static_cast<std::size_t>(index)]);
}

QStringList ChartsMessages::list()
{
    QStringList out;
    for (int i = 0; i < Count; ++i)
        out << text(i);
    return out;
}

} // namespace stats
