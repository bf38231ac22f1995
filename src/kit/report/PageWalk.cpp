/*
 * Fetches each page from the document in turn and hands it to the visitor. It reports progress
 * only when the whole percent changes and checks for a stop after every page.
 */
#include "kit/report/PageWalk.h"

#include "kit/report/ReportDocument.h"
#include "kit/walk/EventPacer.h"

namespace kit {

bool PageWalk::run(const ReportDocument& document, const ReportPacing& pacing, const Visit& visit)
{
    EventPacer pacer(pacing.serviceEvents, pacing.intervalMs);
    const int pages = document.pageCount();
    int shownPercent = -1;
    for (int index = 0; index < pages; ++index) {
        visit(*document.page(index), index);
        // With 3 pages this gives 33, 66 and then 100.
        const int percent = int(qint64(index + 1) * 100 / pages);
        if (pacing.progress && percent != shownPercent) {
            shownPercent = percent;
            pacing.progress(percent);
        }
        pacer.tick();
        if (pacing.stopRequested && pacing.stopRequested())
            return false;
    }
    return true;
}

} // namespace kit
