#pragma once

#include "kit/money/Currency.h"

#include <QDate>
#include <QLocale>
#include <QString>

namespace stats {

// The composed texts of the statistics pages, built from their message lists so that they follow
// the active language, and the display forms of their figures.
class StatsTexts
{
public:
    // What a result label holds when it has nothing to show.
    static QString emptyMark() { return QStringLiteral("[-----]"); }

    static QString amount(kit::Currency value, const QLocale& locale = QLocale());
    static QString date(const QDate& date, const QLocale& locale = QLocale());

    // "Ano 2024"
    static QString yearCaption(const QString& yearText);
    // A result panel after a search that found something: "Receitas com o texto "luz" no Ano 2024: "
    static QString groupCaption(const QString& current, const QString& text, const QString& yearText);
    // The search panel after a search that found something: "Relatório de pesquisa com o texto "luz" : "
    static QString searchCaption(const QString& current, const QString& text);
    // A period field that holds no date: ""31/02/2024" não é uma data válida."
    static QString unreadableDate(const QString& fieldText);
    // The period's second date before its first.
    static QString datesOutOfOrder(const QString& untilText, const QString& fromText);
    // The charts page's date that holds no date: "31/02/2024 : Esta data não está correcta."
    static QString incorrectChartDate(const QString& fieldText);
};

} // namespace stats
