#!/usr/bin/env python3
"""Regenerates resources/translations/ledger_<lang>.ts (the movements page and the new-movement
dialog) from the sources and fills every entry from the table below. Fails when a text of the
sources has no translation here, so that no entry is ever left unfinished.

Words kept to one per thing in each language: a movement is "mouvement", "movimiento",
"Buchung", "movimento" wherever the Portuguese says "movimento" or "registo"; the account is
the account, never a wallet. Italian addresses the user in the impersonal form throughout.

Usage: scripts/ledger_translations.py   (run from anywhere; needs lupdate from qt6-l10n-tools)
"""
from ts_table import COMMON, Table, regenerate

INSERT = "ledger::TfInsert"

# Portuguese source -> English, French, Spanish, German, Italian (same text in both windows)
T = Table(fallback=COMMON)
add = T.add

# Editor captions and grid titles
add("Data:", "Date:", "Date :", "Fecha:", "Datum:", "Data:")
add("Categoria:", "Category:", "Catégorie :", "Categoría:", "Kategorie:", "Categoria:")
add("Rubrica:", "Item:", "Rubrique :", "Partida:", "Posten:", "Voce:")
add("Descrição:", "Description:", "Description :", "Descripción:", "Beschreibung:", "Descrizione:")
add("Receita:", "Incoming:", "Recette :", "Ingreso:", "Einnahme:", "Entrata:")
add("Despesa:", "Expense:", "Dépense :", "Gasto:", "Ausgabe:", "Uscita:")
add("Saldo na data:", "Balance on date:", "Solde à la date :", "Saldo en la fecha:", "Saldo am Datum:", "Saldo alla data:")
add("Saldo Actual:", "Current Balance:", "Solde actuel :", "Saldo actual:", "Aktueller Saldo:", "Saldo attuale:")
add("Data", "Date", "Date", "Fecha", "Datum", "Data")
add("Categoria", "Category", "Catégorie", "Categoría", "Kategorie", "Categoria")
add("Descrição", "Description", "Description", "Descripción", "Beschreibung", "Descrizione")
add("Receita", "Inc", "Recette", "Ingreso", "Einnahme", "Entrata")
add("Despesa", "Expenses", "Dépense", "Gasto", "Ausgabe", "Uscita")
add("Saldo", "Balance", "Solde", "Saldo", "Saldo", "Saldo")

# Movements page
add("Insira ou modifique os movimentos da sua conta corrente. No final,  clique em 'Actualizar o saldo'.",
    "Enter or modify your current account movements. At the end, click on 'Calculate the balance'.",
    "Saisissez ou modifiez les mouvements de votre compte courant. À la fin, cliquez sur « Mettre à jour le solde ».",
    "Introduzca o modifique los movimientos de su cuenta corriente. Al final, haga clic en «Actualizar el saldo».",
    "Geben Sie die Buchungen Ihres Girokontos ein oder ändern Sie sie. Klicken Sie zum Schluss auf „Saldo aktualisieren“.",
    "Inserire o modificare i movimenti del conto corrente. Alla fine, fare clic su «Aggiorna il saldo».")
add("(clique na categoria para expandir as rubricas correspondentes)",
    "(click on category to expand corresponding items)",
    "(cliquez sur la catégorie pour afficher les rubriques correspondantes)",
    "(haga clic en la categoría para desplegar las partidas correspondientes)",
    "(klicken Sie auf die Kategorie, um die zugehörigen Posten anzuzeigen)",
    "(fare clic sulla categoria per espandere le voci corrispondenti)")
add("Cancelar", "Cancel", "Annuler", "Cancelar", "Abbrechen", "Annulla")
add("Inserir ...", "Insert …", "Insérer…", "Insertar…", "Einfügen …", "Inserisci…")
add("Eliminar", "Delete", "Supprimer", "Eliminar", "Löschen", "Elimina")
add("Actualizar o saldo", "Update the balance", "Mettre à jour le solde", "Actualizar el saldo", "Saldo aktualisieren", "Aggiorna il saldo")
add("Imprimir todos", "Print all", "Tout imprimer", "Imprimir todos", "Alle drucken", "Stampa tutti")
add("Total", "Total", "Total", "Total", "Summe", "Totale")
add("Ver todos", "See all", "Voir tout", "Ver todos", "Alle anzeigen", "Vedi tutti")
add("Percorrer os movimentos:", "Cycle through the movements:", "Parcourir les mouvements :", "Recorrer los movimientos:", "Buchungen durchblättern:", "Scorrere i movimenti:")
add("Pesquisar na conta corrente o texto:", "Search the current account for the text:", "Rechercher dans le compte courant le texte :",
    "Buscar en la cuenta corriente el texto:", "Im Girokonto nach dem Text suchen:", "Cercare nel conto corrente il testo:")

# Hints: tooltip|status text
add("novo|novo registo", "new|new record", "nouveau|nouveau mouvement", "nuevo|nuevo movimiento", "neu|neue Buchung", "nuovo|nuovo movimento")
add("cancelar|cancelar as alterações", "cancel|cancel changes", "annuler|annuler les modifications", "cancelar|cancelar los cambios",
    "abbrechen|Änderungen verwerfen", "annulla|annulla le modifiche")
add("eliminar|eliminar movimento", "delete|delete the movement", "supprimer|supprimer le mouvement", "eliminar|eliminar el movimiento",
    "löschen|Buchung löschen", "elimina|elimina il movimento")
add("saldo|actualizar o saldo", "balance|update the balance", "solde|mettre à jour le solde", "saldo|actualizar el saldo",
    "Saldo|Saldo aktualisieren", "saldo|aggiorna il saldo")
add("imprimir|imprimir todos os movimentos", "print|print all the records", "imprimer|imprimer tous les mouvements",
    "imprimir|imprimir todos los movimientos", "drucken|alle Buchungen drucken", "stampa|stampa tutti i movimenti")
add("total|total de movimentos registados", "total|total movements recorded", "total|total des mouvements enregistrés",
    "total|total de movimientos registrados", "Summe|Summe der erfassten Buchungen", "totale|totale dei movimenti registrati")
add("ver todos|ver todos os movimentos da carteira", "see all|see all movements of the wallet", "voir tout|voir tous les mouvements du compte",
    "ver todos|ver todos los movimientos de la cuenta", "alle anzeigen|alle Buchungen des Kontos anzeigen", "vedi tutti|vedi tutti i movimenti del conto")
# English has no text of its own for the update alert's hint: it keeps the designed one.
add("|alerta para a actualização", "|alerta para a actualização", "|alerte sur la mise à jour du solde", "|aviso sobre la actualización del saldo",
    "|Hinweis zur Saldoaktualisierung", "|avviso sull'aggiornamento del saldo")
add("pesquisar|pesquisar texto", "search|search a text", "rechercher|rechercher un texte", "buscar|buscar un texto", "suchen|Text suchen", "cerca|cerca un testo")
add("imprimir|imprimir movimentos", "print|print selected", "imprimer|imprimer la sélection", "imprimir|imprimir la selección",
    "drucken|Auswahl drucken", "stampa|stampa la selezione")
# The navigator walks a list shown newest first, so its hints name the rows by time.
add("último|último registo", "last|last record", "dernier|dernier mouvement", "último|último movimiento", "letzte|letzte Buchung", "ultimo|ultimo movimento")
add("seguinte|registo seguinte", "next|next record", "suivant|mouvement suivant", "siguiente|movimiento siguiente", "nächste|nächste Buchung",
    "successivo|movimento successivo")
add("anterior|registo anterior", "prior|prior record", "précédent|mouvement précédent", "anterior|movimiento anterior", "vorherige|vorherige Buchung",
    "precedente|movimento precedente")
add("primeiro|primeiro registo", "first|first record", "premier|premier mouvement", "primero|primer movimiento", "erste|erste Buchung", "primo|primo movimento")
add("Ano anterior", "previous year", "Année précédente", "Año anterior", "Vorheriges Jahr", "Anno precedente")
add("Mês anterior", "previous month", "Mois précédent", "Mes anterior", "Vorheriger Monat", "Mese precedente")
add("Mês seguinte", "next month", "Mois suivant", "Mes siguiente", "Nächster Monat", "Mese successivo")
add("Ano seguinte", "next year", "Année suivante", "Año siguiente", "Nächstes Jahr", "Anno successivo")

# Message list of the page
add("Com alterações", "With changes", "Avec modifications", "Con cambios", "Mit Änderungen", "Con modifiche")
add("Sem alterações", "Without changes", "Sans modifications", "Sin cambios", "Ohne Änderungen", "Senza modifiche")
add("A processar,", "Processing,", "Traitement,", "Procesando,", "Verarbeitung,", "Elaborazione,")
add("concluído", "done", "terminé", "completado", "erledigt", "completato")
add("Neste momento, o seu saldo é negativo.", "At this time, your balance is negative.", "En ce moment, votre solde est négatif.",
    "En este momento, su saldo es negativo.", "Ihr Saldo ist derzeit negativ.", "In questo momento il saldo è negativo.")
add("Ocorreu um erro =", "An error occured  =", "Une erreur s'est produite =", "Se produjo un error =", "Es ist ein Fehler aufgetreten =",
    "Si è verificato un errore =")
add("Guardar agora?", "Save now?", "Enregistrer maintenant ?", "¿Guardar ahora?", "Jetzt speichern?", "Salvare ora?")
add("Sim", "Yes", "Oui", "Sí", "Ja", "Sì")
add("Não", "No", "Non", "No", "Nein", "No")
add("Relatório de pesquisa", "Research Report", "Rapport de recherche", "Informe de búsqueda", "Suchbericht", "Rapporto di ricerca")
add("Número de receitas:", "Number of incoming:", "Nombre de recettes :", "Número de ingresos:", "Anzahl der Einnahmen:", "Numero di entrate:")
add("Soma das receitas:", "Sum of incoming:", "Somme des recettes :", "Suma de ingresos:", "Summe der Einnahmen:", "Somma delle entrate:")
add("Número de despesas:", "Number of Expenses:", "Nombre de dépenses :", "Número de gastos:", "Anzahl der Ausgaben:", "Numero di uscite:")
add("Soma das despesas:", "Sum of expenses:", "Somme des dépenses :", "Suma de gastos:", "Summe der Ausgaben:", "Somma delle uscite:")
# The delete question: this text, the description in quotes, then "no montante de", the amount and "?".
add("Eliminar a referência", "Delete the reference", "Supprimer le mouvement", "¿Eliminar el movimiento", "Buchung löschen", "Eliminare il movimento")
add("no montante de", "amounting to", "d'un montant de", "por un importe de", "in Höhe von", "per un importo di")
# The search result: "encontrado(s)", the count, "registos", "com o texto".
add("Resultado da pesquisa:", "Search result:", "Résultat de la recherche :", "Resultado de la búsqueda:", "Suchergebnis:", "Risultato della ricerca:")
add("encontrado(s)", "founded", "trouvé(s)", "encontrado(s)", "gefunden:", "trovati")
add("registos", "records", "mouvements", "movimientos", "Buchungen", "movimenti")
add("com o texto", "with the text", "avec le texte", "con el texto", "mit dem Text", "con il testo")
add("Por favor, digite o texto.", "Please enter the text.", "Veuillez saisir le texte.", "Por favor, escriba el texto.", "Bitte geben Sie den Text ein.",
    "Digitare il testo.")
add("Número de movimentos registados:", "Number of recorded movements:", "Nombre de mouvements enregistrés :", "Número de movimientos registrados:",
    "Anzahl der erfassten Buchungen:", "Numero di movimenti registrati:")
add("Total de Entradas:", "Total Entries:", "Total des entrées :", "Total de entradas:", "Summe der Einnahmen:", "Totale entrate:")
add("Total de Saídas:", "Total Exits:", "Total des sorties :", "Total de salidas:", "Summe der Ausgaben:", "Totale uscite:")
add("Saldo:", "Balance:", "Solde :", "Saldo:", "Saldo:", "Saldo:")
add("Tempo", "Time", "Temps", "Tiempo", "Zeit", "Tempo")
add("Para ver de novo TODOS os movimentos, clique no botão \"Ver todos\".", "To see ALL movements again, click the \"See all\" button.",
    "Pour revoir TOUS les mouvements, cliquez sur le bouton « Voir tout ».",
    "Para volver a ver TODOS los movimientos, haga clic en el botón «Ver todos».",
    "Um wieder ALLE Buchungen zu sehen, klicken Sie auf die Schaltfläche „Alle anzeigen“.",
    "Per rivedere TUTTI i movimenti, fare clic sul pulsante «Vedi tutti».")
add("Antes de clicar na Actualização do Saldo:", "Before clicking Update Balance:", "Avant de cliquer sur « Mettre à jour le solde » :",
    "Antes de hacer clic en «Actualizar el saldo»:", "Bevor Sie auf „Saldo aktualisieren“ klicken:", "Prima di fare clic su «Aggiorna il saldo»:")
add("Coloque, na grade, o cursor do rato no primeiro movimento que inseriu ou alterou nesta sessão.",
    "Place the mouse cursor in the grid on the first movement you inserted or changed in this session.",
    "Placez, dans la grille, le curseur de la souris sur le premier mouvement que vous avez inséré ou modifié pendant cette session.",
    "Coloque, en la cuadrícula, el cursor del ratón sobre el primer movimiento que insertó o modificó en esta sesión.",
    "Setzen Sie den Mauszeiger in der Tabelle auf die erste Buchung, die Sie in dieser Sitzung eingefügt oder geändert haben.",
    "Posizionare, nella griglia, il cursore del mouse sul primo movimento inserito o modificato in questa sessione.")
add("Não precisa de actualizar o saldo desde o início.", "You don't need to update your balance from the beginning.",
    "Vous n'avez pas besoin de mettre à jour le solde depuis le début.", "No necesita actualizar el saldo desde el principio.",
    "Sie müssen den Saldo nicht von Anfang an aktualisieren.", "Non è necessario aggiornare il saldo dall'inizio.")

# New-movement dialog
add("Corvanta - Inserir movimento da conta", "Corvanta - Enter account movement", "Corvanta - Saisir un mouvement du compte",
    "Corvanta - Introducir movimiento de la cuenta", "Corvanta - Kontobuchung erfassen", "Corvanta - Inserire un movimento del conto",
    context=INSERT)
add("[descrição]", "[description]", "[description]", "[descripción]", "[Beschreibung]", "[descrizione]", context=INSERT)
add("Guardar", "Save", "Enregistrer", "Guardar", "Speichern", "Salva", context=INSERT)
# "Sair" closes the dialog, not the program.
add("Sair", "Exit", "Fermer", "Cerrar", "Schließen", "Chiudi", context=INSERT)
add("'%1' não é uma data válida.", "'%1' is not a valid date.", "« %1 » n'est pas une date valide.", "«%1» no es una fecha válida.",
    "„%1“ ist kein gültiges Datum.", "«%1» non è una data valida.", context=INSERT)
add("'%1' não é um montante válido.", "'%1' is not a valid amount.", "« %1 » n'est pas un montant valide.", "«%1» no es un importe válido.",
    "„%1“ ist kein gültiger Betrag.", "«%1» non è un importo valido.", context=INSERT)


if __name__ == "__main__":
    regenerate("ledger", T)
