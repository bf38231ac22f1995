/*
 * Holds the page's message sources in index order and turns an index into its text in the active
 * language. QT_TRANSLATE_NOOP only marks each literal for translation extraction. The lookup at
 * run time goes through text(), which passes the source of an index to QCoreApplication::translate
 * under Context. list() builds every entry in order, so position i of its result matches enum
 * value i.
 */
#include "ledger/LedgerMessages.h"

#include <QCoreApplication>
#include <array>

namespace ledger {
namespace {

// The array's size is Count, so an initialiser with more entries fails to compile. The order of
// the entries is the numbering the Index enum refers to, so inserting one shifts every later
// index. Each entry's context string must equal Context, or its translation is looked up under a
// different context.
constexpr std::array<const char*, LedgerMessages::Count> Sources = {
    QT_TRANSLATE_NOOP("ledger::TfMovements", "Com alterações"),
    QT_TRANSLATE_NOOP("ledger::TfMovements", "Sem alterações"),
    QT_TRANSLATE_NOOP("ledger::TfMovements", "A processar,"),
    QT_TRANSLATE_NOOP("ledger::TfMovements", "concluído"),
    QT_TRANSLATE_NOOP("ledger::TfMovements", "Atenção"),
    QT_TRANSLATE_NOOP("ledger::TfMovements", "Informação"),
    QT_TRANSLATE_NOOP("ledger::TfMovements", "Confirmação"),
    QT_TRANSLATE_NOOP("ledger::TfMovements", "Neste momento, o seu saldo é negativo."),
    QT_TRANSLATE_NOOP("ledger::TfMovements", "Ocorreu um erro ="),
    QT_TRANSLATE_NOOP("ledger::TfMovements", "Há alterações que não foram guardadas."),
    QT_TRANSLATE_NOOP("ledger::TfMovements", "Guardar agora?"),
    QT_TRANSLATE_NOOP("ledger::TfMovements", "Sim"),
    QT_TRANSLATE_NOOP("ledger::TfMovements", "Não"),
    QT_TRANSLATE_NOOP("ledger::TfMovements", "Relatório de pesquisa"),
    QT_TRANSLATE_NOOP("ledger::TfMovements", "Número de receitas:"),
    QT_TRANSLATE_NOOP("ledger::TfMovements", "Soma das receitas:"),
    QT_TRANSLATE_NOOP("ledger::TfMovements", "Número de despesas:"),
    QT_TRANSLATE_NOOP("ledger::TfMovements", "Soma das despesas:"),
    QT_TRANSLATE_NOOP("ledger::TfMovements", "Eliminar a referência"),
    QT_TRANSLATE_NOOP("ledger::TfMovements", "no montante de"),
    QT_TRANSLATE_NOOP("ledger::TfMovements", "Este é o registo de início da conta."),
    QT_TRANSLATE_NOOP("ledger::TfMovements", "Não pode ser eliminado nem alterado!"),
    QT_TRANSLATE_NOOP("ledger::TfMovements", "Resultado da pesquisa:"),
    QT_TRANSLATE_NOOP("ledger::TfMovements", "encontrado(s)"),
    QT_TRANSLATE_NOOP("ledger::TfMovements", "registos"),
    QT_TRANSLATE_NOOP("ledger::TfMovements", "com o texto"),
    QT_TRANSLATE_NOOP("ledger::TfMovements", "Por favor, digite o texto."),
    QT_TRANSLATE_NOOP("ledger::TfMovements", "Número de movimentos registados:"),
    QT_TRANSLATE_NOOP("ledger::TfMovements", "Total de Entradas:"),
    QT_TRANSLATE_NOOP("ledger::TfMovements", "Total de Saídas:"),
    QT_TRANSLATE_NOOP("ledger::TfMovements", "Saldo:"),
    QT_TRANSLATE_NOOP("ledger::TfMovements", "Tempo"),
    QT_TRANSLATE_NOOP("ledger::TfMovements",
                      "Para ver de novo TODOS os movimentos, clique no botão \"Ver todos\"."),
    QT_TRANSLATE_NOOP("ledger::TfMovements", "Antes de clicar na Actualização do Saldo:"),
    QT_TRANSLATE_NOOP(
        "ledger::TfMovements",
        "Coloque, na grade, o cursor do rato no primeiro movimento que inseriu ou alterou nesta sessão."),
    QT_TRANSLATE_NOOP("ledger::TfMovements", "Não precisa de actualizar o saldo desde o início."),
};

} // namespace

const char* LedgerMessages::source(int index)
{
    // A negative index, or one at or past Count, gives "" instead of reading outside the array.
    // For example, source(-1) and source(36) both take this branch.
    return index >= 0 && index < Count ? Sources[static_cast<std::size_t>(index)] : "";
}

QString LedgerMessages::text(int index)
{
    return QCoreApplication::translate(Context, source(index));
}

QStringList LedgerMessages::list()
{
    QStringList out;
    // Reserving Count slots lets the loop append every message without the list regrowing.
    out.reserve(Count);
    for (int i = 0; i < Count; ++i)
        out << text(i);
    return out;
}

} // namespace ledger
