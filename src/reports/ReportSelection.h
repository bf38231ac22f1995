#pragma once

#include "reports/ReportRequest.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace kit {
class DataSet;
}

namespace reports {

// The report selection without its window: the pick lists, the checks of a print request in the
// order the user meets them, and the report's query, ordering and title.
class ReportSelection
{
public:
    enum class Type { ByDate = 0, ByDescription = 1 };

    struct Choices
    {
        std::optional<Type> type;
        QString category; // the chosen names, empty when none is chosen
        QString rubric;
        bool ascending = false;
        bool descending = false;
        QString fromText; // the date fields' texts as they show them
        QString untilText;
    };

    // A box that ends the request (always the exclamation icon and OK).
    struct Refusal
    {
        QString caption;
        QString text;
    };
    using Outcome = std::variant<Refusal, ReportRequest>;

    // Names are mapped to keys through the pick-list tables Categories and Items; dates are read
    // in the short format with a four-digit year that the fields of `locale` show.
    ReportSelection(const kit::DataSet& categories, const kit::DataSet& items,
                    const QLocale& locale = QLocale());

    Outcome check(const Choices& choices) const;
    std::optional<QDate> readDate(const QString& text) const;
    QString dateFormat() const { return m_dateFormat; }

    // Every category name in table order; the rubric names of one category, the category's name
    // compared exactly as the catalogue links them.

    static QStringList statement(const QDate& from, const QDate& until, Type type, bool ascending);
    static QString orderLine(Type type, bool ascending);
    static QString title(Type type);
    // A calendar day as the store reads it between # signs: day first.

private:
    std::optional<Refusal> checkChoices(const Choices& choices) const;
    std::optional<Refusal> checkDates(const Choices& choices, QDate& from, QDate& until) const;

    const kit::DataSet& m_categories;
    const kit::DataSet& m_items;
    QLocale m_locale;
    QString m_dateFormat;
};

} // namespace reports
