#!/usr/bin/env python3
"""The include graph of src/: the folders must keep their one-way order.

    zaleznosci.py SRC_DIR QT_WIDGETS_INCLUDE_DIR

Fails (exit 1, one line per fault) when the folders include each other in a
circle, when anything model/ includes reaches a Qt header, or when anything
storage/ or model/ includes reaches a header of Qt Widgets. What a file reaches
counts through every project header on the way, so a widget header two steps
off is caught as surely as one included directly.
"""

import os
import re
import sys

WLACZENIE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)

# model/ is plain C++; storage/ may use Qt Core, never a widget.
BEZ_QT = {"model"}
BEZ_WIDZETOW = {"model", "storage"}


def pliki(src):
    for folder in sorted(os.listdir(src)):
        sciezka = os.path.join(src, folder)
        if not os.path.isdir(sciezka):
            continue
        for nazwa in sorted(os.listdir(sciezka)):
            if nazwa.endswith((".h", ".cpp")):
                yield f"{folder}/{nazwa}"


def wlaczenia(src, plik):
    with open(os.path.join(src, plik), encoding="utf-8") as f:
        tekst = f.read()
    projektu, systemowe = [], []
    for rodzaj, nazwa in WLACZENIE.findall(tekst):
        if rodzaj == '"' and os.path.isfile(os.path.join(src, nazwa)):
            projektu.append(nazwa)
        else:
            systemowe.append(nazwa)
    return projektu, systemowe


def cykl(krawedzie):
    """One circle of folders as a list, or None."""
    stan = {}

    def odwiedz(w, droga):
        stan[w] = 1
        for n in sorted(krawedzie.get(w, ())):
            if stan.get(n) == 1:
                return droga[droga.index(n):] + [n]
            if n not in stan:
                znaleziony = odwiedz(n, droga + [n])
                if znaleziony:
                    return znaleziony
        stan[w] = 2
        return None

    for w in sorted(krawedzie):
        if w not in stan:
            znaleziony = odwiedz(w, [w])
            if znaleziony:
                return znaleziony
    return None


def sprawdz(src, widzety):
    wszystkie = list(pliki(src))
    graf = {p: wlaczenia(src, p) for p in wszystkie}
    bledy = []

    foldery = {}
    for plik, (projektu, _) in graf.items():
        for cel in projektu:
            od, do = plik.split("/")[0], cel.split("/")[0]
            if od != do:
                foldery.setdefault(od, set()).add(do)
    krag = cykl(foldery)
    if krag:
        bledy.append("folders include each other in a circle: " + " -> ".join(krag))

    def zasieg(plik):
        """Every project header plik reaches, with the path to it."""
        droga = {plik: [plik]}
        kolejka = [plik]
        while kolejka:
            p = kolejka.pop(0)
            for cel in graf.get(p, ([], []))[0]:
                if cel not in droga:
                    droga[cel] = droga[p] + [cel]
                    kolejka.append(cel)
        return droga

    for plik in wszystkie:
        folder = plik.split("/")[0]
        if folder not in BEZ_WIDZETOW:
            continue
        for doszedl, droga in zasieg(plik).items():
            for naglowek in graf[doszedl][1]:
                nazwa = naglowek.split("/")[-1]
                kto = " -> ".join(droga + [f"<{naglowek}>"])
                if folder in BEZ_QT and re.match(r"Q", nazwa):
                    bledy.append(f"{folder}/ reaches Qt: {kto}")
                elif nazwa in widzety or naglowek.startswith("QtWidgets"):
                    bledy.append(f"{folder}/ reaches a widget header: {kto}")
    return bledy


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    src, katalog_widzetow = sys.argv[1], sys.argv[2]
    widzety = set(os.listdir(katalog_widzetow))
    if not widzety:
        print(f"no Qt Widgets headers in {katalog_widzetow}", file=sys.stderr)
        return 2
    bledy = sprawdz(src, widzety)
    for b in bledy:
        print(b)
    if not bledy:
        print(f"include graph of {src}: folders in one-way order, model/ without Qt, "
              "storage/ and model/ without widgets")
    return 1 if bledy else 0


if __name__ == "__main__":
    sys.exit(main())
