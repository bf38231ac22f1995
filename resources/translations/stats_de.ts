<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="pt">
    <context>
        <name>stats::TfEstatisticaDetalhada</name>
        <message>
            <source>Ano</source>
            <translation>Jahr</translation>
        </message>
        <message>
            <source>Valores (€)</source>
            <translation>Beträge (€)</translation>
        </message>
        <message>
            <source>Meses</source>
            <translation>Monate</translation>
        </message>
        <message>
            <source>Gráfico pelo ano</source>
            <translation>Diagramm des Jahres</translation>
        </message>
        <message>
            <source>Gráfico de Receitas</source>
            <translation>Diagramm der Einnahmen</translation>
        </message>
        <message>
            <source>Gráfico de Despesas</source>
            <translation>Diagramm der Ausgaben</translation>
        </message>
        <message>
            <source>Estatística detalhada pelo ano escolhido. Seleccione a categoria e a rubrica para ver os detalhes e o gráfico.</source>
            <translation>Detaillierte Statistik des gewählten Jahres. Wählen Sie Kategorie und Posten, um die Einzelheiten und das Diagramm zu sehen.</translation>
        </message>
        <message>
            <source>Categorias e rubricas:</source>
            <translation>Kategorien und Posten:</translation>
        </message>
        <message>
            <source>Categoria:</source>
            <translation>Kategorie:</translation>
        </message>
        <message>
            <source>Rubrica:</source>
            <translation>Posten:</translation>
        </message>
        <message>
            <source>Detalhes:</source>
            <translation>Einzelheiten:</translation>
        </message>
        <message>
            <source>Total:</source>
            <translation>Anzahl:</translation>
        </message>
        <message>
            <source>Soma:</source>
            <translation>Summe:</translation>
        </message>
        <message>
            <source>Média:</source>
            <translation>Durchschnitt:</translation>
        </message>
        <message>
            <source>Valor máximo:</source>
            <translation>Höchstwert:</translation>
        </message>
        <message>
            <source>em</source>
            <translation>am</translation>
        </message>
        <message>
            <source>Valor mínimo:</source>
            <translation>Tiefstwert:</translation>
        </message>
    </context>
    <context>
        <name>stats::TfEstatisticaGeral</name>
        <message>
            <source>Ano</source>
            <translation>Jahr</translation>
        </message>
        <message>
            <source>Receitas</source>
            <translation>Einnahmen</translation>
        </message>
        <message>
            <source>Despesas</source>
            <translation>Ausgaben</translation>
        </message>
        <message>
            <source>Relatório de pesquisa</source>
            <translation>Suchbericht</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Achtung</translation>
        </message>
        <message>
            <source>Seleccione o ano.</source>
            <translation>Wählen Sie das Jahr.</translation>
        </message>
        <message>
            <source>Digite ou seleccione o texto.</source>
            <translation>Geben Sie den Text ein oder wählen Sie ihn aus.</translation>
        </message>
        <message>
            <source>com o texto</source>
            <translation>mit dem Text</translation>
        </message>
        <message>
            <source>no Ano</source>
            <translation>im Jahr</translation>
        </message>
        <message>
            <source>Não é possível mostrar o relatório:</source>
            <translation>Der Bericht kann nicht angezeigt werden:</translation>
        </message>
        <message>
            <source>a 2ª data --</source>
            <translation>das 2. Datum --</translation>
        </message>
        <message>
            <source>é anterior à 1ª --</source>
            <translation>liegt vor dem 1. --</translation>
        </message>
        <message>
            <source>não é uma data válida.</source>
            <translation>ist kein gültiges Datum.</translation>
        </message>
        <message>
            <source>Valores (€)</source>
            <translation>Beträge (€)</translation>
        </message>
        <message>
            <source>Meses</source>
            <translation>Monate</translation>
        </message>
        <message>
            <source>Gráfico de receitas</source>
            <translation>Diagramm der Einnahmen</translation>
        </message>
        <message>
            <source>Gráfico de despesas</source>
            <translation>Diagramm der Ausgaben</translation>
        </message>
        <message>
            <source>Estatística geral pelo ano. Digite ou seleccione o texo e clique num dos botões para ver os resultados e os gráficos.</source>
            <translation>Allgemeine Statistik des Jahres. Geben Sie den Text ein oder wählen Sie ihn aus und klicken Sie auf eine der Schaltflächen, um Ergebnisse und Diagramme zu sehen.</translation>
        </message>
        <message>
            <source>Ano: </source>
            <translation>Jahr:</translation>
        </message>
        <message>
            <source>Total de receitas no ano:</source>
            <translation>Summe der Einnahmen im Jahr:</translation>
        </message>
        <message>
            <source>Total de despesas no ano:</source>
            <translation>Summe der Ausgaben im Jahr:</translation>
        </message>
        <message>
            <source>Saldo no ano:</source>
            <translation>Saldo des Jahres:</translation>
        </message>
        <message>
            <source>Digite ou seleccione o texto a pesquisar:</source>
            <translation>Zu suchenden Text eingeben oder auswählen:</translation>
        </message>
        <message>
            <source>Desde a data:</source>
            <translation>Vom:</translation>
        </message>
        <message>
            <source>Até à data:</source>
            <translation>Bis zum:</translation>
        </message>
        <message>
            <source>Pesquisar como contido</source>
            <translation>Als Teil suchen</translation>
        </message>
        <message>
            <source>Pesquisar como isolado</source>
            <translation>Als Ganzes suchen</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>pesquisar</source>
            <translation>suchen</translation>
        </message>
        <message>
            <source>imprimir como contido</source>
            <translation>als Teil gesucht drucken</translation>
        </message>
        <message>
            <source>imprimir como isolado</source>
            <translation>als Ganzes gesucht drucken</translation>
        </message>
        <message>
            <source>imprimir entre datas</source>
            <translation>zwischen zwei Daten drucken</translation>
        </message>
        <message>
            <source>Total das receitas:</source>
            <translation>Anzahl der Einnahmen:</translation>
        </message>
        <message>
            <source>Soma das receitas:</source>
            <comment>search figures</comment>
            <translation>Summe der Einnahmen:</translation>
        </message>
        <message>
            <source>Média:</source>
            <translation>Durchschnitt:</translation>
        </message>
        <message>
            <source>Valor máximo:</source>
            <translation>Höchstwert:</translation>
        </message>
        <message>
            <source>em</source>
            <translation>am</translation>
        </message>
        <message>
            <source>Valor mínimo:</source>
            <translation>Tiefstwert:</translation>
        </message>
        <message>
            <source>em</source>
            <comment>on the year</comment>
            <translation>am</translation>
        </message>
        <message>
            <source>Total de despesas</source>
            <translation>Anzahl der Ausgaben</translation>
        </message>
        <message>
            <source>Soma das despesas:</source>
            <translation>Summe der Ausgaben:</translation>
        </message>
        <message>
            <source>em:</source>
            <translation>am:</translation>
        </message>
        <message>
            <source>Relatório de pesquisa: </source>
            <translation>Suchbericht:</translation>
        </message>
        <message>
            <source>Receitas: </source>
            <translation>Einnahmen:</translation>
        </message>
        <message>
            <source>Despesas: </source>
            <translation>Ausgaben:</translation>
        </message>
    </context>
    <context>
        <name>stats::TfGraficos</name>
        <message>
            <source>Atenção</source>
            <translation>Achtung</translation>
        </message>
        <message>
            <source>Esta data não está correcta.</source>
            <translation>Dieses Datum ist nicht korrekt.</translation>
        </message>
        <message>
            <source>Valores (€)</source>
            <translation>Beträge (€)</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Datum</translation>
        </message>
        <message>
            <source>Evolução dos Rendimentos</source>
            <translation>Entwicklung der Einnahmen</translation>
        </message>
        <message>
            <source>Evolução das Despesas</source>
            <translation>Entwicklung der Ausgaben</translation>
        </message>
        <message>
            <source>Evolução dos Saldos Disponíveis</source>
            <translation>Entwicklung der verfügbaren Salden</translation>
        </message>
        <message>
            <source>Gráficos dos rendimentos, despesas e saldos anteriores a uma data. Clique no botão Calcular. Também pode imprimir os gráficos.</source>
            <translation>Diagramme der Einnahmen, Ausgaben und Salden vor einem Datum. Klicken Sie auf die Schaltfläche Berechnen. Sie können die Diagramme auch drucken.</translation>
        </message>
        <message>
            <source>Número de dias:</source>
            <translation>Anzahl der Tage:</translation>
        </message>
        <message>
            <source>Anteriores à data:</source>
            <translation>Vor dem Datum:</translation>
        </message>
        <message>
            <source>Calcular</source>
            <translation>Berechnen</translation>
        </message>
        <message>
            <source>calcular</source>
            <translation>berechnen</translation>
        </message>
        <message>
            <source>Imprimir gráfico</source>
            <translation>Diagramm drucken</translation>
        </message>
        <message>
            <source>imprimir o gráfico</source>
            <translation>das Diagramm drucken</translation>
        </message>
        <message>
            <source>Rendimentos</source>
            <comment>chart tab</comment>
            <translation>Einnahmen</translation>
        </message>
        <message>
            <source>Despesas</source>
            <translation>Ausgaben</translation>
        </message>
        <message>
            <source>Saldos</source>
            <translation>Salden</translation>
        </message>
        <message>
            <source>Não há nenhuma impressora instalada.</source>
            <translation>Es ist kein Drucker installiert.</translation>
        </message>
        <message>
            <source>Não foi possível imprimir o gráfico.</source>
            <translation>Das Diagramm konnte nicht gedruckt werden.</translation>
        </message>
    </context>
</TS>
