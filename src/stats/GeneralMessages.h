#pragma once

#include <QString>
#include <QStringList>

namespace stats {

// The general statistics page's message list, addressed by index as its captions and boxes use
// it. Portuguese is the source text; translations live under the page's context.
class GeneralMessages
{
public:
    enum Index {
        Year = 0,
        Incomes = 1,
        Expenses = 2,
        SearchReport = 3,
        Attention = 4,
        SelectYear = 5,
        TypeText = 6,
        WithText = 7,
        InYear = 8,
        CannotShowReport = 9,
        SecondDate = 10,
        BeforeFirst = 11,
        NotADate = 12,
    };
    static constexpr int Count = 13;
    static constexpr const char* Context = "stats::TfEstatisticaGeral";

    static QStringList list();
    static QString text(int index);
};

} // namespace stats
