/*
 * Turns the fifteen SVG resources named in files into icons. Index i loads
 * ":/icons/<files[i]>.svg" (for example 6 gives flag-de), and render() draws it onto a transparent
 * square pixmap.
 */
#include "ui/widgets/IconLibrary.h"

#include <QPainter>
#include <QSvgRenderer>
#include <array>

namespace ui {
namespace {

constexpr std::array<const char*, IconLibrary::Count> files = {
    "program", "movements", "statistics", "detailed", "charts", "reports", "flag-de", "flag-en",
    "flag-es", "flag-fr",   "flag-it",    "flag-pt",  "about",  "updates", "exit"};

} // namespace

QPixmap IconLibrary::render(const QString& resource, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    // An unreadable resource yields a blank transparent pixmap rather than an error, so a missing
    // file shows as an empty icon.
    if (!renderer.isValid())
        return pixmap;
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return pixmap;
}

// Rendered at 16 and 32 pixels ourselves, so the icons do not depend on an icon engine plugin.
QIcon IconLibrary::icon(int index)
{
    // An index outside 0 to 14 gives a null icon.
    if (index < 0 || index >= Count)
        return {};
    const QString resource =
        QStringLiteral(":/icons/%1.svg").arg(QLatin1String(files[static_cast<size_t>(index)]));
    QIcon result;
    result.addPixmap(render(resource, 16));
    result.addPixmap(render(resource, 32));
    return result;
}

} // namespace ui
