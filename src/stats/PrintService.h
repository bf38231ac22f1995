#pragma once

#include <QStringList>
#include <QVariantMap>
#include <functional>

namespace stats {

// Prints movements through the movements report: the report query's statement and its
// parameters. The program's windows hand it to the page; the statistics know nothing of reports.
using PrintService = std::function<void(const QStringList& statement, const QVariantMap& parameters)>;

} // namespace stats
