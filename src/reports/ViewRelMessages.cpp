/*
 * Holds the preview window's message texts in their source language, marked for translation under
 * the reports::TViewRel context, and looks them up by ViewRelMessages::Index. text() translates
 * one entry and list() all of them in order. filter() and extension() split an entry of the form
 * "caption|pattern" at the bar.
 */
#include "reports/ViewRelMessages.h"

#include <QCoreApplication>
#include <array>

namespace reports {
namespace {

// Position i must hold the text for Index value i. A new entry goes at the same place in the enum,
// and Count must rise with it.
constexpr std::array<const char*, ViewRelMessages::Count> Sources = {
    QT_TRANSLATE_NOOP("reports::TViewRel", "Página"),
    QT_TRANSLATE_NOOP("reports::TViewRel", "de"),
    QT_TRANSLATE_NOOP("reports::TViewRel", "Ficheiros QuickRep (*.qrp)|*.qrp"),
    QT_TRANSLATE_NOOP("reports::TViewRel", "Ficheiros Adobe PDF(*.pdf)|*.pdf"),
    // A workbook named .xls makes spreadsheet programs warn that its content does not match.
    QT_TRANSLATE_NOOP("reports::TViewRel", "Ficheiros Microsoft Excel(*.xlsx)|*.xlsx"),
    QT_TRANSLATE_NOOP("reports::TViewRel", "Ficheiros HTML(*.html)|*.html"),
    QT_TRANSLATE_NOOP("reports::TViewRel", "Ficheiros TXT(*.txt)|*.txt"),
    QT_TRANSLATE_NOOP("reports::TViewRel", "Atenção"),
    QT_TRANSLATE_NOOP("reports::TViewRel", "Selecção da página: de 1 até"),
    QT_TRANSLATE_NOOP("reports::TViewRel", "Digite o número da página:"),
    QT_TRANSLATE_NOOP("reports::TViewRel", "Cancelar"),
    QT_TRANSLATE_NOOP("reports::TViewRel", "Guardar como"),
    QT_TRANSLATE_NOOP("reports::TViewRel", "Sem resultados."),
    QT_TRANSLATE_NOOP("reports::TViewRel", "O ficheiro não existe."),
    QT_TRANSLATE_NOOP("reports::TViewRel", "Sem título"),
    QT_TRANSLATE_NOOP("reports::TViewRel", "Não foi possível guardar o ficheiro."),
    QT_TRANSLATE_NOOP("reports::TViewRel", "Não foi possível abrir o relatório."),
    QT_TRANSLATE_NOOP("reports::TViewRel", "Não há nenhuma impressora instalada."),
    QT_TRANSLATE_NOOP("reports::TViewRel", "Não foi possível imprimir o relatório."),
    QT_TRANSLATE_NOOP("reports::TViewRel", "Confirmação"),
    QT_TRANSLATE_NOOP("reports::TViewRel", "O ficheiro já existe:"),
    QT_TRANSLATE_NOOP("reports::TViewRel", "Quer substituí-lo?"),
    QT_TRANSLATE_NOOP("reports::TViewRel", "A preparar o relatório..."),
    QT_TRANSLATE_NOOP("reports::TViewRel", "A aguardar a última página..."),
};

} // namespace

const char* ViewRelMessages::source(int index)
{
    // An index outside 0 to Count-1 gives an empty source string rather than reading past the
    // array.
    return index >= 0 && index < Count ? Sources[size_t(index)] : "";
}

QString ViewRelMessages::text(int index)
{
    // Context must match the one given to QT_TRANSLATE_NOOP; otherwise no translation is found and
    // the source text comes back.
    return QCoreApplication::translate(Context, source(index));
}

QStringList ViewRelMessages::list()
{
    QStringList out;
    out.reserve(Count);
    for (int i = 0; i < Count; ++i)
        out << text(i);
    return out;
}

QString ViewRelMessages::filter(int index)
{
    // Takes the part before the first bar: "Ficheiros Adobe PDF(*.pdf)|*.pdf" gives "Ficheiros
    // Adobe PDF(*.pdf)". Translations must keep the bar.
    return text(index).section(u'|', 0, 0);
}

QString ViewRelMessages::extension(int index)
{
    const QString pattern = text(index).section(u'|', 1, 1);
    // The pattern "*.pdf" becomes ".pdf"; an entry without a bar gives an empty extension.
    return pattern.startsWith(u'*') ? pattern.mid(1) : pattern;
}

} // namespace reports
