#include "ledger/LedgerMessages.h"

#include <QCoreApplication>

#include <array>

namespace ledger {
namespace {

constexpr std::array<const char*, LedgerMessages::Count> Sources = {
    QT_TRANSLATE_NOOP("TfMovements", "Com alterações"),
    QT_TRANSLATE_NOOP("TfMovements", "Sem alterações"),
    QT_TRANSLATE_NOOP("TfMovements", "A processar,"),
    QT_TRANSLATE_NOOP("TfMovements", "concluído"),
    QT_TRANSLATE_NOOP("TfMovements", "Atenção"),
    QT_TRANSLATE_NOOP("TfMovements", "Informação"),
    QT_TRANSLATE_NOOP("TfMovements", "Confirmação"),
    QT_TRANSLATE_NOOP("TfMovements", "Neste momento, o seu saldo é negativo."),
    QT_TRANSLATE_NOOP("TfMovements", "Ocorreu um erro ="),
    QT_TRANSLATE_NOOP("TfMovements", "Há alterações que não foram guardadas."),
    QT_TRANSLATE_NOOP("TfMovements", "Guardar agora?"),
    QT_TRANSLATE_NOOP("TfMovements", "Sim"),
    QT_TRANSLATE_NOOP("TfMovements", "Não"),
    QT_TRANSLATE_NOOP("TfMovements", "Relatório de pesquisa"),
    QT_TRANSLATE_NOOP("TfMovements", "Número de receitas:"),
    QT_TRANSLATE_NOOP("TfMovements", "Soma das receitas:"),
    QT_TRANSLATE_NOOP("TfMovements", "Número de despesas:"),
    QT_TRANSLATE_NOOP("TfMovements", "Soma das despesas:"),
    QT_TRANSLATE_NOOP("TfMovements", "Eliminar a referência"),
    QT_TRANSLATE_NOOP("TfMovements", "no montante de"),
    QT_TRANSLATE_NOOP("TfMovements", "Este é o registo de início da conta."),
    QT_TRANSLATE_NOOP("TfMovements", "Não pode ser eliminado nem alterado!"),
    QT_TRANSLATE_NOOP("TfMovements", "Resultado da pesquisa:"),
    QT_TRANSLATE_NOOP("TfMovements", "encontrado(s)"),
    QT_TRANSLATE_NOOP("TfMovements", "registos"),
    QT_TRANSLATE_NOOP("TfMovements", "com o texto"),
    QT_TRANSLATE_NOOP("TfMovements", "Por favor, digite o texto."),
    QT_TRANSLATE_NOOP("TfMovements", "Número de movimentos registados:"),
    QT_TRANSLATE_NOOP("TfMovements", "Total de Entradas:"),
    QT_TRANSLATE_NOOP("TfMovements", "Total de Saídas:"),
    QT_TRANSLATE_NOOP("TfMovements", "Saldo:"),
    QT_TRANSLATE_NOOP("TfMovements", "Tempo"),
    QT_TRANSLATE_NOOP("TfMovements", "Para ver de novo TODOS os movimentos, clique no botão \"Ver todos\"."),
    QT_TRANSLATE_NOOP("TfMovements", "Antes de clicar na Actualização do Saldo:"),
    QT_TRANSLATE_NOOP("TfMovements",
                      "Coloque, na grade, o cursor do rato no primeiro movimento que inseriu ou alterou nesta sessão."),
    QT_TRANSLATE_NOOP("TfMovements", "Não precisa de actualizar o saldo desde o início."),
};

} // namespace

const char* LedgerMessages::source(int index)
{
    return index >= 0 && index < Count ? Sources[static_cast<std::size_t>(index)] : "";
}

QString LedgerMessages::text(int index)
{
    return QCoreApplication::translate(Context, source(index));
}

QStringList LedgerMessages::list()
{
    QStringList out;
    out.reserve(Count);
    for (int i = 0; i < Count; ++i)
        out << text(i);
    return out;
}

} // namespace ledger
