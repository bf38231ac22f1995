#pragma once

#include <QString>

namespace shell {

// The program's look: a style sheet carried among the resources, drawn over the Fusion style.
class VisualStyle
{
public:
    static constexpr const char* TabletLight = "Tablet Light";

    // Applies the named style to the application. An unknown name shows
    // "Style '<name>' not found" and leaves the look as it was.
    static bool apply(const QString& name);
    static QString resourcePath(const QString& name);
};

} // namespace shell
