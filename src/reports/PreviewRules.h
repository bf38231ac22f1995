#pragma once

#include <QString>
#include <optional>

namespace reports {

// The preview window's rules that need no window: zoom steps, the go-to-page answer, the
// progress panel, the page information and when each action is enabled.
class PreviewRules
{
public:
    // Zoom out: 20 points less; from below 47 the page is fitted instead (nothing returned).
    static std::optional<int> zoomOut(int zoom);
    // Zoom in: 20 points more, unless already above 200 (nothing returned: no change).
    static std::optional<int> zoomIn(int zoom);

    // The page a go-to answer selects: digits only give that page, or page 1 when it is 0 or
    // beyond the last page (a number too large to read counts as beyond it); anything else
    // leaves the page as it is (nothing returned).
    static std::optional<int> gotoAnswer(const QString& answer, int pageCount);

    // "Página 3 de 12".
    static QString pageInfo(int page, int pageCount);

    // What the progress panel shows for a new percentage: a step of five points or more shows
    // it; 0 and 100 clear the panel.
    struct Progress
    {
        int last = 0;
        std::optional<QString> panel; // the new text, if it changes
    };
    static Progress progress(int percent, int last);

    struct State
    {
        int page = 1;
        int pageCount = 0; // pages available so far
        bool busy = false; // pages still arriving
        bool searchText = false;
    };
    struct Enabled
    {
        bool print, load, saveReport, first, prior, next, last, gotoPage, search;
    };
    static Enabled enabled(const State& state);
};

} // namespace reports
