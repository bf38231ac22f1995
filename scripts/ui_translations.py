#!/usr/bin/env python3
"""Regenerates resources/translations/ui_<lang>.ts from the sources and fills every entry
from the table below. Fails when a text of the sources has no translation here, so that no
entry is ever left unfinished.

Usage: scripts/ui_translations.py   (run from anywhere; needs lupdate from qt6-l10n-tools)
"""
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LUPDATE = "/usr/lib/qt6/bin/lupdate"
LANGS = ["en", "fr", "es", "de", "it"]

MENU = "ui::TfMainMenu"
MSN = "ui::TfMSN"

# (context, Portuguese source, disambiguation) -> English, French, Spanish, German, Italian
T = {}


def add(context, source, en, fr, es, de, it, comment=""):
    T[(context, source, comment)] = [en, fr, es, de, it]


# Navigation column
add(MENU, "Bem vindo", "Welcome", "Bienvenue", "Bienvenido", "Willkommen", "Benvenuto")
add(MENU, "Conta doméstica", "Home Account", "Compte du ménage", "Cuenta doméstica", "Haushaltskonto", "Conto domestico")
add(MENU, "Idioma", "Language", "Langue", "Idioma", "Sprache", "Lingua")
add(MENU, "Ajuda", "Help", "Aide", "Ayuda", "Hilfe", "Aiuto")
add(MENU, "Fechar", "Close", "Fermer", "Cerrar", "Schließen", "Chiudi", "navigation group")
add(MENU, "Fechar", "Exit", "Quitter", "Salir", "Beenden", "Esci", "navigation item")
add(MENU, "O programa", "The program", "Le programme", "El programa", "Das Programm", "Il programma")
add(MENU, "Movimentos da conta", "Account movements", "Mouvements du compte", "Movimientos de la cuenta", "Kontobewegungen", "Movimenti del conto")
add(MENU, "Estatística Geral", "General Statistics", "Statistiques générales", "Estadística general", "Allgemeine Statistik", "Statistica generale")
add(MENU, "Estatística Detalhada", "Detailed Statistics", "Statistiques détaillées", "Estadística detallada", "Detaillierte Statistik", "Statistica dettagliata")
add(MENU, "Gráficos", "Graphics", "Graphiques", "Gráficos", "Diagramme", "Grafici")
add(MENU, "Relatórios", "Reports", "Rapports", "Informes", "Berichte", "Rapporti")
add(MENU, "Acerca", "About", "À propos", "Acerca de", "Über", "Informazioni")
add(MENU, "Actualizações", "Updates", "Mises à jour", "Actualizaciones", "Aktualisierungen", "Aggiornamenti")

# Message list, entries 0 to 13
add(MENU, "Informação", "Information", "Information", "Información", "Information", "Informazione")
add(MENU, "Confirmação", "Confirmation", "Confirmation", "Confirmación", "Bestätigung", "Conferma")
add(MENU, "Atenção", "Attention", "Attention", "Atención", "Achtung", "Attenzione")
add(MENU, "Está disponível uma nova versão.", "A new version is available.", "Une nouvelle version est disponible.", "Hay una nueva versión disponible.", "Eine neue Version ist verfügbar.", "È disponibile una nuova versione.")
add(MENU, "Actualizar agora?", "Update now?", "Mettre à jour maintenant ?", "¿Actualizar ahora?", "Jetzt aktualisieren?", "Aggiornare ora?")
add(MENU, "Actualização do programa", "Program Update", "Mise à jour du programme", "Actualización del programa", "Programmaktualisierung", "Aggiornamento del programma")
add(MENU, "Não existe nova versão.", "There is no new version.", "Il n'y a pas de nouvelle version.", "No hay ninguna versión nueva.", "Es gibt keine neue Version.", "Non esiste una nuova versione.")
add(MENU, "O programa está actualizado.", "The program is up to date.", "Le programme est à jour.", "El programa está actualizado.", "Das Programm ist auf dem neuesten Stand.", "Il programma è aggiornato.")
add(MENU, "Há alterações que não foram guardadas.", "There are changes that have not been saved.", "Certaines modifications n'ont pas été enregistrées.", "Hay cambios que no se han guardado.", "Es gibt Änderungen, die nicht gespeichert wurden.", "Ci sono modifiche che non sono state salvate.")
add(MENU, "Quer mesmo fechar o programa?", "Do you really want to close the program?", "Voulez-vous vraiment fermer le programme ?", "¿Realmente quiere cerrar el programa?", "Möchten Sie das Programm wirklich schließen?", "Vuole davvero chiudere il programma?")
add(MENU, "Alteração de idioma", "Language change", "Changement de langue", "Cambio de idioma", "Sprachwechsel", "Cambio di lingua")
add(MENU, "Este processo é demorado, por favor aguarde...", "This process is time consuming, please wait ...", "Ce traitement prend du temps, veuillez patienter...", "Este proceso es lento, por favor espere...", "Dieser Vorgang dauert etwas, bitte warten ...", "Questa operazione richiede tempo, attendere prego...")
add(MENU, "Categorias", "Categories", "Catégories", "Categorías", "Kategorien", "Categorie")
add(MENU, "Rubrica", "Item", "Rubrique", "Partida", "Posten", "Voce")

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

# Rubrics 1 to 57 (entries 27 to 83). Prefix pairs among rubrics are deliberate and limited
# to: fr Pension/Pension de veuve, es Escuela/Escuela infantil, de Gas/Gastronomie,
# it Scuola/Scuola materna, Pensione/Pensione di vedova, Riparazione/Riparazione auto.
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
    ("Seguro automóvel", "Auto insurance", "Assurance auto", "Seguro del coche", "Kfz-Versicherung", "Assicurazione auto"),
    ("Calçado", "Shoe", "Chaussures", "Calzado", "Schuhe", "Calzature"),
    ("Roupa", "Clothing", "Vêtements", "Ropa", "Kleidung", "Abbigliamento"),
    ("Outros cuidados", "Other care", "Autres soins", "Otros cuidados", "Sonstige Pflege", "Altre cure"),
    ("Cheques", "Bank checks", "Chèques", "Cheques", "Schecks", "Assegni"),
    ("Comissão de crédito", "Credit commission", "Commission de crédit", "Comisión de crédito", "Kreditprovision", "Commissione sul credito"),
    ("Manutenção da conta", "Account Maintenance", "Frais de tenue de compte", "Mantenimiento de cuenta", "Kontoführung", "Tenuta del conto"),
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
    ("Seguro da habitação", "Housing insurance", "Assurance habitation", "Seguro del hogar", "Hausratversicherung", "Assicurazione casa"),
    ("TV & Internet", "TV & Internet", "TV & Internet", "TV e Internet", "TV & Internet", "TV e Internet"),
    ("Imposto de selo", "Stamp tax", "Droit de timbre", "Impuesto de timbre", "Stempelsteuer", "Imposta di bollo"),
    ("IRS", "IRS", "IRS", "IRS", "IRS", "IRS"),
    ("IUC", "IUC", "IUC", "IUC", "IUC", "IUC"),
    ("Crédito Automóvel", "Auto Credit", "Crédit auto", "Préstamo de coche", "Autokredit", "Finanziamento auto"),
    ("Crédito Habitação", "Mortgage Loan", "Crédit immobilier", "Hipoteca", "Immobilienkredit", "Mutuo casa"),
    ("Cinema", "Cinema", "Cinéma", "Cine", "Kino", "Cinema"),
    ("Desporto", "Sport", "Sport", "Deporte", "Sport", "Sport"),
    ("Discoteca", "Discotheque", "Discothèque", "Discoteca", "Diskothek", "Discoteca"),
    ("Museus", "Museums", "Musées", "Museos", "Museen", "Musei"),
    ("Aposentação", "Retirement", "Pension", "Jubilación", "Rente", "Pensione"),
    ("Juros de aplicações", "Application Interest", "Intérêts de placements", "Intereses de inversiones", "Kapitalerträge", "Interessi su investimenti"),
    ("Pensão de alimentos", "Alimony", "Prestation compensatoire", "Pensión alimenticia", "Unterhalt", "Assegno di mantenimento"),
    ("Pensão de viuvez", "Widow's Pension", "Pension de veuve", "Pensión de viudedad", "Witwenrente", "Pensione di vedova"),
    ("Vencimento", "Salaries", "Salaire", "Salario", "Gehalt", "Stipendio"),
    ("Outros rendimentos", "Other income", "Autres revenus", "Otros ingresos", "Sonstige Einkünfte", "Altre entrate"),
    ("Consultas", "Doctor's appointments", "Consultations", "Consultas médicas", "Arztbesuche", "Visite mediche"),
    ("Fisioterapia", "Physiotherapy", "Kinésithérapie", "Fisioterapia", "Physiotherapie", "Fisioterapia"),
    ("Medicamentos", "Medicines", "Médicaments", "Medicamentos", "Medikamente", "Farmaci"),
    ("Seguro de saúde", "Health insurance", "Assurance santé", "Seguro médico", "Krankenversicherung", "Assicurazione sanitaria"),
    ("Urgências", "Hospital emergencies", "Urgences", "Urgencias", "Notaufnahme", "Pronto soccorso"),
    ("Carregamento", "Loading", "Recharge", "Recarga", "Guthaben aufladen", "Ricarica"),
    ("Prestação", "Service provision", "Forfait", "Cuota", "Mobilfunkvertrag", "Abbonamento"),
    ("Seguro do telemóvel", "Cellphone insurance", "Assurance mobile", "Seguro del móvil", "Handyversicherung", "Assicurazione cellulare"),
    ("Avião", "Airplane", "Avion", "Avión", "Flugzeug", "Aereo"),
    ("Comboio", "Train", "Train", "Tren", "Zug", "Treno"),
    ("Metro", "Metro", "Métro", "Metro", "U-Bahn", "Metropolitana"),
]
for row in CATEGORIES + RUBRICS:
    add(MENU, *row)

# Slide-up notice
add(MSN, "Informação", "Information", "Information", "Información", "Information", "Informazione")
add(MSN, "A visualização pode ser demorada.", "Viewing can be time consuming.", "L'affichage peut prendre du temps.", "La visualización puede tardar.", "Die Anzeige kann etwas dauern.", "La visualizzazione può richiedere tempo.")
add(MSN, "Por favor, aguarde ...", "Please wait ...", "Veuillez patienter ...", "Por favor, espere ...", "Bitte warten ...", "Attendere prego ...")
add(MSN, "Se necessário, clique no botão \"Ver todos\"", "If necessary, click the \"See all\" button", "Si nécessaire, cliquez sur le bouton \"Tout voir\"", "Si es necesario, pulse el botón \"Ver todos\"", "Klicken Sie bei Bedarf auf \"Alle anzeigen\",", "Se necessario, fare clic sul pulsante \"Vedi tutti\"")
add(MSN, "para ver todos os movimentos registados. ", "to see all recorded movements.", "pour voir tous les mouvements enregistrés.", "para ver todos los movimientos registrados.", "um alle erfassten Bewegungen zu sehen.", "per vedere tutti i movimenti registrati.")


def fill(path, lang_index):
    tree = ET.parse(path)
    missing = []
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            translation = message.find("translation")
            if key not in T:
                missing.append(key)
                continue
            translation.text = T[key][lang_index]
            translation.attrib.pop("type", None)
    if missing:
        sys.exit("no translation for: " + "; ".join(map(repr, missing)))
    ET.indent(tree, "    ")
    with open(path, "wb") as out:
        out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding="utf-8", xml_declaration=False)
        out.write(b"\n")


def main():
    out_dir = os.path.join(ROOT, "resources", "translations")
    for index, lang in enumerate(LANGS):
        path = os.path.join(out_dir, f"ui_{lang}.ts")
        if os.path.exists(path):
            os.remove(path)  # rebuilt from the sources and the table, never merged
        subprocess.run([LUPDATE, "-silent", "-locations", "none", "-no-obsolete", "-I", os.path.join(ROOT, "src"),
                        "-source-language", "pt", "-target-language", lang,
                        os.path.join(ROOT, "src", "ui"), "-ts", path], check=True)
        fill(path, index)


if __name__ == "__main__":
    main()
