#!/usr/bin/python3
"""Packs PNG pictures into one Windows icon file (PNG entries, as Windows Vista on
reads them): ikona-ico.py <out.ico> <png>..."""
import struct
import sys

obrazy = [open(p, "rb").read() for p in sys.argv[2:]]
naglowek = struct.pack("<HHH", 0, 1, len(obrazy))
wpisy = b""
przesuniecie = 6 + 16 * len(obrazy)
for dane in obrazy:
    szerokosc, wysokosc = struct.unpack(">II", dane[16:24])
    glebia, typ = dane[24], dane[25]
    bity = 8 if typ == 3 else glebia * {0: 1, 2: 3, 4: 2, 6: 4}[typ]
    kolory = (1 << glebia) if typ == 3 and glebia <= 8 else 0
    wpisy += struct.pack("<BBBBHHII", szerokosc % 256, wysokosc % 256, kolory % 256, 0, 1, bity,
                         len(dane), przesuniecie)
    przesuniecie += len(dane)
with open(sys.argv[1], "wb") as plik:
    plik.write(naglowek + wpisy + b"".join(obrazy))
