#pragma once

#include "store/JetSyntax.h"

#include <QSet>

namespace store {

// Writes a parsed Jet statement as SQLite text. Dates are ISO text, so a day literal compared
// with a date becomes a range over that whole day; "between" takes its bounds in either order;
// "like" calls the registered case-blind matcher; text columns order by the user's language.
class JetSqlWriter
{
public:
    JetSqlWriter(QSet<QString> textColumns, QSet<QString> dateColumns)
        : m_textColumns(std::move(textColumns)), m_dateColumns(std::move(dateColumns))
    {
    }

    QString write(const JetStatement& statement) const;

    static constexpr const char* LikeFunction = "jet_like";
    static constexpr const char* TextCollation = "JETTEXT";

private:
    QString select(const JetStatement& s) const;
    QString insert(const JetStatement& s) const;
    QString update(const JetStatement& s) const;
    QString remove(const JetStatement& s) const;
    QString whereClause(const JetStatement& s) const;
    QString orderItem(const JetOrderItem& item) const;

    QString expr(const JetExpr& e) const;
    QString binary(const JetExpr& e) const;
    QString comparison(const JetExpr& left, const QString& op, const JetExpr& right) const;
    QString dayComparison(const JetExpr& value, const QString& op, const JetExpr& day) const;
    QString between(const JetExpr& e) const;
    QString like(const JetExpr& e) const;
    QString list(const std::vector<JetExprPtr>& items, size_t from = 0) const;

    bool isDateColumn(const JetExpr& e) const;
    bool isDayBound(const JetExpr& value, const JetExpr& bound) const;
    QString dayStart(const JetExpr& day) const;
    QString dayAfter(const JetExpr& day) const;

    QSet<QString> m_textColumns;
    QSet<QString> m_dateColumns;
};

} // namespace store
