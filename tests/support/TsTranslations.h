#pragma once

#include <QHash>
#include <QString>

// The translations of one context of one of the program's .ts files (Portuguese source ->
// translation), read from the source folder: a test that needs what a language change writes,
// such as the catalogue names of the main window's message list, takes them from there.
class TsTranslations
{
public:
    // `file` as "ui_de"; empty when the file is missing.
    static QHash<QString, QString> read(const QString& file, const QString& context);
};
