#!/usr/bin/env python3
"""Regenerates resources/translations/ui_<lang>.ts from the sources and fills every entry
from the table below. Fails when a text of the sources has no translation here, so that no
entry is ever left unfinished.

Usage: scripts/ui_translations.py   (run from anywhere; needs lupdate from qt6-l10n-tools)
"""
from ts_table import COMMON, Table, regenerate

MENU = "ui::TfMainMenu"
MSN = "ui::TfMSN"

# (context, Portuguese source, disambiguation) -> English, French, Spanish, German, Italian
T = Table(fallback=COMMON)


def add(context, source, en, fr, es, de, it, comment=""):
    T.add(source, en, fr, es, de, it, context=context, comment=comment)


# Navigation column
add(MENU, "Bem vindo", "Welcome", "Bienvenue", "Bienvenido", "Willkommen", "Benvenuto")
add(MENU, "Conta doméstica", "Home Account", "Compte du ménage", "Cuenta doméstica", "Haushaltskonto", "Conto domestico")
add(MENU, "Idioma", "Language", "Langue", "Idioma", "Sprache", "Lingua")
add(MENU, "Ajuda", "Help", "Aide", "Ayuda", "Hilfe", "Aiuto")
add(MENU, "Fechar", "Close", "Fermer", "Cerrar", "Schließen", "Chiudi", "navigation group")
add(MENU, "Fechar", "Exit", "Quitter", "Salir", "Beenden", "Esci", "navigation item")
add(MENU, "O programa", "The program", "Le programme", "El programa", "Das Programm", "Il programma")
add(MENU, "Movimentos da conta", "Account movements", "Mouvements", "Movimientos", "Kontobuchungen", "Movimenti del conto")
add(MENU, "Estatística Geral", "General Statistics", "Statistique générale", "Estadística general", "Allgemeine Statistik", "Statistica generale")
add(MENU, "Estatística Detalhada", "Detailed Statistics", "Statistique détaillée", "Estadística detallada", "Detaillierte Statistik", "Statistica dettagliata")
add(MENU, "Gráficos", "Graphics", "Graphiques", "Gráficos", "Diagramme", "Grafici")
add(MENU, "Relatórios", "Reports", "Rapports", "Informes", "Berichte", "Rapporti")
add(MENU, "Acerca", "About", "À propos", "Acerca de", "Über", "Informazioni")
add(MENU, "Actualizações", "Updates", "Mises à jour", "Actualizaciones", "Aktualisierungen", "Aggiornamenti")

# Message list, entries 0 to 13
add(MENU, "Está disponível uma nova versão.", "A new version is available.", "Une nouvelle version est disponible.", "Hay una nueva versión disponible.", "Eine neue Version ist verfügbar.", "È disponibile una nuova versione.")
add(MENU, "Actualizar agora?", "Update now?", "Mettre à jour maintenant ?", "¿Actualizar ahora?", "Jetzt aktualisieren?", "Aggiornare ora?")
add(MENU, "Actualização do programa", "Program Update", "Mise à jour du programme", "Actualización del programa", "Programmaktualisierung", "Aggiornamento del programma")
add(MENU, "Não existe nova versão.", "There is no new version.", "Il n'y a pas de nouvelle version.", "No hay ninguna versión nueva.", "Es gibt keine neue Version.", "Nessuna nuova versione disponibile.")
add(MENU, "O programa está actualizado.", "The program is up to date.", "Le programme est à jour.", "El programa está actualizado.", "Das Programm ist auf dem neuesten Stand.", "Il programma è aggiornato.")
add(MENU, "Quer mesmo fechar o programa?", "Do you really want to close the program?", "Voulez-vous vraiment fermer le programme ?", "¿Realmente quiere cerrar el programa?", "Möchten Sie das Programm wirklich schließen?", "Chiudere davvero il programma?")
add(MENU, "Alteração de idioma", "Language change", "Changement de langue", "Cambio de idioma", "Sprachwechsel", "Cambio di lingua")
add(MENU, "Este processo é demorado, por favor aguarde...", "This process is time consuming, please wait ...", "Ce traitement prend du temps, veuillez patienter…", "Este proceso es lento, por favor, espere…", "Dieser Vorgang dauert etwas, bitte warten …", "Questa operazione richiede tempo, attendere prego…")

# Categories 1 to 13 (entries 14 to 26)
CATEGORIES = [
    ("Alimentação ", "Food", "Alimentation", "Alimentación", "Lebensmittel", "Alimentari"),
    ("Automóvel", "Car", "Automobile", "Automóvil", "Auto", "Automobile"),
    ("Cuidados pessoais", "Personal cares", "Soins personnels", "Cuidado personal", "Körperpflege", "Cura personale"),
    ("Despesas bancárias", "Bank expenses", "Frais bancaires", "Gastos bancarios", "Bankgebühren", "Spese bancarie"),
    ("Educação", "Education", "Éducation", "Educación", "Bildung", "Istruzione"),
    ("Habitação", "Housing", "Logement", "Vivienda", "Wohnen", "Casa"),
    ("Impostos", "Taxes", "Impôts", "Impuestos", "Steuern", "Imposte"),
    ("Juros", "Interest", "Intérêts", "Intereses", "Zinsen", "Interessi"),
    ("Lazer", "Leisure", "Loisirs", "Ocio", "Freizeit", "Tempo libero"),
    ("Rendimentos", "Income", "Revenus", "Ingresos", "Einkommen", "Entrate"),
    ("Saúde", "Health", "Santé", "Salud", "Gesundheit", "Salute"),
    ("Telemóvel", "Mobile phone", "Téléphone portable", "Teléfono móvil", "Handy", "Cellulare"),
    ("Transportes", "Transports", "Transports", "Transporte", "Verkehrsmittel", "Trasporti"),
]

# Rubrics 1 to 57 (entries 27 to 83). Every name but the Portuguese and English ones fits the 20
# characters of a movement's rubric column whole. Prefix pairs among rubrics are limited to these,
# kept from the first catalogue: es Escuela/Escuela infantil, de Gas/Gastronomie, it Scuola/Scuola
# materna, Pensione/Pensione vedovile, Riparazione/Riparazione auto. The taxes are named by the
# local equivalent: income tax for "IRS", the yearly vehicle tax for "IUC".
RUBRICS = [
    ("Cafetaria", "Cafeteria", "Cafétéria", "Cafetería", "Café", "Caffetteria"),
    ("Mantimentos", "Groceries", "Épicerie", "Comestibles", "Grundnahrungsmittel", "Generi alimentari"),
    ("Restauração", "Catering", "Restauration", "Restauración", "Gastronomie", "Ristorazione"),
    ("Takeaway", "Takeaway", "Plats à emporter", "Comida para llevar", "Essen zum Mitnehmen", "Cibo da asporto"),
    ("Talho", "Butcher", "Boucherie", "Carnicería", "Metzgerei", "Macelleria"),
    ("Peixaria", "Fishmonger", "Poissonnerie", "Pescadería", "Fischhändler", "Pescheria"),
    ("Combustível", "Fuel", "Carburant", "Combustible", "Kraftstoff", "Carburante"),
    ("Estacionamento", "Parking", "Stationnement", "Aparcamiento", "Parken", "Parcheggio"),
    ("Inspecção", "Inspection", "Contrôle technique", "Inspección técnica", "Hauptuntersuchung", "Revisione"),
    ("Oficina", "Auto repair", "Garage", "Taller", "Autowerkstatt", "Riparazione auto"),
    ("Portagens", "Freeway tolls", "Péages", "Peajes", "Mautgebühren", "Pedaggi"),
    ("Seguro automóvel", "Auto insurance", "Assurance auto", "Seguro del coche", "Kfz-Versicherung", "Polizza auto"),
    ("Calçado", "Shoe", "Chaussures", "Calzado", "Schuhe", "Calzature"),
    ("Roupa", "Clothing", "Vêtements", "Ropa", "Kleidung", "Abbigliamento"),
    ("Outros cuidados", "Other care", "Autres soins", "Otros cuidados", "Sonstige Pflege", "Altre cure"),
    ("Cheques", "Bank checks", "Chèques", "Cheques", "Schecks", "Assegni"),
    ("Comissão de crédito", "Credit commission", "Commission de crédit", "Comisión de crédito", "Kreditprovision", "Commissioni sul fido"),
    ("Manutenção da conta", "Account Maintenance", "Tenue de compte", "Mantenimiento", "Kontoführung", "Tenuta del conto"),
    ("Escola", "School", "École", "Escuela", "Schule", "Scuola"),
    ("Infantário", "Nursery school", "Crèche", "Escuela infantil", "Kindergarten", "Scuola materna"),
    ("Universidade", "University", "Université", "Universidad", "Universität", "Università"),
    ("Água", "Water", "Eau", "Agua", "Wasser", "Acqua"),
    ("Condomínio", "Condominium", "Copropriété", "Comunidad de vecinos", "Hausgeld", "Condominio"),
    ("Decoração", "Decoration", "Décoration", "Decoración", "Dekoration", "Decorazione"),
    ("Electricidade", "Electricity", "Électricité", "Electricidad", "Strom", "Elettricità"),
    ("Electrodomésticos", "Household appliances", "Électroménager", "Electrodomésticos", "Haushaltsgeräte", "Elettrodomestici"),
    ("Gás", "Gas", "Gaz", "Gas", "Gas", "Gas"),
    ("Mobília", "Furniture", "Meubles", "Muebles", "Möbel", "Mobili"),
    ("Reparações", "Repairs", "Réparations", "Reparaciones", "Reparaturen", "Riparazione"),
    ("Seguro da habitação", "Housing insurance", "Assurance habitation", "Seguro del hogar", "Hausratversicherung", "Polizza casa"),
    ("TV & Internet", "TV & Internet", "TV & Internet", "TV e Internet", "TV & Internet", "TV e Internet"),
    ("Imposto de selo", "Stamp tax", "Droit de timbre", "Impuesto de timbre", "Stempelsteuer", "Imposta di bollo"),
    ("IRS", "IRS", "Impôt sur le revenu", "IRPF", "Einkommensteuer", "IRPEF"),
    ("IUC", "IUC", "Taxe automobile", "Imp. de circulación", "Kfz-Steuer", "Bollo auto"),
    ("Crédito Automóvel", "Auto Credit", "Crédit auto", "Préstamo de coche", "Autokredit", "Finanziamento auto"),
    ("Crédito Habitação", "Mortgage Loan", "Crédit immobilier", "Hipoteca", "Immobilienkredit", "Mutuo casa"),
    ("Cinema", "Cinema", "Cinéma", "Cine", "Kino", "Cinema"),
    ("Desporto", "Sport", "Sport", "Deporte", "Sport", "Sport"),
    ("Discoteca", "Discotheque", "Discothèque", "Discoteca", "Diskothek", "Discoteca"),
    ("Museus", "Museums", "Musées", "Museos", "Museen", "Musei"),
    ("Aposentação", "Retirement", "Retraite", "Jubilación", "Rente", "Pensione"),
    ("Juros de aplicações", "Application Interest", "Intérêts d'épargne", "Intereses de ahorro", "Kapitalerträge", "Interessi attivi"),
    ("Pensão de alimentos", "Alimony", "Pension alimentaire", "Pensión alimenticia", "Unterhalt", "Assegno alimentare"),
    ("Pensão de viuvez", "Widow's Pension", "Pension de réversion", "Pensión de viudedad", "Witwenrente", "Pensione vedovile"),
    ("Vencimento", "Salaries", "Salaire", "Salario", "Gehalt", "Stipendio"),
    ("Outros rendimentos", "Other income", "Autres revenus", "Otros ingresos", "Sonstige Einkünfte", "Altre entrate"),
    ("Consultas", "Doctor's appointments", "Consultations", "Consultas médicas", "Arztbesuche", "Visite mediche"),
    ("Fisioterapia", "Physiotherapy", "Kinésithérapie", "Fisioterapia", "Physiotherapie", "Fisioterapia"),
    ("Medicamentos", "Medicines", "Médicaments", "Medicamentos", "Medikamente", "Farmaci"),
    ("Seguro de saúde", "Health insurance", "Assurance santé", "Seguro médico", "Krankenversicherung", "Polizza sanitaria"),
    ("Urgências", "Hospital emergencies", "Urgences", "Urgencias", "Notaufnahme", "Pronto soccorso"),
    ("Carregamento", "Loading", "Recharge", "Recarga", "Guthaben aufladen", "Ricarica"),
    ("Prestação", "Service provision", "Forfait", "Cuota", "Mobilfunkvertrag", "Abbonamento"),
    ("Seguro do telemóvel", "Cellphone insurance", "Assurance mobile", "Seguro del móvil", "Handyversicherung", "Polizza cellulare"),
    ("Avião", "Airplane", "Avion", "Avión", "Flugzeug", "Aereo"),
    ("Comboio", "Train", "Train", "Tren", "Zug", "Treno"),
    ("Metro", "Metro", "Métro", "Metro", "U-Bahn", "Metropolitana"),
]
for row in CATEGORIES + RUBRICS:
    add(MENU, *row)

# Slide-up notice
add(MSN, "A visualização pode ser demorada.", "Viewing can be time consuming.", "L'affichage peut prendre du temps.", "La visualización puede tardar.", "Die Anzeige kann etwas dauern.", "La visualizzazione può richiedere tempo.")
add(MSN, "Por favor, aguarde ...", "Please wait ...", "Veuillez patienter…", "Por favor, espere…", "Bitte warten …", "Attendere prego…")
add(MSN, "Se necessário, clique no botão \"Ver todos\"", "If necessary, click the \"See all\" button", "Si nécessaire, cliquez sur le bouton « Voir tout »", "Si es necesario, haga clic en el botón «Ver todos»", "Klicken Sie bei Bedarf auf „Alle anzeigen“,", "Se necessario, fare clic sul pulsante «Vedi tutti»")
add(MSN, "para ver todos os movimentos registados. ", "to see all recorded movements.", "pour voir tous les mouvements enregistrés.", "para ver todos los movimientos registrados.", "um alle erfassten Buchungen zu sehen.", "per vedere tutti i movimenti registrati.")


def main():
    regenerate("ui", T)


if __name__ == "__main__":
    main()
