#pragma once

#include <QString>
#include <QStringList>

namespace reports {

// The report selection page's message list (LMDStrList), addressed by index as its boxes and
// its report titles use it. Portuguese is the source text.
class RelatoriosMessages
{
public:
    enum Index {
        Attention = 0,
        Information = 1,
        CannotShowReport = 2,
        SecondDate = 3,
        IsBeforeFirst = 4,
        DateNotCorrect = 5,
        TitleByDate = 6,
        TitleByDescription = 7,
        ChooseType = 8,
        SelectCategoryAndRubric = 9,
        ChooseOrder = 10,
    };
    static constexpr int Count = 11;

    static QStringList list();
    static QString text(int index);
    static const char* source(int index);
    static constexpr const char* Context = "reports::TfRelatorios";
};

} // namespace reports
