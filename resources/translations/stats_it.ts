<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="pt">
    <context>
        <name>stats::TfEstatisticaDetalhada</name>
        <message>
            <source>Ano</source>
            <translation>Anno</translation>
        </message>
        <message>
            <source>Valores (€)</source>
            <translation>Importi (€)</translation>
        </message>
        <message>
            <source>Meses</source>
            <translation>Mesi</translation>
        </message>
        <message>
            <source>Gráfico pelo ano</source>
            <translation>Grafico dell'anno</translation>
        </message>
        <message>
            <source>Gráfico de Receitas</source>
            <translation>Grafico delle entrate</translation>
        </message>
        <message>
            <source>Gráfico de Despesas</source>
            <translation>Grafico delle uscite</translation>
        </message>
        <message>
            <source>Estatística detalhada pelo ano escolhido. Seleccione a categoria e a rubrica para ver os detalhes e o gráfico.</source>
            <translation>Statistica dettagliata dell'anno scelto. Selezionare la categoria e la voce per vedere i dettagli e il grafico.</translation>
        </message>
        <message>
            <source>Categorias e rubricas:</source>
            <translation>Categorie e voci:</translation>
        </message>
        <message>
            <source>Categoria:</source>
            <translation>Categoria:</translation>
        </message>
        <message>
            <source>Rubrica:</source>
            <translation>Voce:</translation>
        </message>
        <message>
            <source>Detalhes:</source>
            <translation>Dettagli:</translation>
        </message>
        <message>
            <source>Total:</source>
            <translation>Numero:</translation>
        </message>
        <message>
            <source>Soma:</source>
            <translation>Somma:</translation>
        </message>
        <message>
            <source>Média:</source>
            <translation>Media:</translation>
        </message>
        <message>
            <source>Valor máximo:</source>
            <translation>Valore massimo:</translation>
        </message>
        <message>
            <source>em</source>
            <translation>il</translation>
        </message>
        <message>
            <source>Valor mínimo:</source>
            <translation>Valore minimo:</translation>
        </message>
    </context>
    <context>
        <name>stats::TfEstatisticaGeral</name>
        <message>
            <source>Ano</source>
            <translation>Anno</translation>
        </message>
        <message>
            <source>Receitas</source>
            <translation>Entrate</translation>
        </message>
        <message>
            <source>Despesas</source>
            <translation>Uscite</translation>
        </message>
        <message>
            <source>Relatório de pesquisa</source>
            <translation>Rapporto di ricerca</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Attenzione</translation>
        </message>
        <message>
            <source>Seleccione o ano.</source>
            <translation>Selezionare l'anno.</translation>
        </message>
        <message>
            <source>Digite ou seleccione o texto.</source>
            <translation>Digitare o selezionare il testo.</translation>
        </message>
        <message>
            <source>com o texto</source>
            <translation>con il testo</translation>
        </message>
        <message>
            <source>no Ano</source>
            <translation>nell'anno</translation>
        </message>
        <message>
            <source>Não é possível mostrar o relatório:</source>
            <translation>Impossibile mostrare il rapporto:</translation>
        </message>
        <message>
            <source>a 2ª data --</source>
            <translation>la 2ª data --</translation>
        </message>
        <message>
            <source>é anterior à 1ª --</source>
            <translation>è anteriore alla 1ª --</translation>
        </message>
        <message>
            <source>não é uma data válida.</source>
            <translation>non è una data valida.</translation>
        </message>
        <message>
            <source>Valores (€)</source>
            <translation>Importi (€)</translation>
        </message>
        <message>
            <source>Meses</source>
            <translation>Mesi</translation>
        </message>
        <message>
            <source>Gráfico de receitas</source>
            <translation>Grafico delle entrate</translation>
        </message>
        <message>
            <source>Gráfico de despesas</source>
            <translation>Grafico delle uscite</translation>
        </message>
        <message>
            <source>Estatística geral pelo ano. Digite ou seleccione o texo e clique num dos botões para ver os resultados e os gráficos.</source>
            <translation>Statistica generale dell'anno. Digitare o selezionare il testo e fare clic su uno dei pulsanti per vedere i risultati e i grafici.</translation>
        </message>
        <message>
            <source>Ano: </source>
            <translation>Anno:</translation>
        </message>
        <message>
            <source>Total de receitas no ano:</source>
            <translation>Totale delle entrate dell'anno:</translation>
        </message>
        <message>
            <source>Total de despesas no ano:</source>
            <translation>Totale delle uscite dell'anno:</translation>
        </message>
        <message>
            <source>Saldo no ano:</source>
            <translation>Saldo dell'anno:</translation>
        </message>
        <message>
            <source>Digite ou seleccione o texto a pesquisar:</source>
            <translation>Digitare o selezionare il testo da cercare:</translation>
        </message>
        <message>
            <source>Desde a data:</source>
            <translation>Dalla data:</translation>
        </message>
        <message>
            <source>Até à data:</source>
            <translation>Alla data:</translation>
        </message>
        <message>
            <source>Pesquisar como contido</source>
            <translation>Cerca come contenuto</translation>
        </message>
        <message>
            <source>Pesquisar como isolado</source>
            <translation>Cerca come isolato</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Stampa</translation>
        </message>
        <message>
            <source>pesquisar</source>
            <translation>cerca</translation>
        </message>
        <message>
            <source>imprimir como contido</source>
            <translation>stampa come contenuto</translation>
        </message>
        <message>
            <source>imprimir como isolado</source>
            <translation>stampa come isolato</translation>
        </message>
        <message>
            <source>imprimir entre datas</source>
            <translation>stampa tra due date</translation>
        </message>
        <message>
            <source>Total das receitas:</source>
            <translation>Numero di entrate:</translation>
        </message>
        <message>
            <source>Soma das receitas:</source>
            <comment>search figures</comment>
            <translation>Somma delle entrate:</translation>
        </message>
        <message>
            <source>Média:</source>
            <translation>Media:</translation>
        </message>
        <message>
            <source>Valor máximo:</source>
            <translation>Valore massimo:</translation>
        </message>
        <message>
            <source>em</source>
            <translation>il</translation>
        </message>
        <message>
            <source>Valor mínimo:</source>
            <translation>Valore minimo:</translation>
        </message>
        <message>
            <source>em</source>
            <comment>on the year</comment>
            <translation>il</translation>
        </message>
        <message>
            <source>Total de despesas</source>
            <translation>Numero di uscite</translation>
        </message>
        <message>
            <source>Soma das despesas:</source>
            <translation>Somma delle uscite:</translation>
        </message>
        <message>
            <source>em:</source>
            <translation>il:</translation>
        </message>
        <message>
            <source>Relatório de pesquisa: </source>
            <translation>Rapporto di ricerca:</translation>
        </message>
        <message>
            <source>Receitas: </source>
            <translation>Entrate:</translation>
        </message>
        <message>
            <source>Despesas: </source>
            <translation>Uscite:</translation>
        </message>
    </context>
    <context>
        <name>stats::TfGraficos</name>
        <message>
            <source>Atenção</source>
            <translation>Attenzione</translation>
        </message>
        <message>
            <source>Esta data não está correcta.</source>
            <translation>Questa data non è corretta.</translation>
        </message>
        <message>
            <source>Valores (€)</source>
            <translation>Importi (€)</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Evolução dos Rendimentos</source>
            <translation>Andamento delle entrate</translation>
        </message>
        <message>
            <source>Evolução das Despesas</source>
            <translation>Andamento delle uscite</translation>
        </message>
        <message>
            <source>Evolução dos Saldos Disponíveis</source>
            <translation>Andamento dei saldi disponibili</translation>
        </message>
        <message>
            <source>Gráficos dos rendimentos, despesas e saldos anteriores a uma data. Clique no botão Calcular. Também pode imprimir os gráficos.</source>
            <translation>Grafici delle entrate, delle uscite e dei saldi precedenti a una data. Fare clic sul pulsante Calcola. È anche possibile stampare i grafici.</translation>
        </message>
        <message>
            <source>Número de dias:</source>
            <translation>Numero di giorni:</translation>
        </message>
        <message>
            <source>Anteriores à data:</source>
            <translation>Precedenti alla data:</translation>
        </message>
        <message>
            <source>Calcular</source>
            <translation>Calcola</translation>
        </message>
        <message>
            <source>calcular</source>
            <translation>calcola</translation>
        </message>
        <message>
            <source>Imprimir gráfico</source>
            <translation>Stampa il grafico</translation>
        </message>
        <message>
            <source>imprimir o gráfico</source>
            <translation>stampa il grafico</translation>
        </message>
        <message>
            <source>Rendimentos</source>
            <comment>chart tab</comment>
            <translation>Entrate</translation>
        </message>
        <message>
            <source>Despesas</source>
            <translation>Uscite</translation>
        </message>
        <message>
            <source>Saldos</source>
            <translation>Saldi</translation>
        </message>
        <message>
            <source>Não há nenhuma impressora instalada.</source>
            <translation>Non è installata alcuna stampante.</translation>
        </message>
        <message>
            <source>Não foi possível imprimir o gráfico.</source>
            <translation>Impossibile stampare il grafico.</translation>
        </message>
    </context>
</TS>
