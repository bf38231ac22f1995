#pragma once

#include "shell/SettingsTarget.h"

// A main window as designed (left 300, top 200, 991 by 700) in Portuguese.
class FakeSettingsTarget : public shell::SettingsTarget
{
public:
    QRect windowGeometry() const override { return m_geometry; }
    void setWindowGeometry(const QRect& geometry) override { m_geometry = geometry; }
    int activeLanguage() const override { return m_language; }
    void setActiveLanguage(int language) override { m_language = language; }

    QRect m_geometry{300, 200, 991, 700};
    int m_language = 1;
};
