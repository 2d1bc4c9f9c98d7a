#!/usr/bin/env python3
"""The include check itself, on small trees written here: each fault it must find,
and a tree in order it must pass.

    test_zaleznosci.py QT_WIDGETS_INCLUDE_DIR
"""

import os
import subprocess
import sys
import tempfile

SKRYPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "zaleznosci.py")

# A tree in order: ui above storage and model, storage on Qt Core.
W_PORZADKU = {
    "model/Gra.h": "#include <vector>\n",
    "storage/Plik.h": '#include "rdzen/Blad.h"\n#include <QString>\n',
    "rdzen/Blad.h": "#include <QString>\n",
    "ui/Okno.cpp": '#include "model/Gra.h"\n#include "storage/Plik.h"\n#include <QWidget>\n',
}

# name, files changed or added, a piece of the message the check must give
PRZYPADKI = [
    ("w porządku", {}, None),
    ("włączenie wstecz", {"model/Gra.cpp": '#include "ui/Okno.h"\n', "ui/Okno.h": ""},
     "folders include each other in a circle: model -> ui -> model"),
    ("Qt w modelu", {"model/Gra.h": "#include <QtGlobal>\n"}, "model/ reaches Qt: model/Gra.h -> <QtGlobal>"),
    ("Qt w modelu przez nagłówek", {"model/Gra.h": '#include "rdzen/Blad.h"\n'},
     "model/ reaches Qt: model/Gra.h -> rdzen/Blad.h -> <QString>"),
    ("widżet w zapisie przez nagłówek",
     {"rdzen/Blad.h": '#include "platform/Okienko.h"\n', "platform/Okienko.h": "#include <QMessageBox>\n"},
     "storage/ reaches a widget header: storage/Plik.h -> rdzen/Blad.h -> platform/Okienko.h -> <QMessageBox>"),
    ("widżet w zapisie wprost", {"storage/Plik.cpp": "#include <QtWidgets/QWidget>\n"},
     "storage/ reaches a widget header: storage/Plik.cpp -> <QtWidgets/QWidget>"),
]


def main():
    widzety = sys.argv[1]
    bledy = 0
    for nazwa, zmiany, oczekiwany in PRZYPADKI:
        with tempfile.TemporaryDirectory() as src:
            for plik, tresc in {**W_PORZADKU, **zmiany}.items():
                os.makedirs(os.path.join(src, os.path.dirname(plik)), exist_ok=True)
                with open(os.path.join(src, plik), "w", encoding="utf-8") as f:
                    f.write(tresc)
            wynik = subprocess.run([sys.executable, SKRYPT, src, widzety], capture_output=True, text=True)
        dobrze = wynik.returncode == 0 if oczekiwany is None else (
            wynik.returncode == 1 and oczekiwany in wynik.stdout)
        print(("ok   " if dobrze else "FAIL ") + nazwa)
        if not dobrze:
            bledy += 1
            print(f"     exit {wynik.returncode}, expected {oczekiwany!r}\n     {wynik.stdout}{wynik.stderr}")
    return 1 if bledy else 0


if __name__ == "__main__":
    sys.exit(main())
