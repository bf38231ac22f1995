#pragma once

#include <QString>
#include <QStringList>

namespace kit {
class DataSet;
}

namespace stats {

// The remembered search texts of table ProcuraTexto: the list of the search box, in table order.
class SearchTexts
{
public:
    static constexpr int MaxLength = 50; // the width of ProcuraTexto.descricao

    // Remembers `text` unless a remembered text already begins with it (letter case aside, as the
    // store compares texts). A text the table cannot hold, or a row the store refuses, is not
    // remembered and nothing is said: the search goes on. True when a row was added.
    static bool store(kit::DataSet& table, const QString& text);

    // Reads the table afresh: every remembered text in table order.
    static QStringList list(kit::DataSet& table);

private:
    static bool remembered(const kit::DataSet& table, const QString& text);
    static bool append(kit::DataSet& table, const QString& text);
};

} // namespace stats
