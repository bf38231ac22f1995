#pragma once

#include "kit/data/DataSet.h"
#include "kit/data/Database.h"
#include "kit/language/Language.h"
#include "kit/money/Currency.h"
#include "store/TDtMod.h"
#include "support/TempFolder.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <ostream>

// Readable failures: a QString prints as its text, an amount as its plain form.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace kit {
inline void PrintTo(const Currency& amount, std::ostream* out)
{
    *out << amount.toPlainString().toStdString();
}
} // namespace kit

// The program's data module over a small account of the program's own schema and the whole
// catalogue (Portuguese, or the language given), so the pages' statements go through the Jet
// dialect. The account starts empty. A movement described "boom" is refused by the store, for
// the paths that must report a refusal.
class StatsFixture
{
public:
    explicit StatsFixture(std::optional<kit::Language> catalogueLanguage = std::nullopt);

    TDtMod& module() { return *m_module; }
    kit::Database& db() { return *m_module->ADOConConta; }
    kit::DataSet& query() { return *m_module->ADOqryConta; }

    // Adds a movement with raw SQL; amounts as text ("12.5"), empty for NULL. Returns its ID.
    int add(const QString& date, int category, int rubric, const char* receita, const char* despesa,
            const QString& descricao = QStringLiteral("x"), const char* saldo = "");
    void exec(const QString& sql);
    // The remembered search texts as stored, read on a separate connection.
    QStringList rememberedTexts() const;
    QString folder() const { return m_folder.path(); }

    static kit::Currency money(const char* text);

private:
    TempFolder m_folder;
    QString m_path;
    std::unique_ptr<TDtMod> m_module;
};
