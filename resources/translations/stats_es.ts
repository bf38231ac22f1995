<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt">
    <context>
        <name>stats::TfEstatisticaDetalhada</name>
        <message>
            <source>Ano</source>
            <translation>Año</translation>
        </message>
        <message>
            <source>Valores (€)</source>
            <translation>Importes (€)</translation>
        </message>
        <message>
            <source>Meses</source>
            <translation>Meses</translation>
        </message>
        <message>
            <source>Gráfico pelo ano</source>
            <translation>Gráfico del año</translation>
        </message>
        <message>
            <source>Gráfico de Receitas</source>
            <translation>Gráfico de ingresos</translation>
        </message>
        <message>
            <source>Gráfico de Despesas</source>
            <translation>Gráfico de gastos</translation>
        </message>
        <message>
            <source>Estatística detalhada pelo ano escolhido. Seleccione a categoria e a rubrica para ver os detalhes e o gráfico.</source>
            <translation>Estadística detallada del año elegido. Seleccione la categoría y la partida para ver los detalles y el gráfico.</translation>
        </message>
        <message>
            <source>Categorias e rubricas:</source>
            <translation>Categorías y partidas:</translation>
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
            <source>Detalhes:</source>
            <translation>Detalles:</translation>
        </message>
        <message>
            <source>Total:</source>
            <translation>Número:</translation>
        </message>
        <message>
            <source>Soma:</source>
            <translation>Suma:</translation>
        </message>
        <message>
            <source>Média:</source>
            <translation>Media:</translation>
        </message>
        <message>
            <source>Valor máximo:</source>
            <translation>Valor máximo:</translation>
        </message>
        <message>
            <source>em</source>
            <translation>el</translation>
        </message>
        <message>
            <source>Valor mínimo:</source>
            <translation>Valor mínimo:</translation>
        </message>
    </context>
    <context>
        <name>stats::TfEstatisticaGeral</name>
        <message>
            <source>Ano</source>
            <translation>Año</translation>
        </message>
        <message>
            <source>Receitas</source>
            <translation>Ingresos</translation>
        </message>
        <message>
            <source>Despesas</source>
            <translation>Gastos</translation>
        </message>
        <message>
            <source>Relatório de pesquisa</source>
            <translation>Informe de búsqueda</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Atención</translation>
        </message>
        <message>
            <source>Seleccione o ano.</source>
            <translation>Seleccione el año.</translation>
        </message>
        <message>
            <source>Digite ou seleccione o texto.</source>
            <translation>Escriba o seleccione el texto.</translation>
        </message>
        <message>
            <source>com o texto</source>
            <translation>con el texto</translation>
        </message>
        <message>
            <source>no Ano</source>
            <translation>del año</translation>
        </message>
        <message>
            <source>Não é possível mostrar o relatório:</source>
            <translation>No se puede mostrar el informe:</translation>
        </message>
        <message>
            <source>a 2ª data --</source>
            <translation>la 2.ª fecha --</translation>
        </message>
        <message>
            <source>é anterior à 1ª --</source>
            <translation>es anterior a la 1.ª --</translation>
        </message>
        <message>
            <source>não é uma data válida.</source>
            <translation>no es una fecha válida.</translation>
        </message>
        <message>
            <source>Valores (€)</source>
            <translation>Importes (€)</translation>
        </message>
        <message>
            <source>Meses</source>
            <translation>Meses</translation>
        </message>
        <message>
            <source>Gráfico de receitas</source>
            <translation>Gráfico de ingresos</translation>
        </message>
        <message>
            <source>Gráfico de despesas</source>
            <translation>Gráfico de gastos</translation>
        </message>
        <message>
            <source>Estatística geral pelo ano. Digite ou seleccione o texo e clique num dos botões para ver os resultados e os gráficos.</source>
            <translation>Estadística general del año. Escriba o seleccione el texto y haga clic en uno de los botones para ver los resultados y los gráficos.</translation>
        </message>
        <message>
            <source>Ano: </source>
            <translation>Año:</translation>
        </message>
        <message>
            <source>Total de receitas no ano:</source>
            <translation>Total de ingresos del año:</translation>
        </message>
        <message>
            <source>Total de despesas no ano:</source>
            <translation>Total de gastos del año:</translation>
        </message>
        <message>
            <source>Saldo no ano:</source>
            <translation>Saldo del año:</translation>
        </message>
        <message>
            <source>Digite ou seleccione o texto a pesquisar:</source>
            <translation>Escriba o seleccione el texto que desea buscar:</translation>
        </message>
        <message>
            <source>Desde a data:</source>
            <translation>Desde la fecha:</translation>
        </message>
        <message>
            <source>Até à data:</source>
            <translation>Hasta la fecha:</translation>
        </message>
        <message>
            <source>Pesquisar como contido</source>
            <translation>Buscar como contenido</translation>
        </message>
        <message>
            <source>Pesquisar como isolado</source>
            <translation>Buscar como aislado</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>pesquisar</source>
            <translation>buscar</translation>
        </message>
        <message>
            <source>imprimir como contido</source>
            <translation>imprimir como contenido</translation>
        </message>
        <message>
            <source>imprimir como isolado</source>
            <translation>imprimir como aislado</translation>
        </message>
        <message>
            <source>imprimir entre datas</source>
            <translation>imprimir entre fechas</translation>
        </message>
        <message>
            <source>Total das receitas:</source>
            <translation>Número de ingresos:</translation>
        </message>
        <message>
            <source>Soma das receitas:</source>
            <comment>search figures</comment>
            <translation>Suma de ingresos:</translation>
        </message>
        <message>
            <source>Média:</source>
            <translation>Media:</translation>
        </message>
        <message>
            <source>Valor máximo:</source>
            <translation>Valor máximo:</translation>
        </message>
        <message>
            <source>em</source>
            <translation>el</translation>
        </message>
        <message>
            <source>Valor mínimo:</source>
            <translation>Valor mínimo:</translation>
        </message>
        <message>
            <source>em</source>
            <comment>on the year</comment>
            <translation>el</translation>
        </message>
        <message>
            <source>Total de despesas</source>
            <translation>Número de gastos</translation>
        </message>
        <message>
            <source>Soma das despesas:</source>
            <translation>Suma de gastos:</translation>
        </message>
        <message>
            <source>em:</source>
            <translation>el:</translation>
        </message>
        <message>
            <source>Relatório de pesquisa: </source>
            <translation>Informe de búsqueda:</translation>
        </message>
        <message>
            <source>Receitas: </source>
            <translation>Ingresos:</translation>
        </message>
        <message>
            <source>Despesas: </source>
            <translation>Gastos:</translation>
        </message>
    </context>
    <context>
        <name>stats::TfGraficos</name>
        <message>
            <source>Atenção</source>
            <translation>Atención</translation>
        </message>
        <message>
            <source>Esta data não está correcta.</source>
            <translation>Esta fecha no es correcta.</translation>
        </message>
        <message>
            <source>Valores (€)</source>
            <translation>Importes (€)</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Evolução dos Rendimentos</source>
            <translation>Evolución de los ingresos</translation>
        </message>
        <message>
            <source>Evolução das Despesas</source>
            <translation>Evolución de los gastos</translation>
        </message>
        <message>
            <source>Evolução dos Saldos Disponíveis</source>
            <translation>Evolución de los saldos disponibles</translation>
        </message>
        <message>
            <source>Gráficos dos rendimentos, despesas e saldos anteriores a uma data. Clique no botão Calcular. Também pode imprimir os gráficos.</source>
            <translation>Gráficos de los ingresos, gastos y saldos anteriores a una fecha. Haga clic en el botón Calcular. También puede imprimir los gráficos.</translation>
        </message>
        <message>
            <source>Número de dias:</source>
            <translation>Número de días:</translation>
        </message>
        <message>
            <source>Anteriores à data:</source>
            <translation>Anteriores a la fecha:</translation>
        </message>
        <message>
            <source>Calcular</source>
            <translation>Calcular</translation>
        </message>
        <message>
            <source>calcular</source>
            <translation>calcular</translation>
        </message>
        <message>
            <source>Imprimir gráfico</source>
            <translation>Imprimir el gráfico</translation>
        </message>
        <message>
            <source>imprimir o gráfico</source>
            <translation>imprimir el gráfico</translation>
        </message>
        <message>
            <source>Rendimentos</source>
            <comment>chart tab</comment>
            <translation>Ingresos</translation>
        </message>
        <message>
            <source>Despesas</source>
            <translation>Gastos</translation>
        </message>
        <message>
            <source>Saldos</source>
            <translation>Saldos</translation>
        </message>
        <message>
            <source>Não há nenhuma impressora instalada.</source>
            <translation>No hay ninguna impresora instalada.</translation>
        </message>
        <message>
            <source>Não foi possível imprimir o gráfico.</source>
            <translation>No se pudo imprimir el gráfico.</translation>
        </message>
    </context>
</TS>
