/*
 * Builds statement lines and named parameters for each kind of page query. Dated queries start
 * from yearLines(), and reload() puts a finished query into a DataSet.
 */
#include "stats/StatsQuery.h"

#include "kit/data/DataSet.h"
#include "store/JetLexer.h"

namespace stats {
namespace {

const QString Select = QStringLiteral("select * from conta");
const QString TextParameter = QStringLiteral("texto");

QStringList yearLines(int year)
{
    // Both bounds are inclusive: year 2024 gives "where data between #01/01/2024#" and "and
    // #31/12/2024#".
    return {Select, QStringLiteral("where data between ") + store::WriteJetDate(QDate(year, 1, 1)),
            QStringLiteral("and ") + store::WriteJetDate(QDate(year, 12, 31))};
}

} // namespace

StatsQuery StatsQuery::year(int year)
{
    return {yearLines(year), {}};
}

StatsQuery StatsQuery::search(int year, Match match, const QString& text)
{
    StatsQuery query{yearLines(year), {}};
    query.statement << QStringLiteral("and descricao like :texto");
    // With Contained, "luz" binds as "%luz%". With Whole, the text binds as it is, so it has to
    // match the whole description unless it carries wildcards of its own.
    query.parameters.insert(TextParameter, match == Match::Contained ? u'%' + text + u'%' : text);
    return query;
}

StatsQuery StatsQuery::period(const std::optional<QDate>& from, const std::optional<QDate>& to,
                              const QString& text)
{
    QStringList conditions;
    if (from)
        conditions << QStringLiteral("data >= ") + store::WriteJetDate(*from);
    if (to)
        conditions << QStringLiteral("data <= ") + store::WriteJetDate(*to);
    conditions << QStringLiteral("descricao like :texto");
    // Unlike search(), period() always wraps the text in %, so it matches the text anywhere in the
    // description.
    StatsQuery query{{Select}, {{TextParameter, u'%' + text + u'%'}}};
    // The first condition gets "where" and the rest get "and". The text condition is always there,
    // so a where clause always exists; with only `from`, the lines are "where data >= …" and "and
    // descricao like :texto".
    for (int i = 0; i < conditions.size(); ++i)
        query.statement << (i == 0 ? QStringLiteral("where ") : QStringLiteral("and ")) + conditions[i];
    query.statement << QStringLiteral("order by data,ID");
    return query;
}

StatsQuery StatsQuery::detail(int year, int category, int rubric)
{
    StatsQuery query{yearLines(year),
                     {{QStringLiteral("myCat"), category}, {QStringLiteral("myRub"), rubric}}};
    query.statement << QStringLiteral("and iCategoria = :myCat") << QStringLiteral("and iRubrica = :myRub");
    return query;
}

StatsQuery StatsQuery::span(const QDate& last, int days)
{
    // For last 10/03/2024 and days 7, the bounds are written as #10/03/2024# and then
    // #03/03/2024#.
    return {{Select, QStringLiteral("where data between ") + store::WriteJetDate(last),
             QStringLiteral("and ") + store::WriteJetDate(last.addDays(-days))},
            {}};
}

void StatsQuery::reload(kit::DataSet& query) const
{
    // The order matters: the query is closed and its old parameters cleared before the new
    // statement is set, and the parameters are set only after setSql(), so none from the previous
    // statement carry over.
    query.close();
    query.clearParameters();
    query.setSql(statement);
    for (auto it = parameters.begin(); it != parameters.end(); ++it)
        query.setParameter(it.key(), it.value());
    query.open();
    query.first();
}

} // namespace stats
