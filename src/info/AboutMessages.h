#pragma once

#include "info/ProgramVersion.h"

#include <QString>
#include <QStringList>

namespace info {

// The About page's message list (LMDStrList) and the texts made from it.
class AboutMessages
{
public:
    enum Index { Version = 0 };
    static constexpr int Count = 1;

    static QStringList list();
    static QString text(int index);
    static constexpr const char* Context = "info::TfAbout";

    // "Versão 1.7.0.269" in the active language.
    static QString versionLabel(const ProgramVersion& version);
};

} // namespace info
