/*
 * Holds the general statistics page's thirteen source texts, in the same order as the Index enum,
 * and translates them under the page's context. Callers address an entry either by its index
 * through text() or by its position in the list().
 */
#include "stats/GeneralMessages.h"

#include <QCoreApplication>
#include <array>

namespace stats {
namespace {

// The English texts of entries 10 and 11 carry two blanks before "--", and so do their sources'.
constexpr std::array<const char*, GeneralMessages::Count> Sources = {
    QT_TRANSLATE_NOOP("stats::TfEstatisticaGeral", "Ano"),
    QT_TRANSLATE_NOOP("stats::TfEstatisticaGeral", "Receitas"),
    QT_TRANSLATE_NOOP("stats::TfEstatisticaGeral", "Despesas"),
    QT_TRANSLATE_NOOP("stats::TfEstatisticaGeral", "Relatório de pesquisa"),
    QT_TRANSLATE_NOOP("stats::TfEstatisticaGeral", "Atenção"),
    QT_TRANSLATE_NOOP("stats::TfEstatisticaGeral", "Seleccione o ano."),
    QT_TRANSLATE_NOOP("stats::TfEstatisticaGeral", "Digite ou seleccione o texto."),
    QT_TRANSLATE_NOOP("stats::TfEstatisticaGeral", "com o texto"),
    QT_TRANSLATE_NOOP("stats::TfEstatisticaGeral", "no Ano"),
    QT_TRANSLATE_NOOP("stats::TfEstatisticaGeral", "Não é possível mostrar o relatório:"),
    QT_TRANSLATE_NOOP("stats::TfEstatisticaGeral", "a 2ª data --"),
    QT_TRANSLATE_NOOP("stats::TfEstatisticaGeral", "é anterior à 1ª --"),
    QT_TRANSLATE_NOOP("stats::TfEstatisticaGeral", "não é uma data válida."),
};

} // namespace

// An index outside 0..Count-1 gives an empty string.
QString GeneralMessages::text(int index)
{
    if (index < 0 || index >= Count)
        return {};
    // The array is laid out in enum order, so Sources[10] is SecondDate and Sources[12] is
    // NotADate; adding an enum value means inserting its text at the same position.
    return QCoreApplication::translate(Context, Sources[static_cast<std::size_t>(index)]);
}

// Every entry is translated through text(), so position i in this list equals text(i).
QStringList GeneralMessages::list()
{
    QStringList out;
    for (int i = 0; i < Count; ++i)
        out << text(i);
    return out;
}

} // namespace stats
