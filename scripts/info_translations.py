#!/usr/bin/env python3
"""Regenerates resources/translations/info_<lang>.ts (the introduction and About pages) from the
sources and fills every entry from the table below and the texts the layers share. Fails when a
text of the sources has no translation, so that no entry is ever left unfinished.

The pages' documents (resources/documents/INFO_* and WARN_*) are written in each language of
their own and are not part of these tables. A rubric is "item", "rubrique", "partida", "Posten",
"voce", as the other windows name it.

Usage: scripts/info_translations.py   (run from anywhere; needs lupdate from qt6-l10n-tools)
"""
from ts_table import COMMON, Table, regenerate

# Portuguese source -> English, French, Spanish, German, Italian
T = Table(fallback=COMMON)
add = T.add

# The introduction page
add("Categorias disponíveis:", "Available Categories:", "Catégories disponibles :", "Categorías disponibles:",
    "Verfügbare Kategorien:", "Categorie disponibili:")
add("Rubricas associadas:", "Associated headings:", "Rubriques associées :", "Partidas asociadas:",
    "Zugehörige Posten:", "Voci associate:")

# The About page
add("Versão", "Version", "Version", "Versión", "Ausführung", "Versione")
add("© Os autores do Corvanta. Todos os direitos reservados.", "© The Corvanta authors. All rights reserved.",
    "© Les auteurs de Corvanta. Tous droits réservés.", "© Los autores de Corvanta. Todos los derechos reservados.",
    "© Die Autoren von Corvanta. Alle Rechte vorbehalten.", "© Gli autori di Corvanta. Tutti i diritti riservati.")
add("E-Mail:", "E-Mail:", "E-mail :", "Correo electrónico:", "E-Mail:", "E-mail:")
add("WebSite:", "WebSite:", "Site web :", "Sitio web:", "Website:", "Sito web:")

if __name__ == "__main__":
    regenerate("info", T)
