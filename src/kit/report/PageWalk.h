#pragma once

#include "kit/report/ReportPacing.h"
#include "kit/report/ReportPage.h"

#include <functional>

namespace kit {

class ReportDocument;

// Visits every page of a document in order, paced: what the exports, the search and the
// report file share. False when stopped before the last page.
class PageWalk
{
public:
    using Visit = std::function<void(const ReportPage& page, int index)>;
    static bool run(const ReportDocument& document, const ReportPacing& pacing, const Visit& visit);
};

} // namespace kit
