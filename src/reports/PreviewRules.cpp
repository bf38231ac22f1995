/*
 * Pure functions behind the preview window: each takes the current values and returns the new ones
 * for the window to apply, and an empty optional means there is nothing to change.
 */
#include "reports/PreviewRules.h"

#include "reports/ViewRelMessages.h"

namespace reports {

std::optional<int> PreviewRules::zoomOut(int zoom)
{
    // At 47 the result is 27, the last step out; 46 or less returns nothing.
    if (zoom < 47)
        return std::nullopt;
    return zoom - 20;
}

std::optional<int> PreviewRules::zoomIn(int zoom)
{
    // 200 still steps to 220; 201 or more returns nothing.
    if (zoom > 200)
        return std::nullopt;
    return zoom + 20;
}

std::optional<int> PreviewRules::gotoAnswer(const QString& answer, int pageCount)
{
    if (answer.isEmpty())
        return std::nullopt;
    // Only ASCII digits pass, so signs, blanks and other scripts' digits leave the page as it is.
    for (QChar c : answer)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    bool readable = false;
    const qlonglong page = answer.toLongLong(&readable);
    if (!readable || page < 1 || page > pageCount)
        return 1;
    return int(page);
}

QString PreviewRules::pageInfo(int page, int pageCount)
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(ViewRelMessages::text(ViewRelMessages::Page))
        .arg(page)
        .arg(ViewRelMessages::text(ViewRelMessages::Of))
        .arg(pageCount);
}

PreviewRules::Progress PreviewRules::progress(int percent, int last)
{
    Progress out{last, std::nullopt};
    // With last 10, percent 14 keeps last 10 and gives no text; percent 15 gives last 15 and
    // "15%".
    if (percent >= last + 5) {
        out.last = percent;
        out.panel = QStringLiteral("%1%").arg(percent);
    }
    if (percent == 0 || percent == 100)
        out.panel = QString();
    return out;
}

PreviewRules::Enabled PreviewRules::enabled(const State& s)
{
    Enabled e{};
    e.print = e.load = e.saveReport = !s.busy;
    // Page moves ignore busy, since the pages already shown can be browsed while more arrive.
    e.first = e.prior = s.page > 1;
    e.next = e.last = s.page < s.pageCount;
    e.gotoPage = s.pageCount > 1;
    e.search = !s.busy && s.pageCount > 1 && s.searchText;
    return e;
}

} // namespace reports
