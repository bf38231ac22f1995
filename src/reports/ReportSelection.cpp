/*
 * Turns the report page's choices into either a refusal box or a print request, checking the type,
 * the names, the order, the catalogue keys and then the dates, and stopping at the first failure.
 * A request carries the query lines, the category and rubric keys as the parameters myCat and
 * myRub, and the title chosen by type.
 */
#include "reports/ReportSelection.h"

#include "kit/data/DataSet.h"
#include "kit/data/DisplayFormat.h"
#include "reports/RelatoriosMessages.h"
#include "store/Catalogue.h"
#include "store/JetLexer.h"

namespace reports {
namespace {

using Msg = RelatoriosMessages;

// The caption comes from the message list by index; the text is used as given.
ReportSelection::Refusal refusal(int caption, const QString& text)
{
    return {Msg::text(caption), text};
}

} // namespace

// The date format is worked out once here; both data sets are held by reference, so they have to
// outlive this object.
ReportSelection::ReportSelection(const kit::DataSet& categories, const kit::DataSet& items,
                                 const QLocale& locale)
    : m_categories(categories), m_items(items), m_locale(locale),
      m_dateFormat(kit::DisplayFormat::shortDateFormat(locale))
{
}

ReportSelection::Outcome ReportSelection::check(const Choices& choices) const
{
    if (auto refused = checkChoices(choices))
        return *refused;
    const int category =
        store::Catalogue::keyForName(m_categories, QStringLiteral("Category"), choices.category);
    const int rubric = store::Catalogue::keyForName(m_items, QStringLiteral("Item"), choices.rubric);
    // A name the catalogue no longer holds is as good as none chosen.
    if (category < 0 || rubric < 0)
        return refusal(Msg::Attention, Msg::text(Msg::SelectCategoryAndRubric));
    QDate from, until;
    if (auto refused = checkDates(choices, from, until))
        return *refused;
    // checkChoices has already refused an absent type, so type holds a value here.
    const Type type = *choices.type;
    return ReportRequest{statement(from, until, type, choices.ascending),
                         {{QStringLiteral("myCat"), category}, {QStringLiteral("myRub"), rubric}},
                         title(type)};
}

std::optional<ReportSelection::Refusal> ReportSelection::checkChoices(const Choices& choices) const
{
    if (!choices.type)
        return refusal(Msg::Information, Msg::text(Msg::ChooseType));
    if (choices.category.isEmpty() || choices.rubric.isEmpty())
        return refusal(Msg::Attention, Msg::text(Msg::SelectCategoryAndRubric));
    // Only ascending is read later, so descending serves to pass this check, and ascending wins
    // when both are set.
    if (!choices.ascending && !choices.descending)
        return refusal(Msg::Attention, Msg::text(Msg::ChooseOrder));
    return std::nullopt;
}

std::optional<ReportSelection::Refusal> ReportSelection::checkDates(const Choices& choices, QDate& from,
                                                                    QDate& until) const
{
    // The from field is checked first, so a bad from date is reported even when the until date is
    // also bad; the pointer comparison picks which date to fill.
    for (const QString* text : {&choices.fromText, &choices.untilText}) {
        const std::optional<QDate> date = readDate(*text);
        if (!date)
            return refusal(Msg::Attention, *text + QStringLiteral(" : ") + Msg::text(Msg::DateNotCorrect));
        (text == &choices.fromText ? from : until) = *date;
    }
    // Equal dates pass and give a report of a single day.
    if (from > until)
        return refusal(Msg::Attention, Msg::text(Msg::CannotShowReport) + QStringLiteral("\n\n") +
                                           Msg::text(Msg::SecondDate) + u' ' + choices.untilText +
                                           QStringLiteral("\n\n") + Msg::text(Msg::IsBeforeFirst) + u' ' +
                                           choices.fromText);
    return std::nullopt;
}

std::optional<QDate> ReportSelection::readDate(const QString& text) const
{
    // Surrounding blanks are ignored; an impossible day such as the 31st of February reads as
    // invalid and is refused.
    const QDate date = m_locale.toDate(text.trimmed(), m_dateFormat);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QStringList ReportSelection::statement(const QDate& from, const QDate& until, Type type, bool ascending)
{
    // The dates are written into the text as store literals, while the keys stay named parameters
    // bound from the request's map.
    return {QStringLiteral("select * from conta"),
            QStringLiteral("where data >= ") + store::WriteJetDate(from),
            QStringLiteral("and data <= ") + store::WriteJetDate(until),
            QStringLiteral("and iCategoria = :myCat"),
            QStringLiteral("and iRubrica = :myRub"),
            orderLine(type, ascending)};
}

// The store orders descriptions by the language's collation (case and accents), not by bytes.
QString ReportSelection::orderLine(Type type, bool ascending)
{
    const QString column = type == Type::ByDate ? QStringLiteral("data") : QStringLiteral("descricao");
    // ID breaks ties between equal dates or descriptions; by description descending this gives
    // "order by descricao DESC,ID DESC".
    return ascending ? QStringLiteral("order by %1 ASC,ID").arg(column)
                     : QStringLiteral("order by %1 DESC,ID DESC").arg(column);
}

QString ReportSelection::title(Type type)
{
    return Msg::text(type == Type::ByDate ? Msg::TitleByDate : Msg::TitleByDescription);
}

} // namespace reports
