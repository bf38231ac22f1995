<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="pt">
    <context>
        <name>stats::TfEstatisticaDetalhada</name>
        <message>
            <source>Ano</source>
            <translation>Année</translation>
        </message>
        <message>
            <source>Valores (€)</source>
            <translation>Montants (€)</translation>
        </message>
        <message>
            <source>Meses</source>
            <translation>Mois</translation>
        </message>
        <message>
            <source>Gráfico pelo ano</source>
            <translation>Graphique de l'année</translation>
        </message>
        <message>
            <source>Gráfico de Receitas</source>
            <translation>Graphique des recettes</translation>
        </message>
        <message>
            <source>Gráfico de Despesas</source>
            <translation>Graphique des dépenses</translation>
        </message>
        <message>
            <source>Estatística detalhada pelo ano escolhido. Seleccione a categoria e a rubrica para ver os detalhes e o gráfico.</source>
            <translation>Statistique détaillée de l'année choisie. Choisissez la catégorie et la rubrique pour voir les détails et le graphique.</translation>
        </message>
        <message>
            <source>Categorias e rubricas:</source>
            <translation>Catégories et rubriques :</translation>
        </message>
        <message>
            <source>Categoria:</source>
            <translation>Catégorie :</translation>
        </message>
        <message>
            <source>Rubrica:</source>
            <translation>Rubrique :</translation>
        </message>
        <message>
            <source>Detalhes:</source>
            <translation>Détails :</translation>
        </message>
        <message>
            <source>Total:</source>
            <translation>Nombre :</translation>
        </message>
        <message>
            <source>Soma:</source>
            <translation>Somme :</translation>
        </message>
        <message>
            <source>Média:</source>
            <translation>Moyenne :</translation>
        </message>
        <message>
            <source>Valor máximo:</source>
            <translation>Valeur maximale :</translation>
        </message>
        <message>
            <source>em</source>
            <translation>le</translation>
        </message>
        <message>
            <source>Valor mínimo:</source>
            <translation>Valeur minimale :</translation>
        </message>
    </context>
    <context>
        <name>stats::TfEstatisticaGeral</name>
        <message>
            <source>Ano</source>
            <translation>Année</translation>
        </message>
        <message>
            <source>Receitas</source>
            <translation>Recettes</translation>
        </message>
        <message>
            <source>Despesas</source>
            <translation>Dépenses</translation>
        </message>
        <message>
            <source>Relatório de pesquisa</source>
            <translation>Rapport de recherche</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Attention</translation>
        </message>
        <message>
            <source>Seleccione o ano.</source>
            <translation>Choisissez l'année.</translation>
        </message>
        <message>
            <source>Digite ou seleccione o texto.</source>
            <translation>Saisissez ou choisissez le texte.</translation>
        </message>
        <message>
            <source>com o texto</source>
            <translation>avec le texte</translation>
        </message>
        <message>
            <source>no Ano</source>
            <translation>de l'année</translation>
        </message>
        <message>
            <source>Não é possível mostrar o relatório:</source>
            <translation>Impossible d'afficher le rapport :</translation>
        </message>
        <message>
            <source>a 2ª data --</source>
            <translation>la 2e date --</translation>
        </message>
        <message>
            <source>é anterior à 1ª --</source>
            <translation>est antérieure à la 1re --</translation>
        </message>
        <message>
            <source>não é uma data válida.</source>
            <translation>n'est pas une date valide.</translation>
        </message>
        <message>
            <source>Valores (€)</source>
            <translation>Montants (€)</translation>
        </message>
        <message>
            <source>Meses</source>
            <translation>Mois</translation>
        </message>
        <message>
            <source>Gráfico de receitas</source>
            <translation>Graphique des recettes</translation>
        </message>
        <message>
            <source>Gráfico de despesas</source>
            <translation>Graphique des dépenses</translation>
        </message>
        <message>
            <source>Estatística geral pelo ano. Digite ou seleccione o texo e clique num dos botões para ver os resultados e os gráficos.</source>
            <translation>Statistique générale de l'année. Saisissez ou choisissez le texte et cliquez sur l'un des boutons pour voir les résultats et les graphiques.</translation>
        </message>
        <message>
            <source>Ano: </source>
            <translation>Année :</translation>
        </message>
        <message>
            <source>Total de receitas no ano:</source>
            <translation>Total des recettes de l'année :</translation>
        </message>
        <message>
            <source>Total de despesas no ano:</source>
            <translation>Total des dépenses de l'année :</translation>
        </message>
        <message>
            <source>Saldo no ano:</source>
            <translation>Solde de l'année :</translation>
        </message>
        <message>
            <source>Digite ou seleccione o texto a pesquisar:</source>
            <translation>Saisissez ou choisissez le texte à rechercher :</translation>
        </message>
        <message>
            <source>Desde a data:</source>
            <translation>Depuis le :</translation>
        </message>
        <message>
            <source>Até à data:</source>
            <translation>Jusqu'au :</translation>
        </message>
        <message>
            <source>Pesquisar como contido</source>
            <translation>Rechercher comme contenu</translation>
        </message>
        <message>
            <source>Pesquisar como isolado</source>
            <translation>Rechercher comme isolé</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>pesquisar</source>
            <translation>rechercher</translation>
        </message>
        <message>
            <source>imprimir como contido</source>
            <translation>imprimer comme contenu</translation>
        </message>
        <message>
            <source>imprimir como isolado</source>
            <translation>imprimer comme isolé</translation>
        </message>
        <message>
            <source>imprimir entre datas</source>
            <translation>imprimer entre deux dates</translation>
        </message>
        <message>
            <source>Total das receitas:</source>
            <translation>Nombre de recettes :</translation>
        </message>
        <message>
            <source>Soma das receitas:</source>
            <comment>search figures</comment>
            <translation>Somme des recettes :</translation>
        </message>
        <message>
            <source>Média:</source>
            <translation>Moyenne :</translation>
        </message>
        <message>
            <source>Valor máximo:</source>
            <translation>Valeur maximale :</translation>
        </message>
        <message>
            <source>em</source>
            <translation>le</translation>
        </message>
        <message>
            <source>Valor mínimo:</source>
            <translation>Valeur minimale :</translation>
        </message>
        <message>
            <source>em</source>
            <comment>on the year</comment>
            <translation>le</translation>
        </message>
        <message>
            <source>Total de despesas</source>
            <translation>Nombre de dépenses</translation>
        </message>
        <message>
            <source>Soma das despesas:</source>
            <translation>Somme des dépenses :</translation>
        </message>
        <message>
            <source>em:</source>
            <translation>le :</translation>
        </message>
        <message>
            <source>Relatório de pesquisa: </source>
            <translation>Rapport de recherche :</translation>
        </message>
        <message>
            <source>Receitas: </source>
            <translation>Recettes :</translation>
        </message>
        <message>
            <source>Despesas: </source>
            <translation>Dépenses :</translation>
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
            <translation>Cette date n'est pas correcte.</translation>
        </message>
        <message>
            <source>Valores (€)</source>
            <translation>Montants (€)</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Evolução dos Rendimentos</source>
            <translation>Évolution des recettes</translation>
        </message>
        <message>
            <source>Evolução das Despesas</source>
            <translation>Évolution des dépenses</translation>
        </message>
        <message>
            <source>Evolução dos Saldos Disponíveis</source>
            <translation>Évolution des soldes disponibles</translation>
        </message>
        <message>
            <source>Gráficos dos rendimentos, despesas e saldos anteriores a uma data. Clique no botão Calcular. Também pode imprimir os gráficos.</source>
            <translation>Graphiques des recettes, des dépenses et des soldes précédant une date. Cliquez sur le bouton Calculer. Vous pouvez aussi imprimer les graphiques.</translation>
        </message>
        <message>
            <source>Número de dias:</source>
            <translation>Nombre de jours :</translation>
        </message>
        <message>
            <source>Anteriores à data:</source>
            <translation>Avant la date :</translation>
        </message>
        <message>
            <source>Calcular</source>
            <translation>Calculer</translation>
        </message>
        <message>
            <source>calcular</source>
            <translation>calculer</translation>
        </message>
        <message>
            <source>Imprimir gráfico</source>
            <translation>Imprimer le graphique</translation>
        </message>
        <message>
            <source>imprimir o gráfico</source>
            <translation>imprimer le graphique</translation>
        </message>
        <message>
            <source>Rendimentos</source>
            <comment>chart tab</comment>
            <translation>Recettes</translation>
        </message>
        <message>
            <source>Despesas</source>
            <translation>Dépenses</translation>
        </message>
        <message>
            <source>Saldos</source>
            <translation>Soldes</translation>
        </message>
        <message>
            <source>Não há nenhuma impressora instalada.</source>
            <translation>Aucune imprimante n'est installée.</translation>
        </message>
        <message>
            <source>Não foi possível imprimir o gráfico.</source>
            <translation>Impossible d'imprimer le graphique.</translation>
        </message>
    </context>
</TS>
