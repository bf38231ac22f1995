<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt">
    <context>
        <name>ledger::TfInsert</name>
        <message>
            <source>[descrição]</source>
            <translation>[descripción]</translation>
        </message>
        <message>
            <source>Corvanta - Inserir movimento da conta</source>
            <translation>Corvanta - Introducir movimiento de la cuenta</translation>
        </message>
        <message>
            <source>Data:</source>
            <translation>Fecha:</translation>
        </message>
        <message>
            <source>Categoria:</source>
            <translation>Categoría:</translation>
        </message>
        <message>
            <source>Rubrica:</source>
            <translation>Partida:</translation>
        </message>
        <message>
            <source>Descrição:</source>
            <translation>Descripción:</translation>
        </message>
        <message>
            <source>Receita:</source>
            <translation>Ingreso:</translation>
        </message>
        <message>
            <source>Despesa:</source>
            <translation>Gasto:</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Sair</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>'%1' não é uma data válida.</source>
            <translation>«%1» no es una fecha válida.</translation>
        </message>
        <message>
            <source>'%1' não é um montante válido.</source>
            <translation>«%1» no es un importe válido.</translation>
        </message>
    </context>
    <context>
        <name>ledger::TfMovements</name>
        <message>
            <source>Com alterações</source>
            <translation>Con cambios</translation>
        </message>
        <message>
            <source>Sem alterações</source>
            <translation>Sin cambios</translation>
        </message>
        <message>
            <source>A processar,</source>
            <translation>Procesando,</translation>
        </message>
        <message>
            <source>concluído</source>
            <translation>completado</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Atención</translation>
        </message>
        <message>
            <source>Informação</source>
            <translation>Información</translation>
        </message>
        <message>
            <source>Confirmação</source>
            <translation>Confirmación</translation>
        </message>
        <message>
            <source>Neste momento, o seu saldo é negativo.</source>
            <translation>En este momento, su saldo es negativo.</translation>
        </message>
        <message>
            <source>Ocorreu um erro =</source>
            <translation>Se produjo un error =</translation>
        </message>
        <message>
            <source>Há alterações que não foram guardadas.</source>
            <translation>Hay cambios que no se han guardado.</translation>
        </message>
        <message>
            <source>Guardar agora?</source>
            <translation>¿Guardar ahora?</translation>
        </message>
        <message>
            <source>Sim</source>
            <translation>Sí</translation>
        </message>
        <message>
            <source>Não</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Relatório de pesquisa</source>
            <translation>Informe de búsqueda</translation>
        </message>
        <message>
            <source>Número de receitas:</source>
            <translation>Número de ingresos:</translation>
        </message>
        <message>
            <source>Soma das receitas:</source>
            <translation>Suma de ingresos:</translation>
        </message>
        <message>
            <source>Número de despesas:</source>
            <translation>Número de gastos:</translation>
        </message>
        <message>
            <source>Soma das despesas:</source>
            <translation>Suma de gastos:</translation>
        </message>
        <message>
            <source>Eliminar a referência</source>
            <translation>¿Eliminar el movimiento</translation>
        </message>
        <message>
            <source>no montante de</source>
            <translation>por un importe de</translation>
        </message>
        <message>
            <source>Este é o registo de início da conta.</source>
            <translation>Este es el movimiento de apertura de la cuenta.</translation>
        </message>
        <message>
            <source>Não pode ser eliminado nem alterado!</source>
            <translation>¡No se puede eliminar ni modificar!</translation>
        </message>
        <message>
            <source>Resultado da pesquisa:</source>
            <translation>Resultado de la búsqueda:</translation>
        </message>
        <message>
            <source>encontrado(s)</source>
            <translation>encontrado(s)</translation>
        </message>
        <message>
            <source>registos</source>
            <translation>movimientos</translation>
        </message>
        <message>
            <source>com o texto</source>
            <translation>con el texto</translation>
        </message>
        <message>
            <source>Por favor, digite o texto.</source>
            <translation>Por favor, escriba el texto.</translation>
        </message>
        <message>
            <source>Número de movimentos registados:</source>
            <translation>Número de movimientos registrados:</translation>
        </message>
        <message>
            <source>Total de Entradas:</source>
            <translation>Total de entradas:</translation>
        </message>
        <message>
            <source>Total de Saídas:</source>
            <translation>Total de salidas:</translation>
        </message>
        <message>
            <source>Saldo:</source>
            <translation>Saldo:</translation>
        </message>
        <message>
            <source>Tempo</source>
            <translation>Tiempo</translation>
        </message>
        <message>
            <source>Para ver de novo TODOS os movimentos, clique no botão "Ver todos".</source>
            <translation>Para volver a ver TODOS los movimientos, haga clic en el botón «Ver todos».</translation>
        </message>
        <message>
            <source>Antes de clicar na Actualização do Saldo:</source>
            <translation>Antes de hacer clic en «Actualizar el saldo»:</translation>
        </message>
        <message>
            <source>Coloque, na grade, o cursor do rato no primeiro movimento que inseriu ou alterou nesta sessão.</source>
            <translation>Coloque, en la cuadrícula, el cursor del ratón sobre el primer movimiento que insertó o modificó en esta sesión.</translation>
        </message>
        <message>
            <source>Não precisa de actualizar o saldo desde o início.</source>
            <translation>No necesita actualizar el saldo desde el principio.</translation>
        </message>
        <message>
            <source>Insira ou modifique os movimentos da sua conta corrente. No final,  clique em 'Actualizar o saldo'.</source>
            <translation>Introduzca o modifique los movimientos de su cuenta corriente. Al final, haga clic en «Actualizar el saldo».</translation>
        </message>
        <message>
            <source>Data:</source>
            <translation>Fecha:</translation>
        </message>
        <message>
            <source>Categoria:</source>
            <translation>Categoría:</translation>
        </message>
        <message>
            <source>Rubrica:</source>
            <translation>Partida:</translation>
        </message>
        <message>
            <source>Descrição:</source>
            <translation>Descripción:</translation>
        </message>
        <message>
            <source>Receita:</source>
            <translation>Ingreso:</translation>
        </message>
        <message>
            <source>Despesa:</source>
            <translation>Gasto:</translation>
        </message>
        <message>
            <source>Saldo na data:</source>
            <translation>Saldo en la fecha:</translation>
        </message>
        <message>
            <source>(clique na categoria para expandir as rubricas correspondentes)</source>
            <translation>(haga clic en la categoría para desplegar las partidas correspondientes)</translation>
        </message>
        <message>
            <source>Saldo Actual:</source>
            <translation>Saldo actual:</translation>
        </message>
        <message>
            <source>Inserir ...</source>
            <translation>Insertar…</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Actualizar o saldo</source>
            <translation>Actualizar el saldo</translation>
        </message>
        <message>
            <source>Imprimir todos</source>
            <translation>Imprimir todos</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Ver todos</source>
            <translation>Ver todos</translation>
        </message>
        <message>
            <source>novo|novo registo</source>
            <translation>nuevo|nuevo movimiento</translation>
        </message>
        <message>
            <source>cancelar|cancelar as alterações</source>
            <translation>cancelar|cancelar los cambios</translation>
        </message>
        <message>
            <source>eliminar|eliminar movimento</source>
            <translation>eliminar|eliminar el movimiento</translation>
        </message>
        <message>
            <source>saldo|actualizar o saldo</source>
            <translation>saldo|actualizar el saldo</translation>
        </message>
        <message>
            <source>imprimir|imprimir todos os movimentos</source>
            <translation>imprimir|imprimir todos los movimientos</translation>
        </message>
        <message>
            <source>total|total de movimentos registados</source>
            <translation>total|total de movimientos registrados</translation>
        </message>
        <message>
            <source>ver todos|ver todos os movimentos da carteira</source>
            <translation>ver todos|ver todos los movimientos de la cuenta</translation>
        </message>
        <message>
            <source>|alerta para a actualização</source>
            <translation>|aviso sobre la actualización del saldo</translation>
        </message>
        <message>
            <source>pesquisar|pesquisar texto</source>
            <translation>buscar|buscar un texto</translation>
        </message>
        <message>
            <source>imprimir|imprimir movimentos</source>
            <translation>imprimir|imprimir la selección</translation>
        </message>
        <message>
            <source>Percorrer os movimentos:</source>
            <translation>Recorrer los movimientos:</translation>
        </message>
        <message>
            <source>Pesquisar na conta corrente o texto:</source>
            <translation>Buscar en la cuenta corriente el texto:</translation>
        </message>
        <message>
            <source>último|último registo</source>
            <translation>último|último movimiento</translation>
        </message>
        <message>
            <source>seguinte|registo seguinte</source>
            <translation>siguiente|movimiento siguiente</translation>
        </message>
        <message>
            <source>anterior|registo anterior</source>
            <translation>anterior|movimiento anterior</translation>
        </message>
        <message>
            <source>primeiro|primeiro registo</source>
            <translation>primero|primer movimiento</translation>
        </message>
        <message>
            <source>Ano anterior</source>
            <translation>Año anterior</translation>
        </message>
        <message>
            <source>Mês anterior</source>
            <translation>Mes anterior</translation>
        </message>
        <message>
            <source>Mês seguinte</source>
            <translation>Mes siguiente</translation>
        </message>
        <message>
            <source>Ano seguinte</source>
            <translation>Año siguiente</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Categoria</source>
            <translation>Categoría</translation>
        </message>
        <message>
            <source>Rubrica</source>
            <translation>Partida</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Descripción</translation>
        </message>
        <message>
            <source>Receita</source>
            <translation>Ingreso</translation>
        </message>
        <message>
            <source>Despesa</source>
            <translation>Gasto</translation>
        </message>
        <message>
            <source>Saldo</source>
            <translation>Saldo</translation>
        </message>
    </context>
</TS>
