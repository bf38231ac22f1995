/*
 * Keeps the report selection page's message sources in index order and returns them translated,
 * one at a time or as a whole list; values of RelatoriosMessages::Index address the array
 * directly.
 */
#include "reports/RelatoriosMessages.h"

#include <QCoreApplication>
#include <array>

namespace reports {
namespace {

// The list as the page has always worded it, its double blanks and "orrdenados" included: the
// titles are printed on reports that users keep.
constexpr std::array<const char*, RelatoriosMessages::Count> Sources = {
    QT_TRANSLATE_NOOP("reports::TfRelatorios", "Atenção"),
    QT_TRANSLATE_NOOP("reports::TfRelatorios", "Informação"),
    QT_TRANSLATE_NOOP("reports::TfRelatorios", "Não é possível mostrar o relatório:"),
    QT_TRANSLATE_NOOP("reports::TfRelatorios", "a 2ª data --"),
    QT_TRANSLATE_NOOP("reports::TfRelatorios", "é anterior à 1ª --"),
    QT_TRANSLATE_NOOP("reports::TfRelatorios", "Esta data não está correcta."),
    QT_TRANSLATE_NOOP("reports::TfRelatorios", "Movimentos da conta ordenados por Data"),
    QT_TRANSLATE_NOOP("reports::TfRelatorios", "Movimentos da conta orrdenados por Descrição"),
    QT_TRANSLATE_NOOP("reports::TfRelatorios", "Escolha o relatório por DATA ou por DESCRIÇÃO."),
    QT_TRANSLATE_NOOP("reports::TfRelatorios", "Seleccione a categoria e a rubrica."),
    QT_TRANSLATE_NOOP("reports::TfRelatorios", "Defina se pretende por ordem crescente ou decrescente."),
};

} // namespace

const char* RelatoriosMessages::source(int index)
{
    // An index outside 0 to Count-1 gives an empty source instead of reading past the array.
    return index >= 0 && index < Count ? Sources[size_t(index)] : "";
}

QString RelatoriosMessages::text(int index)
{
    // Context has to match the context written in each QT_TRANSLATE_NOOP, or the lookup would not
    // find the translations those marks collect.
    return QCoreApplication::translate(Context, source(index));
}

QStringList RelatoriosMessages::list()
{
    // Built in index order, so position i of the list holds the text for Index value i.
    QStringList out;
    out.reserve(Count);
    for (int i = 0; i < Count; ++i)
        out << text(i);
    return out;
}

} // namespace reports
