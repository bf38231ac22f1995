#pragma once

#include <QString>

// The program's own look for tests that check what is drawn: the Fusion style under the
// "Tablet Light" style sheet carried among the program's resources, as the program applies it
// at start. A style sheet's colours win over a widget's palette, so a colour is only checked
// for real under this look. The look in force before is restored when the object goes.
class RealStyle
{
public:
    RealStyle();
    ~RealStyle();
    RealStyle(const RealStyle&) = delete;
    RealStyle& operator=(const RealStyle&) = delete;

    // False when the style sheet is missing from the resources.
    bool applied() const { return m_applied; }

    static QString styleSheet();

private:
    QString m_previousStyle;
    QString m_previousSheet;
    bool m_applied = false;
};
