/*
 * Builds the page's composed texts by joining entries of the message list with numbers, amounts
 * and spacing. Each entry is fetched through LedgerMessages::text so it follows the active
 * language, and amounts are formatted by kit::Currency with the given locale.
 */
#include "ledger/LedgerTexts.h"

#include "ledger/LedgerMessages.h"

#include <algorithm>

namespace ledger {
namespace {

QString msg(int index)
{
    return LedgerMessages::text(index);
}

QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString LedgerTexts::progressCaption(qint64 position, qint64 maximum)
{
    // Raising maximum to at least 1 avoids a division by zero, and clamping position keeps the
    // percent within 0..100. For example, position 150 of 100 gives 100, and position 2 of 5 gives
    // 40 by integer division.
    maximum = std::max<qint64>(maximum, 1);
    position = std::clamp<qint64>(position, 0, maximum);
    const qint64 percent = position * 100 / maximum;
    return msg(LedgerMessages::Processing) + u' ' + QString::number(percent) + QStringLiteral("% ") +
           msg(LedgerMessages::Done);
}

QString LedgerTexts::chronoText(qint64 elapsedMs)
{
    const qint64 seconds = std::max<qint64>(elapsedMs, 0) / 1000;
    // Hours wrap at 24, so the text reads as a time of day. For example, 90061000 ms is 90061 s,
    // which gives 01h 01m 01s rather than 25h.
    const qint64 hours = (seconds / 3600) % 24;
    const QString clock = twoDigits(hours) + QStringLiteral("h ") + twoDigits(seconds / 60 % 60) +
                          QStringLiteral("m ") + twoDigits(seconds % 60) + QStringLiteral("s");
    return msg(LedgerMessages::Time) + QStringLiteral(" -> ") + clock;
}

QString LedgerTexts::errorText(const QString& error)
{
    return msg(LedgerMessages::ErrorOccurred) + u' ' + error;
}

QString LedgerTexts::startRecordRefusal()
{
    return msg(LedgerMessages::StartRecord) + QStringLiteral("\n\n") +
           msg(LedgerMessages::CannotDeleteOrChange);
}

kit::Currency LedgerTexts::deletionAmount(kit::Currency receita, kit::Currency despesa)
{
    // A nonzero income is returned even if negative. Otherwise the expense is returned as it is,
    // which may itself be zero.
    if (!receita.isZero())
        return receita;
    return despesa;
}

QString LedgerTexts::deleteQuestion(const QString& descricao, kit::Currency amount, const QLocale& locale)
{
    return msg(LedgerMessages::DeleteReference) + QStringLiteral(" \"") + descricao +
           QStringLiteral("\"\n\n") + msg(LedgerMessages::AmountingTo) + u' ' + amount.format(locale) +
           QStringLiteral(" ?");
}

QString LedgerTexts::searchResult(int found, const QString& searchText)
{
    return msg(LedgerMessages::SearchResult) + u'\n' + msg(LedgerMessages::Found) + u' ' +
           QString::number(found) + u' ' + msg(LedgerMessages::Records) + u' ' +
           msg(LedgerMessages::WithText) + QStringLiteral("\n ") + searchText + QStringLiteral("\n\n") +
           msg(LedgerMessages::SeeAllAgain);
}

QString LedgerTexts::totals(int count, kit::Currency income, kit::Currency expense, const QLocale& locale)
{
    const QString gap = QStringLiteral(" ;\n\n");
    // The balance shown is recomputed as income minus expense, not read from any stored balance.
    return msg(LedgerMessages::RecordedMovements) + u' ' + QString::number(count) + gap +
           msg(LedgerMessages::TotalEntries) + u' ' + income.format(locale) + gap +
           msg(LedgerMessages::TotalExits) + u' ' + expense.format(locale) + gap +
           msg(LedgerMessages::Balance) + u' ' + (income - expense).format(locale) + QStringLiteral(" .");
}

QString LedgerTexts::alertText()
{
    return QStringLiteral(" \n") + msg(LedgerMessages::AlertPlaceCursor) + u'\n' +
           msg(LedgerMessages::AlertNoNeed);
}

} // namespace ledger
