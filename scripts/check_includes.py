#!/usr/bin/env python3
"""Checks every #include "..." under src/ against the layering of the program.

A library may include its own headers and those of the libraries listed for it below; code
outside a widgets/ folder never includes a header from a widgets/ folder, so that logic stays
testable without windows. Prints each offending line and exits 1 when there is one.

Usage: scripts/check_includes.py   (run from anywhere)
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SRC = os.path.join(ROOT, "src")

KIT_BASE = {"kit_money", "kit_cipher", "kit_walk", "kit_language", "kit_app"}
KIT = KIT_BASE | {"kit_data", "kit_report", "kit_chart", "kit_update"}
PAGES = {"ledger", "stats", "reports"}

# What each library may include besides itself; the graph points down only:
# kit <- store <- ledger/stats/reports <- ui/info <- shell.
ALLOWED = {
    "kit_money": set(),
    "kit_cipher": set(),
    "kit_walk": set(),
    "kit_language": set(),
    "kit_app": {"kit_walk"},
    "kit_data": {"kit_money", "kit_app"},
    "kit_report": {"kit_data", "kit_money", "kit_app", "kit_walk"},
    "kit_chart": {"kit_data", "kit_money", "kit_app"},
    "kit_update": {"kit_app"},
    "store": KIT,
    "ledger": KIT | {"store"},
    "stats": KIT | {"store"},
    "reports": KIT | {"store"},
    "ui": KIT | {"store"} | PAGES,
    "info": KIT | {"store"} | PAGES,
    "shell": KIT | {"store", "ui", "info"} | PAGES,
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def library_of(parts):
    """(library, is_widgets) of a path given as parts relative to src/, or None."""
    if not parts:
        return None
    if parts[0] == "kit":
        if len(parts) < 3:
            return None
        return "kit_" + parts[1], "widgets" in parts[2:-1]
    # The shell's executables (app/, tools/) sit above every window.
    widgets = "widgets" in parts[1:-1] or (parts[0] == "shell" and parts[1] in ("app", "tools"))
    return parts[0], widgets


def check_file(path):
    relative = os.path.relpath(path, SRC).split(os.sep)
    owner = library_of(relative)
    if owner is None or owner[0] not in ALLOWED:
        return [f"{os.path.relpath(path, ROOT)}: not inside a known library"]
    library, widgets = owner
    problems = []
    with open(path, encoding="utf-8") as source:
        for number, line in enumerate(source, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = library_of(match.group(1).split("/"))
            if target is None or target[0] not in ALLOWED:
                continue  # a header of the same folder or a generated one
            where = f"{os.path.relpath(path, ROOT)}:{number}: {match.group(0).strip()}"
            if target[0] != library and target[0] not in ALLOWED[library]:
                problems.append(f"{where}  ({library} may not use {target[0]})")
            elif target[1] and not widgets:
                problems.append(f"{where}  (logic of {library} may not use a widgets header)")
    return problems


def main():
    problems = []
    for folder, _, files in os.walk(SRC):
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                problems += check_file(os.path.join(folder, name))
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) break the layering", file=sys.stderr)
        return 1
    print("includes follow the layering")
    return 0


if __name__ == "__main__":
    sys.exit(main())
