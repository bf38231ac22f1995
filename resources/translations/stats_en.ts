<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt">
    <context>
        <name>stats::TfEstatisticaDetalhada</name>
        <message>
            <source>Ano</source>
            <translation>Year</translation>
        </message>
        <message>
            <source>Valores (€)</source>
            <translation>Values (€)</translation>
        </message>
        <message>
            <source>Meses</source>
            <translation>Months</translation>
        </message>
        <message>
            <source>Gráfico pelo ano</source>
            <translation>Graph by year</translation>
        </message>
        <message>
            <source>Gráfico de Receitas</source>
            <translation>Revenue Chart</translation>
        </message>
        <message>
            <source>Gráfico de Despesas</source>
            <translation>Expense Chart</translation>
        </message>
        <message>
            <source>Estatística detalhada pelo ano escolhido. Seleccione a categoria e a rubrica para ver os detalhes e o gráfico.</source>
            <translation>Detailed statistics for the year chosen. Select the category and heading to see the details and the graph.</translation>
        </message>
        <message>
            <source>Categorias e rubricas:</source>
            <translation>Categories and items:</translation>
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
            <source>Detalhes:</source>
            <translation>Details:</translation>
        </message>
        <message>
            <source>Total:</source>
            <translation>Total:</translation>
        </message>
        <message>
            <source>Soma:</source>
            <translation>Sum:</translation>
        </message>
        <message>
            <source>Média:</source>
            <translation>Average:</translation>
        </message>
        <message>
            <source>Valor máximo:</source>
            <translation>Maximum value:</translation>
        </message>
        <message>
            <source>em</source>
            <translation>on</translation>
        </message>
        <message>
            <source>Valor mínimo:</source>
            <translation>Minimum value:</translation>
        </message>
    </context>
    <context>
        <name>stats::TfEstatisticaGeral</name>
        <message>
            <source>Ano</source>
            <translation>Year</translation>
        </message>
        <message>
            <source>Receitas</source>
            <translation>Incoming</translation>
        </message>
        <message>
            <source>Despesas</source>
            <translation>Expenses</translation>
        </message>
        <message>
            <source>Relatório de pesquisa</source>
            <translation>Research Report</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Attention</translation>
        </message>
        <message>
            <source>Seleccione o ano.</source>
            <translation>Select the year.</translation>
        </message>
        <message>
            <source>Digite ou seleccione o texto.</source>
            <translation>Type or select the text.</translation>
        </message>
        <message>
            <source>com o texto</source>
            <translation>with the text</translation>
        </message>
        <message>
            <source>no Ano</source>
            <translation>on the year</translation>
        </message>
        <message>
            <source>Não é possível mostrar o relatório:</source>
            <translation>Unable to show report:</translation>
        </message>
        <message>
            <source>a 2ª data --</source>
            <translation>the 2nd date  --</translation>
        </message>
        <message>
            <source>é anterior à 1ª --</source>
            <translation>is before 1st  --</translation>
        </message>
        <message>
            <source>não é uma data válida.</source>
            <translation>is not a valid date.</translation>
        </message>
        <message>
            <source>Valores (€)</source>
            <translation>Values (€)</translation>
        </message>
        <message>
            <source>Meses</source>
            <translation>Months</translation>
        </message>
        <message>
            <source>Gráfico de receitas</source>
            <translation>Revenue Chart</translation>
        </message>
        <message>
            <source>Gráfico de despesas</source>
            <translation>Expense Chart</translation>
        </message>
        <message>
            <source>Estatística geral pelo ano. Digite ou seleccione o texo e clique num dos botões para ver os resultados e os gráficos.</source>
            <translation>General statistics for the year. Type or select text and click one of the buttons to see results and graphics.</translation>
        </message>
        <message>
            <source>Ano: </source>
            <translation>Year:</translation>
        </message>
        <message>
            <source>Total de receitas no ano:</source>
            <translation>Total incoming in Year:</translation>
        </message>
        <message>
            <source>Total de despesas no ano:</source>
            <translation>Total expenses for the year:</translation>
        </message>
        <message>
            <source>Saldo no ano:</source>
            <translation>Year Balance:</translation>
        </message>
        <message>
            <source>Digite ou seleccione o texto a pesquisar:</source>
            <translation>Type or select the text to search:</translation>
        </message>
        <message>
            <source>Desde a data:</source>
            <translation>From date:</translation>
        </message>
        <message>
            <source>Até à data:</source>
            <translation>Until the date:</translation>
        </message>
        <message>
            <source>Pesquisar como contido</source>
            <translation>Search as contained</translation>
        </message>
        <message>
            <source>Pesquisar como isolado</source>
            <translation>Search as isolated</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>pesquisar</source>
            <translation>search</translation>
        </message>
        <message>
            <source>imprimir como contido</source>
            <translation>print as contained</translation>
        </message>
        <message>
            <source>imprimir como isolado</source>
            <translation>print as isolated</translation>
        </message>
        <message>
            <source>imprimir entre datas</source>
            <translation>print between dates</translation>
        </message>
        <message>
            <source>Total das receitas:</source>
            <translation>Total Incoming:</translation>
        </message>
        <message>
            <source>Soma das receitas:</source>
            <comment>search figures</comment>
            <translation>Sum of Incoming:</translation>
        </message>
        <message>
            <source>Média:</source>
            <translation>Average:</translation>
        </message>
        <message>
            <source>Valor máximo:</source>
            <translation>Maximum value:</translation>
        </message>
        <message>
            <source>em</source>
            <translation>on</translation>
        </message>
        <message>
            <source>Valor mínimo:</source>
            <translation>Minimum value:</translation>
        </message>
        <message>
            <source>em</source>
            <comment>on the year</comment>
            <translation>on the year</translation>
        </message>
        <message>
            <source>Total de despesas</source>
            <translation>Total expenses</translation>
        </message>
        <message>
            <source>Soma das despesas:</source>
            <translation>Sum of expenses:</translation>
        </message>
        <message>
            <source>em:</source>
            <translation>on</translation>
        </message>
        <message>
            <source>Relatório de pesquisa: </source>
            <translation>Research Report:</translation>
        </message>
        <message>
            <source>Receitas: </source>
            <translation>Incoming:</translation>
        </message>
        <message>
            <source>Despesas: </source>
            <translation>Expenses:</translation>
        </message>
    </context>
    <context>
        <name>stats::TfGraficos</name>
        <message>
            <source>Atenção</source>
            <translation>Attention</translation>
        </message>
        <message>
            <source>Esta data não está correcta.</source>
            <translation>This date is not correct.</translation>
        </message>
        <message>
            <source>Valores (€)</source>
            <translation>Values (€)</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Evolução dos Rendimentos</source>
            <translation>Evolution of Incoming</translation>
        </message>
        <message>
            <source>Evolução das Despesas</source>
            <translation>Evolution of Expenses</translation>
        </message>
        <message>
            <source>Evolução dos Saldos Disponíveis</source>
            <translation>Evolution of Available Balances</translation>
        </message>
        <message>
            <source>Gráficos dos rendimentos, despesas e saldos anteriores a uma data. Clique no botão Calcular. Também pode imprimir os gráficos.</source>
            <translation>Graphs of income, expenses and balances prior to a date. Click the Calculate button. You can also print the graphics.</translation>
        </message>
        <message>
            <source>Número de dias:</source>
            <translation>Number of days:</translation>
        </message>
        <message>
            <source>Anteriores à data:</source>
            <translation>Before the date:</translation>
        </message>
        <message>
            <source>Calcular</source>
            <translation>Calculate</translation>
        </message>
        <message>
            <source>calcular</source>
            <translation>calculate</translation>
        </message>
        <message>
            <source>Imprimir gráfico</source>
            <translation>Print the graphic</translation>
        </message>
        <message>
            <source>imprimir o gráfico</source>
            <translation>print the chart</translation>
        </message>
        <message>
            <source>Rendimentos</source>
            <comment>chart tab</comment>
            <translation>Incoming</translation>
        </message>
        <message>
            <source>Despesas</source>
            <translation>Expenses</translation>
        </message>
        <message>
            <source>Saldos</source>
            <translation>Balance</translation>
        </message>
        <message>
            <source>Não há nenhuma impressora instalada.</source>
            <translation>There is no printer installed.</translation>
        </message>
        <message>
            <source>Não foi possível imprimir o gráfico.</source>
            <translation>The chart could not be printed.</translation>
        </message>
    </context>
</TS>
