#pragma once

#include <QString>
#include <QStringList>

namespace stats {

// The detailed statistics page's message list: one entry, "Ano".
class DetailMessages
{
public:
    enum Index { Year = 0 };
    static constexpr int Count = 1;
    static constexpr const char* Context = "stats::TfEstatisticaDetalhada";

    static QStringList list();
    static QString text(int index);
};

} // namespace stats
