#pragma once

#include <QString>

namespace kit {

// The name a save box's answer is written under: the extension is added unless the file
// name already holds it somewhere (exactly, letter case included), so "a.pdf.bak" stays as
// typed. Only the file name counts: a folder named "faturas.pdf.d" is not an extension.
class SaveName
{
public:
    static QString finalName(const QString& chosen, const QString& extension);
};

} // namespace kit
