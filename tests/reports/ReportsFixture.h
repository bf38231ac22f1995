#pragma once

#include "store/TDtMod.h"
#include "support/TempFolder.h"

#include <QString>
#include <memory>
#include <ostream>

// Readable failures: a QString prints as its text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

// The program's data module over a fresh account (its start record dated 1900-01-01) and the
// Portuguese catalogue, in a folder of its own.
class ReportsFixture
{
public:
    ReportsFixture();

    TDtMod& module() { return *m_module; }
    QString folder() const { return m_folder.path(); }
    QString file(const QString& name) const { return m_folder.file(name); }

    // Adds a movement; amounts as text ("12.5"), empty for none.
    void add(const QString& date, int category, int rubric, const QString& description, const char* receita,
             const char* despesa, const char* saldo = "");
    // Adds `count` movements a day apart from 2024-01-01, descriptions "Movimento 1", ...
    void addMany(int count);
    // Renames a catalogue entry as a language change does ("Categorias" or "Rubricas").
    void rename(const char* table, int key, const QString& name);

private:
    TempFolder m_folder;
    std::unique_ptr<TDtMod> m_module;
};
