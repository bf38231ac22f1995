#!/usr/bin/env python3
"""Regenerates resources/translations/store_<lang>.ts (the data module's messages) from the
sources and fills every entry from the table below and the texts the layers share. Fails when a
text of the sources has no translation, so that no entry is ever left unfinished.

Usage: scripts/store_translations.py   (run from anywhere; needs lupdate from qt6-l10n-tools)
"""
from ts_table import COMMON, Table, regenerate

# Portuguese source -> English, French, Spanish, German, Italian
T = Table(fallback=COMMON)
T.add("Ocorreu um erro na ligação à base de dados.", "There was an error connecting to the database.",
      "Une erreur s'est produite lors de la connexion à la base de données.",
      "Se produjo un error en la conexión a la base de datos.",
      "Beim Verbinden mit der Datenbank ist ein Fehler aufgetreten.",
      "Si è verificato un errore di connessione al database.")

if __name__ == "__main__":
    regenerate("store", T)
