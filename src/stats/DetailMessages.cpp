/*
 * Translates the detailed page's single message under its context; any index other than Year gives
 * an empty string.
 */
#include "stats/DetailMessages.h"

#include <QCoreApplication>

namespace stats {

QString DetailMessages::text(int index)
{
    if (index != Year)
        return {};
    return QCoreApplication::translate(Context, QT_TRANSLATE_NOOP("stats::TfEstatisticaDetalhada", "Ano"));
}

QStringList DetailMessages::list()
{
    return {text(Year)};
}

} // namespace stats
