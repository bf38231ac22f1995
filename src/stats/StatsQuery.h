#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace kit {
class DataSet;
}

namespace stats {

// The statements the statistics pages give the shared account query and the movements report,
// in the Jet dialect. Dates are written as "#dd/mm/yyyy#" with "/" whatever the regional format,
// since the translator reads them day first; a searched text never enters the statement: it is
// bound as the parameter "texto", its wildcards still acting as wildcards.
struct StatsQuery
{
    enum class Match { Contained, Whole };

    QStringList statement;
    QVariantMap parameters;

    static constexpr int IncomeCategory = 10;

    // Every movement of the year, both bounds included.
    static StatsQuery year(int year);
    // The movements of the year whose description holds the text (or is the text).
    static StatsQuery search(int year, Match match, const QString& text);
    // The movements between two optional days (both included) whose description holds the text,
    // oldest first.
    static StatsQuery period(const std::optional<QDate>& from, const std::optional<QDate>& to,
                             const QString& text);
    // The movements of the year of one category and one rubric.
    static StatsQuery detail(int year, int category, int rubric);
    // The movements from `days` days before `last` up to `last`; the later day comes first.
    static StatsQuery span(const QDate& last, int days);

    // Closes the query, gives it this statement and its parameters, opens it on its first row.
    void reload(kit::DataSet& query) const;
};

} // namespace stats
