#pragma once

#include <QString>
#include <QUrl>

namespace info {

// How to reach the program's maker, as the About page shows it. The web address shown and the
// one opened are set apart, so the page can show a short address and open the full one.
class MakerContact
{
public:
    static QString email();
    static QUrl emailUrl(); // a new message to the maker
    static QString webShown();
    static QUrl webUrl();
};

} // namespace info
