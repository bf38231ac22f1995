#pragma once

#include <QString>
#include <memory>
#include <vector>

namespace store {

// The parsed form of one Jet statement, as far as this program writes them.
struct JetExpr
{
    enum class Kind {
        Column,
        Number,
        String,
        Date,
        Parameter,
        Null,
        Boolean,
        Unary,
        Binary,
        Between,
        Like,
        IsNull,
        In
    };
    Kind kind = Kind::Null;
    QString text;      // column name, literal, operator ("AND", "<=", "NOT", "-"), parameter name
    QString qualifier; // table of a qualified column
    bool dateHasTime = false;
    bool negated = false; // NOT BETWEEN, NOT LIKE, IS NOT NULL, NOT IN
    std::vector<std::unique_ptr<JetExpr>> args;
};
using JetExprPtr = std::unique_ptr<JetExpr>;

struct JetOrderItem
{
    JetExprPtr expr;
    bool descending = false;
};

struct JetStatement
{
    enum class Kind { Select, Insert, Update, Delete };
    Kind kind = Kind::Select;
    QString table;
    bool distinct = false;
    bool allColumns = false;         // select *
    std::vector<JetExprPtr> columns; // select list, insert columns, update targets
    std::vector<JetExprPtr> values;  // insert values, update values
    JetExprPtr where;
    std::vector<JetOrderItem> orderBy;
};

} // namespace store
