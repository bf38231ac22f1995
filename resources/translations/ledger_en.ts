<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt">
    <context>
        <name>ledger::TfInsert</name>
        <message>
            <source>[descrição]</source>
            <translation>[description]</translation>
        </message>
        <message>
            <source>Corvanta - Inserir movimento da conta</source>
            <translation>Corvanta - Enter account movement</translation>
        </message>
        <message>
            <source>Data:</source>
            <translation>Date:</translation>
        </message>
        <message>
            <source>Categoria:</source>
            <translation>Category:</translation>
        </message>
        <message>
            <source>Rubrica:</source>
            <translation>Item:</translation>
        </message>
        <message>
            <source>Descrição:</source>
            <translation>Description:</translation>
        </message>
        <message>
            <source>Receita:</source>
            <translation>Incoming:</translation>
        </message>
        <message>
            <source>Despesa:</source>
            <translation>Expense:</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Sair</source>
            <translation>Exit</translation>
        </message>
        <message>
            <source>'%1' não é uma data válida.</source>
            <translation>'%1' is not a valid date.</translation>
        </message>
        <message>
            <source>'%1' não é um montante válido.</source>
            <translation>'%1' is not a valid amount.</translation>
        </message>
    </context>
    <context>
        <name>ledger::TfMovements</name>
        <message>
            <source>Com alterações</source>
            <translation>With changes</translation>
        </message>
        <message>
            <source>Sem alterações</source>
            <translation>Without changes</translation>
        </message>
        <message>
            <source>A processar,</source>
            <translation>Processing,</translation>
        </message>
        <message>
            <source>concluído</source>
            <translation>done</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Attention</translation>
        </message>
        <message>
            <source>Informação</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>Confirmação</source>
            <translation>Confirmation</translation>
        </message>
        <message>
            <source>Neste momento, o seu saldo é negativo.</source>
            <translation>At this time, your balance is negative.</translation>
        </message>
        <message>
            <source>Ocorreu um erro =</source>
            <translation>An error occured  =</translation>
        </message>
        <message>
            <source>Há alterações que não foram guardadas.</source>
            <translation>There are changes that have not been saved.</translation>
        </message>
        <message>
            <source>Guardar agora?</source>
            <translation>Save now?</translation>
        </message>
        <message>
            <source>Sim</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Não</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Relatório de pesquisa</source>
            <translation>Research Report</translation>
        </message>
        <message>
            <source>Número de receitas:</source>
            <translation>Number of incoming:</translation>
        </message>
        <message>
            <source>Soma das receitas:</source>
            <translation>Sum of incoming:</translation>
        </message>
        <message>
            <source>Número de despesas:</source>
            <translation>Number of Expenses:</translation>
        </message>
        <message>
            <source>Soma das despesas:</source>
            <translation>Sum of expenses:</translation>
        </message>
        <message>
            <source>Eliminar a referência</source>
            <translation>Delete the reference</translation>
        </message>
        <message>
            <source>no montante de</source>
            <translation>amounting to</translation>
        </message>
        <message>
            <source>Este é o registo de início da conta.</source>
            <translation>This is the account start record.</translation>
        </message>
        <message>
            <source>Não pode ser eliminado nem alterado!</source>
            <translation>It cannot be deleted or changed!</translation>
        </message>
        <message>
            <source>Resultado da pesquisa:</source>
            <translation>Search result:</translation>
        </message>
        <message>
            <source>encontrado(s)</source>
            <translation>founded</translation>
        </message>
        <message>
            <source>registos</source>
            <translation>records</translation>
        </message>
        <message>
            <source>com o texto</source>
            <translation>with the text</translation>
        </message>
        <message>
            <source>Por favor, digite o texto.</source>
            <translation>Please enter the text.</translation>
        </message>
        <message>
            <source>Número de movimentos registados:</source>
            <translation>Number of recorded movements:</translation>
        </message>
        <message>
            <source>Total de Entradas:</source>
            <translation>Total Entries:</translation>
        </message>
        <message>
            <source>Total de Saídas:</source>
            <translation>Total Exits:</translation>
        </message>
        <message>
            <source>Saldo:</source>
            <translation>Balance:</translation>
        </message>
        <message>
            <source>Tempo</source>
            <translation>Time</translation>
        </message>
        <message>
            <source>Para ver de novo TODOS os movimentos, clique no botão "Ver todos".</source>
            <translation>To see ALL movements again, click the "See all" button.</translation>
        </message>
        <message>
            <source>Antes de clicar na Actualização do Saldo:</source>
            <translation>Before clicking Update Balance:</translation>
        </message>
        <message>
            <source>Coloque, na grade, o cursor do rato no primeiro movimento que inseriu ou alterou nesta sessão.</source>
            <translation>Place the mouse cursor in the grid on the first movement you inserted or changed in this session.</translation>
        </message>
        <message>
            <source>Não precisa de actualizar o saldo desde o início.</source>
            <translation>You don't need to update your balance from the beginning.</translation>
        </message>
        <message>
            <source>Insira ou modifique os movimentos da sua conta corrente. No final,  clique em 'Actualizar o saldo'.</source>
            <translation>Enter or modify your current account movements. At the end, click on 'Calculate the balance'.</translation>
        </message>
        <message>
            <source>Data:</source>
            <translation>Date:</translation>
        </message>
        <message>
            <source>Categoria:</source>
            <translation>Category:</translation>
        </message>
        <message>
            <source>Rubrica:</source>
            <translation>Item:</translation>
        </message>
        <message>
            <source>Descrição:</source>
            <translation>Description:</translation>
        </message>
        <message>
            <source>Receita:</source>
            <translation>Incoming:</translation>
        </message>
        <message>
            <source>Despesa:</source>
            <translation>Expense:</translation>
        </message>
        <message>
            <source>Saldo na data:</source>
            <translation>Balance on date:</translation>
        </message>
        <message>
            <source>(clique na categoria para expandir as rubricas correspondentes)</source>
            <translation>(click on category to expand corresponding items)</translation>
        </message>
        <message>
            <source>Saldo Actual:</source>
            <translation>Current Balance:</translation>
        </message>
        <message>
            <source>Inserir ...</source>
            <translation>Insert …</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Actualizar o saldo</source>
            <translation>Update the balance</translation>
        </message>
        <message>
            <source>Imprimir todos</source>
            <translation>Print all</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Ver todos</source>
            <translation>See all</translation>
        </message>
        <message>
            <source>novo|novo registo</source>
            <translation>new|new record</translation>
        </message>
        <message>
            <source>cancelar|cancelar as alterações</source>
            <translation>cancel|cancel changes</translation>
        </message>
        <message>
            <source>eliminar|eliminar movimento</source>
            <translation>delete|delete the movement</translation>
        </message>
        <message>
            <source>saldo|actualizar o saldo</source>
            <translation>balance|update the balance</translation>
        </message>
        <message>
            <source>imprimir|imprimir todos os movimentos</source>
            <translation>print|print all the records</translation>
        </message>
        <message>
            <source>total|total de movimentos registados</source>
            <translation>total|total movements recorded</translation>
        </message>
        <message>
            <source>ver todos|ver todos os movimentos da carteira</source>
            <translation>see all|see all movements of the wallet</translation>
        </message>
        <message>
            <source>|alerta para a actualização</source>
            <translation>|alerta para a actualização</translation>
        </message>
        <message>
            <source>pesquisar|pesquisar texto</source>
            <translation>search|search a text</translation>
        </message>
        <message>
            <source>imprimir|imprimir movimentos</source>
            <translation>print|print selected</translation>
        </message>
        <message>
            <source>Percorrer os movimentos:</source>
            <translation>Cycle through the movements:</translation>
        </message>
        <message>
            <source>Pesquisar na conta corrente o texto:</source>
            <translation>Search the current account for the text:</translation>
        </message>
        <message>
            <source>último|último registo</source>
            <translation>last|last record</translation>
        </message>
        <message>
            <source>seguinte|registo seguinte</source>
            <translation>next|next record</translation>
        </message>
        <message>
            <source>anterior|registo anterior</source>
            <translation>prior|prior record</translation>
        </message>
        <message>
            <source>primeiro|primeiro registo</source>
            <translation>first|first record</translation>
        </message>
        <message>
            <source>Ano anterior</source>
            <translation>previous year</translation>
        </message>
        <message>
            <source>Mês anterior</source>
            <translation>previous month</translation>
        </message>
        <message>
            <source>Mês seguinte</source>
            <translation>next month</translation>
        </message>
        <message>
            <source>Ano seguinte</source>
            <translation>next year</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Categoria</source>
            <translation>Category</translation>
        </message>
        <message>
            <source>Rubrica</source>
            <translation>Item</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Receita</source>
            <translation>Inc</translation>
        </message>
        <message>
            <source>Despesa</source>
            <translation>Expenses</translation>
        </message>
        <message>
            <source>Saldo</source>
            <translation>Balance</translation>
        </message>
    </context>
</TS>
