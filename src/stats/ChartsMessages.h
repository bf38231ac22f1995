#pragma once

#include <QString>
#include <QStringList>

namespace stats {

// The charts page's message list, addressed by index.
class ChartsMessages
{
public:
    enum Index { Attention = 0, DateNotCorrect = 1 };
    static constexpr int Count = 2;
    static constexpr const char* Context = "stats::TfGraficos";

    static QStringList list();
    static QString text(int index);
};

} // namespace stats
