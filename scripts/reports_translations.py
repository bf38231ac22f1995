#!/usr/bin/env python3
"""Regenerates resources/translations/reports_<lang>.ts (the movements report and the preview
window) from the sources and fills every entry from the table below and the texts the layers
share. Fails when a text of the sources has no translation, so that no entry is ever left
unfinished.

The report selection page words a rubric as the other windows do: "item", "rubrique", "partida",
"Posten", "voce".

The file filters keep their pattern ("*.pdf") in every language: the save boxes take the
extension from it. A report is "rapport", "informe", "Bericht", "rapporto", as the navigation
names the reports page.

Usage: scripts/reports_translations.py   (run from anywhere; needs lupdate from qt6-l10n-tools)
"""
from ts_table import COMMON, Table, regenerate

# Portuguese source -> English, French, Spanish, German, Italian
T = Table(fallback=COMMON)
add = T.add

# The movements report
add("Corvanta", "Corvanta", "Corvanta", "Corvanta", "Corvanta", "Corvanta")
add("Movimentos da conta-corrente", "Current Account Movements", "Mouvements du compte courant",
    "Movimientos de la cuenta corriente", "Buchungen des Girokontos", "Movimenti del conto corrente")
add("Data", "Date", "Date", "Fecha", "Datum", "Data")
add("Categoria", "Category", "Catégorie", "Categoría", "Kategorie", "Categoria")
add("Descrição", "Description", "Description", "Descripción", "Beschreibung", "Descrizione")
add("Depósito", "Deposit", "Dépôt", "Depósito", "Einzahlung", "Deposito")
add("Levantamento", "Lifting", "Retrait", "Reintegro", "Abhebung", "Prelievo")
add("Saldo", "Balance", "Solde", "Saldo", "Saldo", "Saldo")
add("Página", "Page", "Page", "Página", "Seite", "Pagina")
add("de", "of", "sur", "de", "von", "di")

# The preview window
add("Pré-visualizar o relatório", "Preview the report", "Aperçu du rapport", "Vista previa del informe",
    "Berichtsvorschau", "Anteprima del rapporto")
add("Miniaturas", "Thumbnails", "Miniatures", "Miniaturas", "Miniaturansichten", "Miniature")
add("Procurar texto", "Search text", "Rechercher un texte", "Buscar texto", "Text suchen", "Cerca testo")
add("Digite o texto: ", "Enter the text:", "Saisissez le texte : ", "Escriba el texto: ", "Geben Sie den Text ein: ",
    "Digitare il testo: ")

# Its message list
add("Ficheiros QuickRep (*.qrp)|*.qrp", "QuickRep Files (*.qrp)|*.qrp", "Fichiers QuickRep (*.qrp)|*.qrp",
    "Archivos QuickRep (*.qrp)|*.qrp", "QuickRep-Dateien (*.qrp)|*.qrp", "File QuickRep (*.qrp)|*.qrp")
add("Ficheiros Adobe PDF(*.pdf)|*.pdf", "Adobe PDF Files (*.pdf)|*.pdf", "Fichiers Adobe PDF (*.pdf)|*.pdf",
    "Archivos Adobe PDF (*.pdf)|*.pdf", "Adobe-PDF-Dateien (*.pdf)|*.pdf", "File Adobe PDF (*.pdf)|*.pdf")
add("Ficheiros Microsoft Excel(*.xlsx)|*.xlsx", "Microsoft Excel Files (*.xlsx)|*.xlsx",
    "Fichiers Microsoft Excel (*.xlsx)|*.xlsx", "Archivos de Microsoft Excel (*.xlsx)|*.xlsx",
    "Microsoft-Excel-Dateien (*.xlsx)|*.xlsx", "File Microsoft Excel (*.xlsx)|*.xlsx")
add("Ficheiros HTML(*.html)|*.html", "HTML Files (*.html)|*.html", "Fichiers HTML (*.html)|*.html",
    "Archivos HTML (*.html)|*.html", "HTML-Dateien (*.html)|*.html", "File HTML (*.html)|*.html")
add("Ficheiros TXT(*.txt)|*.txt", "TXT Files (*.txt)|*.txt", "Fichiers TXT (*.txt)|*.txt",
    "Archivos TXT (*.txt)|*.txt", "TXT-Dateien (*.txt)|*.txt", "File TXT (*.txt)|*.txt")
add("Selecção da página: de 1 até", "Page Selection: 1 to", "Sélection de la page : de 1 à",
    "Selección de la página: de 1 a", "Seitenauswahl: von 1 bis", "Selezione della pagina: da 1 a")
add("Digite o número da página:", "Enter the page number:", "Saisissez le numéro de la page :",
    "Escriba el número de la página:", "Geben Sie die Seitennummer ein:", "Digitare il numero della pagina:")
add("Cancelar", "Cancel", "Annuler", "Cancelar", "Abbrechen", "Annulla")
add("Guardar como", "Save as", "Enregistrer sous", "Guardar como", "Speichern unter", "Salva con nome")
add("Sem resultados.", "No results", "Aucun résultat.", "Sin resultados.", "Keine Ergebnisse.", "Nessun risultato.")
add("O ficheiro não existe.", "The file does not exist.", "Le fichier n'existe pas.", "El archivo no existe.",
    "Die Datei existiert nicht.", "Il file non esiste.")
add("Sem título", "No title", "Sans titre", "Sin título", "Ohne Titel", "Senza titolo")
add("Não foi possível guardar o ficheiro.", "The file could not be saved.", "Impossible d'enregistrer le fichier.",
    "No se pudo guardar el archivo.", "Die Datei konnte nicht gespeichert werden.", "Impossibile salvare il file.")
add("Não foi possível abrir o relatório.", "The report could not be opened.", "Impossible d'ouvrir le rapport.",
    "No se pudo abrir el informe.", "Der Bericht konnte nicht geöffnet werden.", "Impossibile aprire il rapporto.")
add("Não há nenhuma impressora instalada.", "There is no printer installed.", "Aucune imprimante n'est installée.",
    "No hay ninguna impresora instalada.", "Es ist kein Drucker installiert.", "Non è installata alcuna stampante.")
add("Não foi possível imprimir o relatório.", "The report could not be printed.", "Impossible d'imprimer le rapport.",
    "No se pudo imprimir el informe.", "Der Bericht konnte nicht gedruckt werden.", "Impossibile stampare il rapporto.")
add("O ficheiro já existe:", "The file already exists:", "Le fichier existe déjà :", "El archivo ya existe:",
    "Die Datei existiert bereits:", "Il file esiste già:")
add("Quer substituí-lo?", "Do you want to replace it?", "Voulez-vous le remplacer ?", "¿Quiere sustituirlo?",
    "Möchten Sie sie ersetzen?", "Sostituirlo?")
add("A preparar o relatório...", "Preparing the report...", "Préparation du rapport...", "Preparando el informe...",
    "Der Bericht wird vorbereitet...", "Preparazione del rapporto...")
add("A aguardar a última página...", "Waiting for the last page...", "En attente de la dernière page...",
    "Esperando la última página...", "Warten auf die letzte Seite...", "In attesa dell'ultima pagina...")

# Hints: tooltip|status text. The English ones are the program's own, "HTLM" included.
add("imprimir|imprime o relatório", "print|prints the report", "imprimer|imprime le rapport",
    "imprimir|imprime el informe", "drucken|druckt den Bericht", "stampa|stampa il rapporto")
add("abrir(QRP)|abre um relatório no formato quick report (qrp)", "open(QRP)|opens a quick report file",
    "ouvrir(QRP)|ouvre un rapport au format quick report (qrp)", "abrir(QRP)|abre un informe en formato quick report (qrp)",
    "öffnen(QRP)|öffnet einen Bericht im Format quick report (qrp)", "apri(QRP)|apre un rapporto in formato quick report (qrp)")
add("guardar(QRP)|guardar no formato quick report (qrp)", "save(QRP)|save in quick report format (qrp)",
    "enregistrer(QRP)|enregistrer au format quick report (qrp)", "guardar(QRP)|guardar en formato quick report (qrp)",
    "speichern(QRP)|im Format quick report (qrp) speichern", "salva(QRP)|salva in formato quick report (qrp)")
add("guardar(PDF)|guardar no formato acrobat reader (pdf)", "save(PDF)|save in acrobat reader format (pdf)",
    "enregistrer(PDF)|enregistrer au format acrobat reader (pdf)", "guardar(PDF)|guardar en formato acrobat reader (pdf)",
    "speichern(PDF)|im Format Acrobat Reader (pdf) speichern", "salva(PDF)|salva in formato acrobat reader (pdf)")
add("guardar(XLS)|guardar no formato Microsoft Excel (xls)", "save(XLS)|save in Microsoft Excel format (xls)",
    "enregistrer(XLS)|enregistrer au format Microsoft Excel (xls)", "guardar(XLS)|guardar en formato Microsoft Excel (xls)",
    "speichern(XLS)|im Format Microsoft Excel (xls) speichern", "salva(XLS)|salva in formato Microsoft Excel (xls)")
add("guardar(HTML)|guardar no formato html", "save(HTLM)|save in html format", "enregistrer(HTML)|enregistrer au format html",
    "guardar(HTML)|guardar en formato html", "speichern(HTML)|im Format html speichern", "salva(HTML)|salva in formato html")
add("guardar(TXT)|guardar no formato txt", "save(TXT)|save in txt format", "enregistrer(TXT)|enregistrer au format txt",
    "guardar(TXT)|guardar en formato txt", "speichern(TXT)|im Format txt speichern", "salva(TXT)|salva in formato txt")
add("primeira página|ir para a primeira página", "first page|go to the first page", "première page|aller à la première page",
    "primera página|ir a la primera página", "erste Seite|zur ersten Seite gehen", "prima pagina|vai alla prima pagina")
add("página anterior|ir para a página anterior", "prior page|go to the prior page", "page précédente|aller à la page précédente",
    "página anterior|ir a la página anterior", "vorherige Seite|zur vorherigen Seite gehen",
    "pagina precedente|vai alla pagina precedente")
add("página seguinte|ir para a página seguinte", "next page|go to the next page", "page suivante|aller à la page suivante",
    "página siguiente|ir a la página siguiente", "nächste Seite|zur nächsten Seite gehen",
    "pagina successiva|vai alla pagina successiva")
add("última página|ir para a última página", "last page|go to the last page", "dernière page|aller à la dernière page",
    "última página|ir a la última página", "letzte Seite|zur letzten Seite gehen", "ultima pagina|vai all'ultima pagina")
add("miniaturas|esconder ou mostrar miniaturas", "thumbnails|hide or show thumbnails",
    "miniatures|masquer ou afficher les miniatures", "miniaturas|ocultar o mostrar las miniaturas",
    "Miniaturansichten|Miniaturansichten aus- oder einblenden", "miniature|nascondi o mostra le miniature")
add("ir para|procurar outra página", "go to|goto another page", "aller à|aller à une autre page", "ir a|ir a otra página",
    "gehe zu|zu einer anderen Seite gehen", "vai a|vai a un'altra pagina")
add("altura|mostra a página em altura", "height|zoom to height", "hauteur|afficher la page en hauteur",
    "altura|mostrar la página a lo alto", "Höhe|Seite in voller Höhe anzeigen", "altezza|mostra la pagina in altezza")
add("largura|mostra a página à largura", "width|zoom to width", "largeur|afficher la page en largeur",
    "anchura|mostrar la página a lo ancho", "Breite|Seite in voller Breite anzeigen", "larghezza|mostra la pagina in larghezza")
add("100%|zoom a 100%", "100%|zoom to 100%", "100%|zoom à 100%", "100%|zoom al 100%", "100%|Zoom auf 100%",
    "100%|zoom al 100%")
add("zoom(-)|diminui o zoom da página", "zoom(-)|less zoom page", "zoom(-)|réduire le zoom de la page",
    "zoom(-)|reducir el zoom de la página", "Zoom(-)|Seite verkleinern", "zoom(-)|riduci lo zoom della pagina")
add("zoom(+)|aumenta o zoom da página", "zoom(+)|more zoom page", "zoom(+)|augmenter le zoom de la page",
    "zoom(+)|aumentar el zoom de la página", "Zoom(+)|Seite vergrößern", "zoom(+)|aumenta lo zoom della pagina")
add("sair|fechar esta janela", "exit|close this window", "fermer|fermer cette fenêtre", "salir|cerrar esta ventana",
    "schließen|dieses Fenster schließen", "esci|chiudi questa finestra")
add("procurar", "search", "rechercher", "buscar", "suchen", "cerca")

# The report selection page
add("Relatórios entre 2 datas pelo tipo de movimento, por categoria e rubrica, e por ordem ascendente ou descendente.",
    "Reports between 2 dates by movement type, category and item, and in ascending or descending order.",
    "Rapports entre 2 dates par type de mouvement, par catégorie et rubrique, et par ordre croissant ou décroissant.",
    "Informes entre 2 fechas por tipo de movimiento, por categoría y partida, y en orden ascendente o descendente.",
    "Berichte zwischen 2 Daten nach Buchungsart, nach Kategorie und Posten, in auf- oder absteigender Reihenfolge.",
    "Rapporti tra 2 date per tipo di movimento, per categoria e voce, in ordine crescente o decrescente.")
add("Datas:", "Dates:", "Dates :", "Fechas:", "Zeitraum:", "Date:")
add("Desde a data:", "From date:", "Depuis le :", "Desde la fecha:", "Vom:", "Dalla data:")
add("Até à data:", "Until the date:", "Jusqu'au :", "Hasta la fecha:", "Bis zum:", "Alla data:")
add("Imprimir", "Print", "Imprimer", "Imprimir", "Drucken", "Stampa")
add("imprimir entre datas|", "print between dates|", "imprimer entre deux dates|", "imprimir entre fechas|",
    "zwischen zwei Daten drucken|", "stampa tra due date|")
add("Tipo:", "Type:", "Type :", "Tipo:", "Art:", "Tipo:")
add("relatório por DATA", "report by DATE", "rapport par DATE", "informe por FECHA", "Bericht nach DATUM",
    "rapporto per DATA")
add("relatório por DESCRIÇÃO", "report by DESCRIPTION", "rapport par DESCRIPTION", "informe por DESCRIPCIÓN",
    "Bericht nach BESCHREIBUNG", "rapporto per DESCRIZIONE")
add("Categoria:", "Category:", "Catégorie :", "Categoría:", "Kategorie:", "Categoria:")
add("Rubrica:", "Item:", "Rubrique :", "Partida:", "Posten:", "Voce:")
add("Categorias:", "Categories:", "Catégories :", "Categorías:", "Kategorien:", "Categorie:")
add("Ordem:", "Order:", "Ordre :", "Orden:", "Reihenfolge:", "Ordine:")
add("Ascendente", "Ascending", "Croissant", "Ascendente", "Aufsteigend", "Crescente")
add("Descendente", "Descending", "Décroissant", "Descendente", "Absteigend", "Decrescente")
add("Ano anterior", "previous year", "Année précédente", "Año anterior", "Vorheriges Jahr", "Anno precedente")
add("Mês anterior", "previous month", "Mois précédent", "Mes anterior", "Vorheriger Monat", "Mese precedente")
add("Mês seguinte", "next month", "Mois suivant", "Mes siguiente", "Nächster Monat", "Mese successivo")
add("Ano seguinte", "next year", "Année suivante", "Año siguiente", "Nächstes Jahr", "Anno successivo")

# Its message list; the English texts are the program's own, double blanks included
add("Não é possível mostrar o relatório:", "Unable to show report:", "Impossible d'afficher le rapport :",
    "No se puede mostrar el informe:", "Der Bericht kann nicht angezeigt werden:", "Impossibile mostrare il rapporto:")
add("a 2ª data --", "the 2nd date  --", "la 2e date --", "la 2.ª fecha --", "das 2. Datum --", "la 2ª data --")
add("é anterior à 1ª --", "is before 1st  --", "est antérieure à la 1re --", "es anterior a la 1.ª --",
    "liegt vor dem 1. --", "è anteriore alla 1ª --")
add("Esta data não está correcta.", "This date is not correct.", "Cette date n'est pas correcte.",
    "Esta fecha no es correcta.", "Dieses Datum ist nicht korrekt.", "Questa data non è corretta.")
add("Movimentos da conta ordenados por Data", "Account Movements Sorted by Date",
    "Mouvements du compte triés par date", "Movimientos de la cuenta ordenados por fecha",
    "Kontobuchungen nach Datum sortiert", "Movimenti del conto ordinati per data")
add("Movimentos da conta orrdenados por Descrição", "Account movements sorted by Description",
    "Mouvements du compte triés par description", "Movimientos de la cuenta ordenados por descripción",
    "Kontobuchungen nach Beschreibung sortiert", "Movimenti del conto ordinati per descrizione")
add("Escolha o relatório por DATA ou por DESCRIÇÃO.", "Choose the report by DATE or by DESCRIPTION.",
    "Choisissez le rapport par DATE ou par DESCRIPTION.", "Elija el informe por FECHA o por DESCRIPCIÓN.",
    "Wählen Sie den Bericht nach DATUM oder nach BESCHREIBUNG.", "Scegliere il rapporto per DATA o per DESCRIZIONE.")
add("Seleccione a categoria e a rubrica.", "Select the category and item.", "Sélectionnez la catégorie et la rubrique.",
    "Seleccione la categoría y la partida.", "Wählen Sie die Kategorie und den Posten.", "Selezionare la categoria e la voce.")
add("Defina se pretende por ordem crescente ou decrescente.", "Set whether you want it in ascending or descending order.",
    "Indiquez si vous le voulez par ordre croissant ou décroissant.", "Indique si lo quiere en orden ascendente o descendente.",
    "Legen Sie fest, ob Sie eine auf- oder absteigende Reihenfolge wünschen.",
    "Indicare se si desidera l'ordine crescente o decrescente.")

if __name__ == "__main__":
    regenerate("reports", T)
