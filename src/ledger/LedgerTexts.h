#pragma once

#include "kit/money/Currency.h"

#include <QLocale>
#include <QString>

namespace ledger {

// The composed texts of the movements page: boxes, captions and status panels, built from
// the message list so that they follow the active language. A line break is "\n".
class LedgerTexts
{
public:
    // "A processar, 40% concluído": the share done, never beyond 100%.
    static QString progressCaption(qint64 position, qint64 maximum);
    // "Tempo -> 00h 01m 05s": the elapsed time as a time of day.
    static QString chronoText(qint64 elapsedMs);
    static QString errorText(const QString& error);
    static QString startRecordRefusal();

    // The amount a deletion names: the income if any, else the expense, else zero.
    static kit::Currency deletionAmount(kit::Currency receita, kit::Currency despesa);
    static QString deleteQuestion(const QString& descricao, kit::Currency amount,
                                  const QLocale& locale = QLocale());

    static QString searchResult(int found, const QString& searchText);
    static QString totals(int count, kit::Currency income, kit::Currency expense,
                          const QLocale& locale = QLocale());
    static QString alertText();
};

} // namespace ledger
