#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace reports {

// What a page asks to print: the statement of the report's query (always beginning
// "select * from conta"), its parameters, and for the report selection its own title.
struct ReportRequest
{
    QStringList statement;
    QVariantMap parameters;
    std::optional<QString> title;
};

} // namespace reports
