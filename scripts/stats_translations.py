#!/usr/bin/env python3
"""Regenerates resources/translations/stats_<lang>.ts (the general statistics, detailed statistics
and charts pages) from the sources and fills every entry from the table below and the texts the
layers share. Fails when a text of the sources has no translation here, so that no entry is ever
left unfinished.

Words kept to one per thing in each language, as on the movements page: an income is "recette",
"ingreso", "Einnahme", "entrata"; an expense "dépense", "gasto", "Ausgabe", "uscita"; a rubric
"rubrique", "partida", "Posten", "voce". Italian addresses the user in the impersonal form.

Usage: scripts/stats_translations.py   (run from anywhere; needs lupdate from qt6-l10n-tools)
"""
from ts_table import COMMON, Table, regenerate

GENERAL = "stats::TfEstatisticaGeral"
DETAIL = "stats::TfEstatisticaDetalhada"
CHARTS = "stats::TfGraficos"

# Portuguese source -> English, French, Spanish, German, Italian
T = Table(fallback=COMMON)
add = T.add

# Shared by the pages
add("Ano", "Year", "Année", "Año", "Jahr", "Anno")
add("Média:", "Average:", "Moyenne :", "Media:", "Durchschnitt:", "Media:")
add("Valor máximo:", "Maximum value:", "Valeur maximale :", "Valor máximo:", "Höchstwert:", "Valore massimo:")
add("Valor mínimo:", "Minimum value:", "Valeur minimale :", "Valor mínimo:", "Tiefstwert:", "Valore minimo:")
add("em", "on", "le", "el", "am", "il")
add("Valores (€)", "Values (€)", "Montants (€)", "Importes (€)", "Beträge (€)", "Importi (€)")
add("Meses", "Months", "Mois", "Meses", "Monate", "Mesi")
add("Data", "Date", "Date", "Fecha", "Datum", "Data")
add("Despesas", "Expenses", "Dépenses", "Gastos", "Ausgaben", "Uscite")
add("Categoria:", "Category:", "Catégorie :", "Categoría:", "Kategorie:", "Categoria:")
add("Rubrica:", "Item:", "Rubrique :", "Partida:", "Posten:", "Voce:")
add("Imprimir", "Print", "Imprimer", "Imprimir", "Drucken", "Stampa")

# General statistics: the page
add("Estatística geral pelo ano. Digite ou seleccione o texo e clique num dos botões para ver os resultados e os gráficos.",
    "General statistics for the year. Type or select text and click one of the buttons to see results and graphics.",
    "Statistique générale de l'année. Saisissez ou choisissez le texte et cliquez sur l'un des boutons pour voir les résultats et les graphiques.",
    "Estadística general del año. Escriba o seleccione el texto y haga clic en uno de los botones para ver los resultados y los gráficos.",
    "Allgemeine Statistik des Jahres. Geben Sie den Text ein oder wählen Sie ihn aus und klicken Sie auf eine der Schaltflächen, um Ergebnisse und Diagramme zu sehen.",
    "Statistica generale dell'anno. Digitare o selezionare il testo e fare clic su uno dei pulsanti per vedere i risultati e i grafici.")
add("Ano: ", "Year:", "Année :", "Año:", "Jahr:", "Anno:")
add("Total de receitas no ano:", "Total incoming in Year:", "Total des recettes de l'année :", "Total de ingresos del año:",
    "Summe der Einnahmen im Jahr:", "Totale delle entrate dell'anno:")
add("Total de despesas no ano:", "Total expenses for the year:", "Total des dépenses de l'année :", "Total de gastos del año:",
    "Summe der Ausgaben im Jahr:", "Totale delle uscite dell'anno:")
add("Saldo no ano:", "Year Balance:", "Solde de l'année :", "Saldo del año:", "Saldo des Jahres:", "Saldo dell'anno:")
add("Relatório de pesquisa: ", "Research Report:", "Rapport de recherche :", "Informe de búsqueda:", "Suchbericht:",
    "Rapporto di ricerca:")
add("Digite ou seleccione o texto a pesquisar:", "Type or select the text to search:", "Saisissez ou choisissez le texte à rechercher :",
    "Escriba o seleccione el texto que desea buscar:", "Zu suchenden Text eingeben oder auswählen:",
    "Digitare o selezionare il testo da cercare:")
add("Desde a data:", "From date:", "Depuis le :", "Desde la fecha:", "Vom:", "Dalla data:")
add("Até à data:", "Until the date:", "Jusqu'au :", "Hasta la fecha:", "Bis zum:", "Alla data:")
add("Pesquisar como contido", "Search as contained", "Rechercher comme contenu", "Buscar como contenido",
    "Als Teil suchen", "Cerca come contenuto")
add("Pesquisar como isolado", "Search as isolated", "Rechercher comme isolé", "Buscar como aislado",
    "Als Ganzes suchen", "Cerca come isolato")
add("pesquisar", "search", "rechercher", "buscar", "suchen", "cerca")
add("imprimir como contido", "print as contained", "imprimer comme contenu", "imprimir como contenido",
    "als Teil gesucht drucken", "stampa come contenuto")
add("imprimir como isolado", "print as isolated", "imprimer comme isolé", "imprimir como aislado",
    "als Ganzes gesucht drucken", "stampa come isolato")
add("imprimir entre datas", "print between dates", "imprimer entre deux dates", "imprimir entre fechas",
    "zwischen zwei Daten drucken", "stampa tra due date")
add("Receitas: ", "Incoming:", "Recettes :", "Ingresos:", "Einnahmen:", "Entrate:")
add("Despesas: ", "Expenses:", "Dépenses :", "Gastos:", "Ausgaben:", "Uscite:")
add("Total das receitas:", "Total Incoming:", "Nombre de recettes :", "Número de ingresos:", "Anzahl der Einnahmen:",
    "Numero di entrate:")
# The search figures name the incomes as designed, with a capital letter the movements page's
# totals do not have.
add("Soma das receitas:", "Sum of Incoming:", "Somme des recettes :", "Suma de ingresos:", "Summe der Einnahmen:",
    "Somma delle entrate:", comment="search figures")
add("Total de despesas", "Total expenses", "Nombre de dépenses", "Número de gastos", "Anzahl der Ausgaben",
    "Numero di uscite")
add("Soma das despesas:", "Sum of expenses:", "Somme des dépenses :", "Suma de gastos:", "Summe der Ausgaben:",
    "Somma delle uscite:")
add("em", "on the year", "le", "el", "am", "il", comment="on the year")
add("em:", "on", "le :", "el:", "am:", "il:")
add("Gráfico de receitas", "Revenue Chart", "Graphique des recettes", "Gráfico de ingresos", "Diagramm der Einnahmen",
    "Grafico delle entrate")
add("Gráfico de despesas", "Expense Chart", "Graphique des dépenses", "Gráfico de gastos", "Diagramm der Ausgaben",
    "Grafico delle uscite")

# General statistics: the message list
add("Receitas", "Incoming", "Recettes", "Ingresos", "Einnahmen", "Entrate")
add("Relatório de pesquisa", "Research Report", "Rapport de recherche", "Informe de búsqueda", "Suchbericht", "Rapporto di ricerca")
add("Seleccione o ano.", "Select the year.", "Choisissez l'année.", "Seleccione el año.", "Wählen Sie das Jahr.", "Selezionare l'anno.")
add("Digite ou seleccione o texto.", "Type or select the text.", "Saisissez ou choisissez le texte.", "Escriba o seleccione el texto.",
    "Geben Sie den Text ein oder wählen Sie ihn aus.", "Digitare o selezionare il testo.")
add("com o texto", "with the text", "avec le texte", "con el texto", "mit dem Text", "con il testo")
add("no Ano", "on the year", "de l'année", "del año", "im Jahr", "nell'anno")
add("Não é possível mostrar o relatório:", "Unable to show report:", "Impossible d'afficher le rapport :",
    "No se puede mostrar el informe:", "Der Bericht kann nicht angezeigt werden:", "Impossibile mostrare il rapporto:")
# English holds two blanks before "--", as designed.
add("a 2ª data --", "the 2nd date  --", "la 2e date --", "la 2.ª fecha --", "das 2. Datum --", "la 2ª data --")
add("é anterior à 1ª --", "is before 1st  --", "est antérieure à la 1re --", "es anterior a la 1.ª --", "liegt vor dem 1. --",
    "è anteriore alla 1ª --")
add("não é uma data válida.", "is not a valid date.", "n'est pas une date valide.", "no es una fecha válida.",
    "ist kein gültiges Datum.", "non è una data valida.")

# Detailed statistics
add("Estatística detalhada pelo ano escolhido. Seleccione a categoria e a rubrica para ver os detalhes e o gráfico.",
    "Detailed statistics for the year chosen. Select the category and heading to see the details and the graph.",
    "Statistique détaillée de l'année choisie. Choisissez la catégorie et la rubrique pour voir les détails et le graphique.",
    "Estadística detallada del año elegido. Seleccione la categoría y la partida para ver los detalles y el gráfico.",
    "Detaillierte Statistik des gewählten Jahres. Wählen Sie Kategorie und Posten, um die Einzelheiten und das Diagramm zu sehen.",
    "Statistica dettagliata dell'anno scelto. Selezionare la categoria e la voce per vedere i dettagli e il grafico.")
add("Categorias e rubricas:", "Categories and items:", "Catégories et rubriques :", "Categorías y partidas:",
    "Kategorien und Posten:", "Categorie e voci:")
add("Detalhes:", "Details:", "Détails :", "Detalles:", "Einzelheiten:", "Dettagli:")
add("Total:", "Total:", "Nombre :", "Número:", "Anzahl:", "Numero:")
add("Soma:", "Sum:", "Somme :", "Suma:", "Summe:", "Somma:")
add("Gráfico de Despesas", "Expense Chart", "Graphique des dépenses", "Gráfico de gastos", "Diagramm der Ausgaben",
    "Grafico delle uscite")
add("Gráfico de Receitas", "Revenue Chart", "Graphique des recettes", "Gráfico de ingresos", "Diagramm der Einnahmen",
    "Grafico delle entrate")
add("Gráfico pelo ano", "Graph by year", "Graphique de l'année", "Gráfico del año", "Diagramm des Jahres", "Grafico dell'anno")

# Charts page
add("Gráficos dos rendimentos, despesas e saldos anteriores a uma data. Clique no botão Calcular. Também pode imprimir os gráficos.",
    "Graphs of income, expenses and balances prior to a date. Click the Calculate button. You can also print the graphics.",
    "Graphiques des recettes, des dépenses et des soldes précédant une date. Cliquez sur le bouton Calculer. Vous pouvez aussi imprimer les graphiques.",
    "Gráficos de los ingresos, gastos y saldos anteriores a una fecha. Haga clic en el botón Calcular. También puede imprimir los gráficos.",
    "Diagramme der Einnahmen, Ausgaben und Salden vor einem Datum. Klicken Sie auf die Schaltfläche Berechnen. Sie können die Diagramme auch drucken.",
    "Grafici delle entrate, delle uscite e dei saldi precedenti a una data. Fare clic sul pulsante Calcola. È anche possibile stampare i grafici.")
add("Esta data não está correcta.", "This date is not correct.", "Cette date n'est pas correcte.", "Esta fecha no es correcta.",
    "Dieses Datum ist nicht korrekt.", "Questa data non è corretta.")
add("Número de dias:", "Number of days:", "Nombre de jours :", "Número de días:", "Anzahl der Tage:", "Numero di giorni:")
add("Anteriores à data:", "Before the date:", "Avant la date :", "Anteriores a la fecha:", "Vor dem Datum:", "Precedenti alla data:")
add("Calcular", "Calculate", "Calculer", "Calcular", "Berechnen", "Calcola")
add("calcular", "calculate", "calculer", "calcular", "berechnen", "calcola")
add("Imprimir gráfico", "Print the graphic", "Imprimer le graphique", "Imprimir el gráfico", "Diagramm drucken", "Stampa il grafico")
add("imprimir o gráfico", "print the chart", "imprimer le graphique", "imprimir el gráfico", "das Diagramm drucken", "stampa il grafico")
# The tab names the incomes of the charts, not the catalogue's category of that name.
add("Rendimentos", "Incoming", "Recettes", "Ingresos", "Einnahmen", "Entrate", comment="chart tab")
add("Saldos", "Balance", "Soldes", "Saldos", "Salden", "Saldi")
add("Evolução dos Rendimentos", "Evolution of Incoming", "Évolution des recettes", "Evolución de los ingresos",
    "Entwicklung der Einnahmen", "Andamento delle entrate")
add("Evolução das Despesas", "Evolution of Expenses", "Évolution des dépenses", "Evolución de los gastos",
    "Entwicklung der Ausgaben", "Andamento delle uscite")
add("Evolução dos Saldos Disponíveis", "Evolution of Available Balances", "Évolution des soldes disponibles",
    "Evolución de los saldos disponibles", "Entwicklung der verfügbaren Salden", "Andamento dei saldi disponibili")
add("Não há nenhuma impressora instalada.", "There is no printer installed.", "Aucune imprimante n'est installée.",
    "No hay ninguna impresora instalada.", "Es ist kein Drucker installiert.", "Non è installata alcuna stampante.")
add("Não foi possível imprimir o gráfico.", "The chart could not be printed.", "Impossible d'imprimer le graphique.",
    "No se pudo imprimir el gráfico.", "Das Diagramm konnte nicht gedruckt werden.", "Impossibile stampare il grafico.")

if __name__ == "__main__":
    regenerate("stats", T)
