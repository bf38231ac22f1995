#include "info/MakerContact.h"

namespace info {

// The addresses are set when the program is built (see this folder's CMakeLists.txt).
QString MakerContact::email()
{
    return QStringLiteral(CORVANTA_MAKER_EMAIL);
}

QUrl MakerContact::emailUrl()
{
    return QUrl(QStringLiteral("mailto:") + email());
}

QString MakerContact::webShown()
{
    return QStringLiteral(CORVANTA_MAKER_WEB_SHOWN);
}

QUrl MakerContact::webUrl()
{
    return QUrl(QStringLiteral(CORVANTA_MAKER_WEB_URL));
}

} // namespace info
