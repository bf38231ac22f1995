#pragma once

#include <QIcon>
#include <QPixmap>

namespace ui {

// The main window's list of 15 navigation icons (16 by 16), drawn from our own SVG files.
class IconLibrary
{
public:
    static constexpr int Count = 15;
    static QIcon icon(int index);
    // Any SVG resource rendered at the given square size.
    static QPixmap render(const QString& resource, int size);
};

} // namespace ui
