/*
 * Builds the pages' captions and message-box texts by joining translated entries with the user's
 * own texts. It also formats amounts and dates in the given locale.
 */
#include "stats/StatsTexts.h"

#include "kit/data/DisplayFormat.h"
#include "stats/ChartsMessages.h"
#include "stats/GeneralMessages.h"

namespace stats {
namespace {

QString msg(int index)
{
    return GeneralMessages::text(index);
}

QString quoted(const QString& text)
{
    return u'"' + text + u'"';
}

} // namespace

QString StatsTexts::amount(kit::Currency value, const QLocale& locale)
{
    return value.format(locale);
}

QString StatsTexts::date(const QDate& date, const QLocale& locale)
{
    // An invalid date is not formatted; emptyMark() is returned instead.
    if (!date.isValid())
        return emptyMark();
    return locale.toString(date, kit::DisplayFormat::shortDateFormat(locale));
}

QString StatsTexts::yearCaption(const QString& yearText)
{
    return msg(GeneralMessages::Year) + u' ' + yearText;
}

QString StatsTexts::groupCaption(const QString& current, const QString& text, const QString& yearText)
{
    // In the source language, groupCaption("Receitas", "luz", "2024") gives `Receitas com o texto
    // "luz" no Ano 2024: `.
    return current + u' ' + msg(GeneralMessages::WithText) + u' ' + quoted(text) + u' ' +
           msg(GeneralMessages::InYear) + u' ' + yearText + QStringLiteral(": ");
}

QString StatsTexts::searchCaption(const QString& current, const QString& text)
{
    // Ends with " : ", with a blank before the colon, unlike groupCaption's ": ".
    return current + u' ' + msg(GeneralMessages::WithText) + u' ' + quoted(text) + QStringLiteral(" : ");
}

QString StatsTexts::unreadableDate(const QString& fieldText)
{
    // The field text is quoted so blanks around it show: `"32/01/2024" não é uma data válida.`
    return quoted(fieldText) + u' ' + msg(GeneralMessages::NotADate);
}

// The stored message breaks its lines with a lone carriage return, which only one platform's boxes
// show as a break: here the lines break as every box of the program does.
QString StatsTexts::datesOutOfOrder(const QString& untilText, const QString& fromText)
{
    const QString gap = QStringLiteral("\n\n");
    // Builds three paragraphs: the heading, the second date after its label, and the first date
    // after its label. The arguments come in the order until, then from, which matches the order
    // they appear in the message.
    return msg(GeneralMessages::CannotShowReport) + gap + msg(GeneralMessages::SecondDate) + u' ' +
           untilText + gap + msg(GeneralMessages::BeforeFirst) + u' ' + fromText;
}

QString StatsTexts::incorrectChartDate(const QString& fieldText)
{
    // Unlike unreadableDate(), the field text is not quoted here.
    return fieldText + QStringLiteral(" : ") + ChartsMessages::text(ChartsMessages::DateNotCorrect);
}

} // namespace stats
