"""What the scripts that regenerate resources/translations/<layer>_<lang>.ts share: the languages,
the texts several layers show (one translation for all of them), the French spacing rule, and
the regeneration itself (lupdate from the layer's sources, then every entry filled from a table).
"""
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LUPDATE = "/usr/lib/qt6/bin/lupdate"
LANGS = ["en", "fr", "es", "de", "it"]

NBSP = "\u00a0"


class Table:
    """Translations keyed by (context, Portuguese source, disambiguation); a row added without a
    context serves every context of the layer that has no row of its own."""

    def __init__(self, fallback=None):
        self.rows = {}
        self.fallback = fallback

    def add(self, source, en, fr, es, de, it, context=None, comment=""):
        key = (context, source, comment)
        if key in self.rows:
            sys.exit(f"twice in the table: {key!r}")
        self.rows[key] = [en, fr, es, de, it]

    def lookup(self, context, source, comment):
        row = self.rows.get((context, source, comment)) or self.rows.get((None, source, comment))
        if row is None and self.fallback is not None:
            return self.fallback.lookup(context, source, comment)
        return row


# Texts that more than one layer shows: a message reads the same in every window.
COMMON = Table()
COMMON.add("Atenção", "Attention", "Attention", "Atención", "Achtung", "Attenzione")
COMMON.add("Informação", "Information", "Information", "Información", "Information", "Informazione")
COMMON.add("Confirmação", "Confirmation", "Confirmation", "Confirmación", "Bestätigung", "Conferma")
COMMON.add("Há alterações que não foram guardadas.", "There are changes that have not been saved.",
           "Certaines modifications n'ont pas été enregistrées.", "Hay cambios que no se han guardado.",
           "Es gibt Änderungen, die nicht gespeichert wurden.", "Ci sono modifiche che non sono state salvate.")
COMMON.add("Este é o registo de início da conta.", "This is the account start record.",
           "Ceci est le mouvement d'ouverture du compte.", "Este es el movimiento de apertura de la cuenta.",
           "Dies ist die Eröffnungsbuchung des Kontos.", "Questo è il movimento di apertura del conto.")
COMMON.add("Não pode ser eliminado nem alterado!", "It cannot be deleted or changed!",
           "Il ne peut être ni supprimé ni modifié !", "¡No se puede eliminar ni modificar!",
           "Sie kann weder gelöscht noch geändert werden!", "Non può essere eliminato né modificato!")
COMMON.add("Rubrica", "Item", "Rubrique", "Partida", "Posten", "Voce")
COMMON.add("Categorias", "Categories", "Catégories", "Categorías", "Kategorien", "Categorie")


def french_spacing(text):
    """French puts a non-breaking space before : ; ? ! and inside « »; the table writes an
    ordinary blank there for legibility, and this makes it non-breaking so that a line never
    starts with the sign."""
    text = re.sub(r" ([:;?!»])", NBSP + r"\1", text)
    return text.replace("« ", "«" + NBSP)


def fill(path, lang_index, table):
    tree = ET.parse(path)
    missing = []
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            row = table.lookup(*key)
            if row is None:
                missing.append(key)
                continue
            text = row[lang_index]
            if LANGS[lang_index] == "fr":
                text = french_spacing(text)
            translation = message.find("translation")
            translation.text = text
            translation.attrib.pop("type", None)
    if missing:
        sys.exit(f"{os.path.basename(path)}: no translation for: " + "; ".join(map(repr, missing)))
    ET.indent(tree, "    ")
    with open(path, "wb") as out:
        out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding="utf-8", xml_declaration=False)
        out.write(b"\n")


def regenerate(layer, table):
    """Rebuilds <layer>_<lang>.ts for every language from src/<layer> and the table (never
    merged, so a text gone from the sources leaves no obsolete entry behind)."""
    out_dir = os.path.join(ROOT, "resources", "translations")
    for index, lang in enumerate(LANGS):
        path = os.path.join(out_dir, f"{layer}_{lang}.ts")
        if os.path.exists(path):
            os.remove(path)
        subprocess.run([LUPDATE, "-silent", "-locations", "none", "-no-obsolete", "-I", os.path.join(ROOT, "src"),
                        "-source-language", "pt", "-target-language", lang,
                        os.path.join(ROOT, "src", layer), "-ts", path], check=True)
        fill(path, index, table)
