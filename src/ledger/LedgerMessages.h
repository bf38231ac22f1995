#pragma once

#include <QString>
#include <QStringList>

namespace ledger {

// The movements page's message list, addressed by index as its boxes and captions use it.
// Portuguese is the source text; translations live under the page's context.
class LedgerMessages
{
public:
    enum Index {
        WithChanges = 0,
        WithoutChanges = 1,
        Processing = 2,
        Done = 3,
        Attention = 4,
        Information = 5,
        Confirmation = 6,
        NegativeBalance = 7,
        ErrorOccurred = 8,
        DeleteReference = 18,
        AmountingTo = 19,
        StartRecord = 20,
        CannotDeleteOrChange = 21,
        SearchResult = 22,
        Found = 23,
        Records = 24,
        WithText = 25,
        EnterText = 26,
        RecordedMovements = 27,
        TotalEntries = 28,
        TotalExits = 29,
        Balance = 30,
        Time = 31,
        SeeAllAgain = 32,
        AlertHeader = 33,
        AlertPlaceCursor = 34,
        AlertNoNeed = 35,
    };
    static constexpr int Count = 36;

    // The whole list in the active language.
    static QStringList list();
    static QString text(int index);
    static const char* source(int index);
    static constexpr const char* Context = "ledger::TfMovements";
};

} // namespace ledger
