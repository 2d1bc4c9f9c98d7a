#!/usr/bin/python3
"""A game as a player meets it: the real zebrulka, run from a copy of the portable
folder, played with real X input (xdotool) and watched through the window's pixels.

It needs an X display of its own, as CTest gives it:

    tests/with-xvfb /usr/bin/python3 tests/e2e/rozgrywka.py <build>/Zebrulka

The stones are read from the screen: the test brings a stone set of its own whose
sixteen half pictures are plain, far-apart colours, so the centre pixel of each half
tells its number. The deal is random, so every move is chosen from what is read.
"""

import itertools
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import traceback

from Xlib import X, Xatom, display, error, protocol

KLUCZ_REKORDU = b"z3br4lk9q"
SZEROKOSC_OBSZARU = 335
WYSOKOSC_OBSZARU = 425  # board and status bar, below the menu bar
WYSOKOSC_PASKA = 19
# Ctrl+Plus twice: 100 % to 125 % and 150 % (200 % would not fit the 1024 x 768 display).
OBSZAR_150 = (int(1.5 * SZEROKOSC_OBSZARU + 0.5), int(1.5 * (WYSOKOSC_OBSZARU - WYSOKOSC_PASKA) + 0.5) + WYSOKOSC_PASKA)
PRZEBIEG_NAJWYZEJ = 150  # seconds for the whole run: the net under every other wait
CZEKANIE = 10.0  # seconds for one thing to show up on the screen
NAJWIECEJ_ROZDAN = 25

# Picture n of the top halves, then of the bottom halves; 7 is the stone's back.
# Every channel is 0, 128 or 255 and no two colours share all three, so a pixel
# is never closer than 128 in some channel to the wrong picture.
GORNE = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 0),
         (255, 0, 255), (0, 255, 255), (128, 0, 0), (0, 128, 0)]
DOLNE = [(0, 0, 128), (128, 128, 0), (128, 0, 128), (0, 128, 128),
         (255, 128, 0), (128, 255, 0), (0, 128, 255), (255, 0, 128)]
TOLERANCJA = 40

ODKRYTE_PO_ROZDANIU = {1, 22, 23, 24, 25, 26, 27, 28}
ZAKRYTY = "face down"
ODKRYTY = "face up"  # expected only: a stone just turned, whatever its numbers
ZDJETY = None


class Porazka(Exception):
    pass


def zakoduj(tekst, kodowanie="utf-8"):
    bajty = tekst.encode(kodowanie)
    return "".join("%02x" % (b ^ KLUCZ_REKORDU[i % len(KLUCZ_REKORDU)]) for i, b in enumerate(bajty))


def zapisz_bmp(sciezka, kolor, szerokosc=30, wysokosc=24):
    """A 24-bit Windows bitmap of one colour."""
    wiersz = bytes((kolor[2], kolor[1], kolor[0])) * szerokosc
    wiersz += b"\0" * (-len(wiersz) % 4)
    piksele = wiersz * wysokosc
    naglowek = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(piksele), 0, 0, 14 + 40)
    informacje = struct.pack("<IiiHHIIiiII", 40, szerokosc, wysokosc, 1, 24, 0, len(piksele), 2835, 2835, 0, 0)
    with open(sciezka, "wb") as plik:
        plik.write(naglowek + informacje + piksele)


# --- The pyramid -------------------------------------------------------------------

def rzad_i_miejsce(n):
    r = 1
    while r * (r + 1) // 2 < n:
        r += 1
    return r, n - r * (r - 1) // 2


def numer(r, p):
    return r * (r - 1) // 2 + p if 1 <= r <= 7 and 1 <= p <= r else None


def polozenie(n):
    """Top-left corner of stone n in the client area below the menu bar."""
    r, p = rzad_i_miejsce(n)
    return 152 - 24 * (r - 1) + 48 * (p - 1), 8 + 56 * (r - 1)


def srodek(n):
    x, y = polozenie(n)
    return x + 15, y + 24


def mozna_odwrocic(n, plansza):
    r, p = rzad_i_miejsce(n)
    gorne = [k for k in (numer(r - 1, p - 1), numer(r - 1, p)) if k]
    dolne = [k for k in (numer(r + 1, p), numer(r + 1, p + 1)) if k]
    return all(plansza[k] is ZDJETY for k in gorne) or all(plansza[k] is ZDJETY for k in dolne)


def przesun(plansza, n, klawisz):
    """Where the board's focus goes from stone n on an arrow key, as a player sees it:
    along the row, or to the nearest row that still has a stone, nearest in x (the
    left one on a tie)."""
    r, p = rzad_i_miejsce(n)
    if klawisz in ("Left", "Right"):
        miejsca = range(p - 1, 0, -1) if klawisz == "Left" else range(p + 1, r + 1)
        return next((numer(r, q) for q in miejsca if plansza[numer(r, q)] is not ZDJETY), n)
    for rzad in (range(r - 1, 0, -1) if klawisz == "Up" else range(r + 1, 8)):
        obecne = [numer(rzad, q) for q in range(1, rzad + 1) if plansza[numer(rzad, q)] is not ZDJETY]
        if obecne:
            return min(obecne, key=lambda m: (abs(polozenie(m)[0] - polozenie(n)[0]), m))
    return n


def klawisze_do(plansza, cel):
    """The keys that take the focus to stone cel: Home, then arrows."""
    fokus = next(n for n in range(1, 29) if plansza[n] is not ZDJETY)
    klawisze = ["Home"]
    while fokus != cel and len(klawisze) < 40:
        rzad, rzad_celu = rzad_i_miejsce(fokus)[0], rzad_i_miejsce(cel)[0]
        if rzad != rzad_celu:
            klawisz = "Up" if rzad_celu < rzad else "Down"
        else:
            klawisz = "Left" if cel < fokus else "Right"
        klawisze.append(klawisz)
        fokus = przesun(plansza, fokus, klawisz)
    return klawisze


def suma(kamien):
    return kamien[0] + kamien[1]


def odkryte(plansza):
    return [n for n in range(1, 29) if isinstance(plansza[n], tuple)]


def opis_planszy(plansza):
    def jeden(n):
        k = plansza[n]
        if isinstance(k, tuple):
            return "%d:%d|%d" % (n, k[0], k[1])
        return "%d:%s" % (n, "gone" if k is ZDJETY else k)
    return " ".join(jeden(n) for n in range(1, 29))


def jak_po_rozdaniu(plansza):
    """The board as a fresh deal shows it, or (None, what was seen instead)."""
    # A deal with no pair to make lays the no-moves notice over the middle rows at once:
    # its face-up stones are enough to deal again.
    if all(isinstance(plansza[n], tuple) for n in ODKRYTE_PO_ROZDANIU) and not any(
            suma(plansza[a]) + suma(plansza[b]) == 12 for a, b in itertools.combinations(ODKRYTE_PO_ROZDANIU, 2)):
        return plansza
    dobra = all(isinstance(plansza[n], tuple) if n in ODKRYTE_PO_ROZDANIU else plansza[n] == ZAKRYTY
                for n in range(1, 29))
    return plansza if dobra else (None, opis_planszy(plansza))


def zaplanuj(plansza):
    """One or two pairs that make 12 and, once removed, free a face-down stone to be
    turned. None when the face-up stones offer no such moves."""
    pary = [(a, b) for a, b in itertools.combinations(odkryte(plansza), 2)
            if suma(plansza[a]) + suma(plansza[b]) == 12]
    kandydaci = [[p] for p in pary]
    kandydaci += [[p, q] for p, q in itertools.combinations(pary, 2) if not set(p) & set(q)]
    for ruchy in kandydaci:
        po = dict(plansza)
        for a, b in ruchy:
            po[a] = po[b] = ZDJETY
        do_odwrocenia = [n for n in range(1, 29) if po[n] == ZAKRYTY and mozna_odwrocic(n, po)]
        if do_odwrocenia:
            return ruchy, do_odwrocenia[0]
    return None


# --- The display ----------------------------------------------------------------------

class Ekran:
    def __init__(self, gra):
        self.gra = gra
        self.d = display.Display()
        self.korzen = self.d.screen().root
        self.NET_WM_NAME = self.d.intern_atom("_NET_WM_NAME")
        self.UTF8_STRING = self.d.intern_atom("UTF8_STRING")
        self.WM_PROTOCOLS = self.d.intern_atom("WM_PROTOCOLS")
        self.WM_DELETE_WINDOW = self.d.intern_atom("WM_DELETE_WINDOW")
        self.glowne = None
        # The client area below the menu bar: the default until the window is resized.
        self.obszar = (SZEROKOSC_OBSZARU, WYSOKOSC_OBSZARU)

    # Windows

    def nazwa(self, okno):
        for atom, typ in ((self.NET_WM_NAME, self.UTF8_STRING), (Xatom.WM_NAME, X.AnyPropertyType)):
            wlasciwosc = okno.get_full_property(atom, typ)
            if wlasciwosc and wlasciwosc.value:
                wartosc = wlasciwosc.value
                return wartosc.decode("utf-8", "replace") if isinstance(wartosc, bytes) else str(wartosc)
        return ""

    def okna(self):
        """The top-level windows that are on the screen: (window, name, geometry, override-redirect)."""
        wynik = []
        for okno in self.korzen.query_tree().children:
            try:
                atrybuty = okno.get_attributes()
                if atrybuty.map_state != X.IsViewable:
                    continue
                wynik.append((okno, self.nazwa(okno), okno.get_geometry(), bool(atrybuty.override_redirect)))
            except error.XError:
                continue  # gone meanwhile
        return wynik

    def opis_okien(self):
        try:
            return "; ".join("%r %dx%d%s" % (n or "(no name)", g.width, g.height, " popup" if o else "")
                             for _, n, g, o in self.okna()) or "none"
        except error.XError as e:
            return "unknown (%s)" % e

    def widoczne(self, okno):
        try:
            return okno.get_attributes().map_state == X.IsViewable
        except error.XError:
            return False

    def poczatek(self, okno):
        """Where the window's (0, 0) is on the screen."""
        t = self.korzen.translate_coords(okno, 0, 0)
        return t.x, t.y

    def obraz(self, okno, szerokosc, wysokosc):
        dane = okno.get_image(0, 0, szerokosc, wysokosc, X.ZPixmap, 0xFFFFFFFF).data
        return Obraz(dane, szerokosc, wysokosc)

    # Waiting

    def sprawdz_gre(self):
        kod = self.gra.poll()
        if kod is not None:
            raise Porazka("zebrulka ended by itself (exit code %d)" % kod)

    def czekaj(self, warunek, opis, limit=CZEKANIE):
        """Polls warunek until it gives a result. It may return (None, what it saw)
        to say what is still wrong; X errors count as not yet."""
        koniec = time.monotonic() + limit
        widziane = ""
        while True:
            self.sprawdz_gre()
            try:
                wynik = warunek()
            except error.XError as e:
                wynik = (None, "X error: %s" % e)
            if isinstance(wynik, tuple) and len(wynik) == 2 and wynik[0] is None:
                widziane = wynik[1]
            elif wynik:
                return wynik
            if time.monotonic() > koniec:
                raise Porazka("waited %.0f s for %s, in vain.%s\n  windows on the display: %s"
                              % (limit, opis, "\n  last seen: " + widziane if widziane else "", self.opis_okien()))
            time.sleep(0.05)

    # The main window

    def znajdz_glowne(self, limit=CZEKANIE):
        def jest():
            zebrulki = [(o, g) for o, n, g, _ in self.okna() if n == "Zebrulka"]
            glowne = [(o, g) for o, g in zebrulki if g.width == self.obszar[0] and g.height > self.obszar[1]]
            if len(zebrulki) > 1:
                raise Porazka("a second window titled Zebrulka is on the screen (an error box?): "
                              + self.opis_okien())
            return glowne[0][0] if glowne else None
        self.glowne = self.czekaj(jest, "the main window titled Zebrulka, %d px wide" % self.obszar[0], limit)
        return self.glowne

    def pasek_menu(self):
        """The menu bar's height: whatever the window has above its client area."""
        wysokosc = self.glowne.get_geometry().height - self.obszar[1]
        if not 10 <= wysokosc <= 80:
            raise Porazka("the main window is %d px high: a menu bar of %d px is implausible"
                          % (self.glowne.get_geometry().height, wysokosc))
        return wysokosc

    def obraz_glownego(self):
        g = self.glowne.get_geometry()
        return self.obraz(self.glowne, g.width, g.height)

    def w_obszarze(self, x, y):
        """A point of the default board where the window shows it at its present size:
        enlarged as far as it fits above the status bar, and centred."""
        szerokosc, wysokosc = self.obszar[0], self.obszar[1] - WYSOKOSC_PASKA
        s = min(szerokosc / SZEROKOSC_OBSZARU, wysokosc / (WYSOKOSC_OBSZARU - WYSOKOSC_PASKA))
        piksele = lambda d: int(d * s + 0.5)
        return ((szerokosc - piksele(SZEROKOSC_OBSZARU)) // 2 + piksele(x),
                (wysokosc - piksele(WYSOKOSC_OBSZARU - WYSOKOSC_PASKA)) // 2 + piksele(y))

    def na_ekranie(self, x, y):
        """A point of the default board, in screen coordinates."""
        ox, oy = self.poczatek(self.glowne)
        x, y = self.w_obszarze(x, y)
        return ox + x, oy + self.pasek_menu() + y

    def odczytaj(self):
        """The 28 places as the screen shows them."""
        obraz = self.obraz_glownego()
        pasek = self.pasek_menu()
        plansza = {}
        for n in range(1, 29):
            x, y = polozenie(n)
            gx, gy = self.w_obszarze(x + 15, y + 12)
            dx, dy = self.w_obszarze(x + 15, y + 36)
            gora = obraz.piksel(gx, pasek + gy)
            dol = obraz.piksel(dx, pasek + dy)
            g, d = rozpoznaj(gora, GORNE), rozpoznaj(dol, DOLNE)
            if g == 7 and d == 7:
                plansza[n] = ZAKRYTY
            elif g is not None and d is not None and g < 7 and d < 7:
                plansza[n] = (g, d)
            elif g is None and d is None and rozpoznaj(gora, DOLNE) is None and rozpoznaj(dol, GORNE) is None:
                plansza[n] = ZDJETY
            else:
                plansza[n] = "unreadable %s over %s" % (gora, dol)
        return plansza

    def czekaj_na_plansze(self, oczekiwana, opis):
        def zgodna():
            plansza = self.odczytaj()
            rozne = []
            for n in range(1, 29):
                o, p = oczekiwana[n], plansza[n]
                if o == ODKRYTY and isinstance(p, tuple):
                    continue
                if o != p:
                    rozne.append("stone %d is %s, expected %s" % (
                        n, opis_kamienia(p), opis_kamienia(o)))
            return plansza if not rozne else (None, "; ".join(rozne))
        return self.czekaj(zgodna, opis)

    # Input

    def xdotool(self, *polecenia):
        try:
            subprocess.run(["xdotool"] + [str(p) for p in polecenia], check=True, timeout=20,
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        except subprocess.TimeoutExpired:
            raise Porazka("xdotool %s did not finish within 20 s" % " ".join(map(str, polecenia)))
        except subprocess.CalledProcessError as e:
            raise Porazka("xdotool %s failed: %s" % (" ".join(map(str, polecenia)), e.stderr.decode(errors="replace")))

    def klawisze(self, *klawisze):
        self.xdotool("key", "--delay", 40, *klawisze)

    def kliknij(self, x, y):
        self.xdotool("mousemove", x, y, "sleep", "0.05", "click", 1)

    def przeciagnij(self, z, do):
        """Press on stone z, move the pointer in small steps to stone do, release."""
        x0, y0 = self.na_ekranie(*srodek(z))
        x1, y1 = self.na_ekranie(*srodek(do))
        polecenia = ["mousemove", x0, y0, "sleep", "0.05", "mousedown", 1, "sleep", "0.05"]
        krokow = 12
        for i in range(1, krokow + 1):
            polecenia += ["mousemove", x0 + (x1 - x0) * i // krokow, y0 + (y1 - y0) * i // krokow, "sleep", "0.02"]
        polecenia += ["sleep", "0.05", "mouseup", 1]
        self.xdotool(*polecenia)

    def menu(self, ktore, pozycja, opis):
        """Opens menu number ktore of the menu bar with a click on its title and clicks
        item number pozycja (separators do not count). Titles and items are found by
        their dark text pixels."""
        pasek = self.pasek_menu()
        najmniej, najwiecej = POZYCJE_MENU[ktore]

        def tytuly():
            obraz = self.obraz_glownego()
            kolumny = [x for x in range(obraz.szerokosc) if any(obraz.ciemny(x, y) for y in range(pasek))]
            grupy = grupuj(kolumny, 6)
            return grupy if len(grupy) == 3 else (None, "%d text groups in the menu bar" % len(grupy))
        tytul = self.czekaj(tytuly, "the three menu titles")[ktore]
        przed = {o.id for o, _, _, _ in self.okna()}
        ox, oy = self.poczatek(self.glowne)
        self.kliknij(ox + (tytul[0] + tytul[1]) // 2, oy + pasek // 2)

        def rozwiniete():
            nowe = [(o, g) for o, _, g, popup in self.okna() if popup and o.id not in przed]
            if not nowe:
                return None
            okno, g = nowe[0]
            obraz = self.obraz(okno, g.width, g.height)
            wiersze = [y for y in range(3, g.height - 3) if any(obraz.ciemny(x, y) for x in range(3, g.width - 3))]
            pozycje = grupuj(wiersze, 4)
            return ((okno, g, pozycje) if najmniej <= len(pozycje) <= najwiecej
                    else (None, "%d items in the open menu, expected %d to %d" % (len(pozycje), najmniej, najwiecej)))
        okno, g, pozycje = self.czekaj(rozwiniete, "the menu for " + opis + " to open")
        px, py = self.poczatek(okno)
        gora, dol = pozycje[pozycja]
        self.kliknij(px + g.width // 2, py + (gora + dol) // 2)
        self.czekaj(lambda: not self.widoczne(okno) or (None, "the menu is still open"), "the menu to close after " + opis)

    def klawisz(self, klawisze):
        """A key pressed in the main window, which takes the keyboard first (there is
        no window manager to give it)."""
        self.xdotool("windowfocus", "--sync", self.glowne.id, "key", klawisze)

    def zamknij_normalnie(self):
        """What a window manager's close does: WM_DELETE_WINDOW to the window."""
        zdarzenie = protocol.event.ClientMessage(
            window=self.glowne, client_type=self.WM_PROTOCOLS,
            data=(32, [self.WM_DELETE_WINDOW, X.CurrentTime, 0, 0, 0]))
        self.glowne.send_event(zdarzenie, event_mask=X.NoEventMask)
        self.d.flush()


# Items of Gra, Opcje and Pomoc, separators not counted: fewest and most, as the
# greyed text of a disabled item (Cofnij, Ponów, Od nowa) may not read as text.
POZYCJE_MENU = ((5, 8), (9, 9), (3, 3))


class Obraz:
    def __init__(self, dane, szerokosc, wysokosc):
        self.dane, self.szerokosc, self.wysokosc = dane, szerokosc, wysokosc
        if len(dane) < szerokosc * wysokosc * 4:
            raise Porazka("the window's image has %d bytes, not 4 per pixel" % len(dane))

    def piksel(self, x, y):
        i = (y * self.szerokosc + x) * 4
        return self.dane[i + 2], self.dane[i + 1], self.dane[i]

    def ciemny(self, x, y):
        r, g, b = self.piksel(x, y)
        return r * 3 + g * 6 + b < 800  # text, not frames or lines


def rozpoznaj(piksel, kolory):
    for n, kolor in enumerate(kolory):
        if all(abs(a - b) <= TOLERANCJA for a, b in zip(piksel, kolor)):
            return n
    return None


def opis_kamienia(k):
    if isinstance(k, tuple):
        return "face up %d|%d" % k
    return "gone" if k is ZDJETY else k


def grupuj(liczby, przerwa):
    """Runs of numbers whose gaps are shorter than przerwa, as (first, last)."""
    grupy = []
    for n in liczby:
        if grupy and n - grupy[-1][1] < przerwa:
            grupy[-1][1] = n
        else:
            grupy.append([n, n])
    return [tuple(g) for g in grupy]


# --- The run ----------------------------------------------------------------------------

def przygotuj(katalog_przenosny, tymczasowy):
    folder = os.path.join(tymczasowy, "Zebrulka")
    shutil.copytree(katalog_przenosny, folder, symlinks=True)
    if os.path.exists(os.path.join(folder, "Zebrulka.ini")):
        os.remove(os.path.join(folder, "Zebrulka.ini"))
    zestaw = os.path.join(folder, "Kamienie", "Kolory") + "/"
    os.makedirs(zestaw)
    for n in range(8):
        zapisz_bmp(zestaw + "g%d.bmp" % n, GORNE[n])
        zapisz_bmp(zestaw + "d%d.bmp" % n, DOLNE[n])
    with open(zestaw + "Info.ini", "w", encoding="utf-8") as plik:
        plik.write("[PL]\nNazwa=Kolory\n[ENG]\nNazwa=Colours\n")
    tlo = os.path.join(folder, "Tla", "Kolory.bmp")
    zapisz_bmp(tlo, (200, 200, 200), 16, 16)
    return folder, zestaw, tlo


USTAWIENIA = """\
[Statystyki]
Wszystkie=40
Wygrane=17
Przegrane=23

[Ustawienia]
Skora={skora}
Dzwieki=0
Tlo={tlo}
PokazujTlo=0
PokazujCzas=1
PokazujGodzine=1
PierwszyRaz=0
Ulubiony=kamień z żółtą kropką

[Rekord]
Imie={imie}
Czas={czas}

[Gracz z boku]
Uwagi=nie ruszać; 7 = siedem
"""
NIEZNANE = [("Ustawienia", "Ulubiony", "kamień z żółtą kropką"), ("Gracz z boku", "Uwagi", "nie ruszać; 7 = siedem")]


def czytaj_ini(tekst):
    sekcje = {}
    sekcja = None
    for wiersz in tekst.splitlines():
        w = wiersz.strip()
        if w.startswith("[") and w.endswith("]"):
            sekcja = sekcje.setdefault(w[1:-1], {})
        elif "=" in w and sekcja is not None:
            klucz, wartosc = w.split("=", 1)
            sekcja.setdefault(klucz.strip(), wartosc.strip())
    return sekcje


def czytaj_ustawienia(sciezka):
    with open(sciezka, encoding="utf-8") as plik:
        return czytaj_ini(plik.read())


def sprawdz_ustawienia(sciezka, oczekiwane):
    ini = czytaj_ustawienia(sciezka)
    bledy = []
    for (sekcja, klucz), wartosc in oczekiwane.items():
        zapisana = ini.get(sekcja, {}).get(klucz)
        if zapisana != wartosc:
            bledy.append("[%s] %s is %r, expected %r" % (sekcja, klucz, zapisana, wartosc))
    if bledy:
        raise Porazka("the settings file written at shut-down is wrong:\n  " + "\n  ".join(bledy))


def rozegraj(gra, ekran, sciezka_ini, ustawienia):
    def krok(opis):
        print("e2e: " + opis, flush=True)

    krok("waiting for the main window")
    ekran.znajdz_glowne(limit=30)
    print("e2e: menu bar %d px" % ekran.pasek_menu(), flush=True)
    # What a start must not pay for: audio before the first cue, image plugins ever.
    with open("/proc/%d/maps" % gra.pid) as mapy:
        zaladowane = mapy.read()
    for nazwa in ("libQt6Multimedia", "libzebrulka_dzwiek", "/imageformats/"):
        if nazwa in zaladowane:
            raise Porazka("the start loaded %s" % nazwa)

    def po_rozdaniu():
        return jak_po_rozdaniu(ekran.odczytaj())

    krok("reading the deal")
    plansza = ekran.czekaj(po_rozdaniu, "a deal: stones 1 and 22-28 face up, the rest face down")
    rozdania = 0
    plan = zaplanuj(plansza)
    while plan is None:
        # No pair here frees a stone to turn: deal again, as a player would.
        if rozdania == NAJWIECEJ_ROZDAN:
            raise Porazka("%d deals in a row offered no usable pair" % (rozdania + 1))
        krok("no usable pair in %s; Gra -> Nowa" % opis_planszy(plansza))
        stara = plansza
        ekran.menu(0, 0, "Gra -> Nowa")
        rozdania += 1

        def nowe():
            p = po_rozdaniu()
            if isinstance(p, tuple):
                return p
            if p == stara:
                return (None, "the old deal: " + opis_planszy(p))
            time.sleep(0.1)  # and settled: the same on a second look
            return p if ekran.odczytaj() == p else (None, "a deal still being drawn")
        plansza = ekran.czekaj(nowe, "a new deal after Gra -> Nowa")
        plan = zaplanuj(plansza)

    rozdanie = dict(plansza)
    pary, do_odwrocenia = plan
    # The keys reach the board once the window is active: a click on the bare background.
    ekran.kliknij(*ekran.na_ekranie(4, 4))
    for i, (a, b) in enumerate(pary):
        if i == 0:
            krok("keys: lifting %d (%d|%d) and laying it on %d (%d|%d)" % (a, *plansza[a], b, *plansza[b]))
            ekran.klawisze(*klawisze_do(plansza, a), "space", *klawisze_do(plansza, b), "Return")
        else:
            krok("dragging %d (%d|%d) onto %d (%d|%d)" % (a, *plansza[a], b, *plansza[b]))
            ekran.przeciagnij(a, b)
        plansza[a] = plansza[b] = ZDJETY
        ekran.czekaj_na_plansze(plansza, "stones %d and %d to vanish after a drop that makes 12" % (a, b))

    a, b = pary[-1]
    krok("Ctrl+Z: the pair %d and %d comes back" % (a, b))
    ekran.klawisz("ctrl+z")
    przed_para = dict(plansza)
    przed_para[a], przed_para[b] = rozdanie[a], rozdanie[b]
    ekran.czekaj_na_plansze(przed_para, "stones %d and %d back, face up, after Ctrl+Z" % (a, b))
    krok("Ctrl+Y: and goes again")
    ekran.klawisz("ctrl+y")
    ekran.czekaj_na_plansze(plansza, "stones %d and %d gone again after Ctrl+Y" % (a, b))

    zablokowany = next((n for n in range(1, 29) if plansza[n] == ZAKRYTY and not mozna_odwrocic(n, plansza)), None)
    if zablokowany is None:
        raise Porazka("no face-down stone left that may not be turned: " + opis_planszy(plansza))
    krok("clicking %d, which may not be turned yet" % zablokowany)
    ekran.kliknij(*ekran.na_ekranie(*srodek(zablokowany)))

    krok("keys: turning %d, which may be turned" % do_odwrocenia)
    ekran.klawisze(*klawisze_do(plansza, do_odwrocenia), "space")
    plansza[do_odwrocenia] = ODKRYTY
    plansza = ekran.czekaj_na_plansze(plansza, "stone %d to turn face up (and %d to stay face down)"
                                      % (do_odwrocenia, zablokowany))

    z, do = next(((a, b) for a, b in itertools.permutations(odkryte(plansza), 2)
                  if suma(plansza[a]) + suma(plansza[b]) != 12), (None, None))
    if z is None:
        raise Porazka("no two face-up stones that miss 12: " + opis_planszy(plansza))
    krok("dragging %d (%d|%d) onto %d (%d|%d): no 12, must be refused" % (z, *plansza[z], do, *plansza[do]))
    ekran.przeciagnij(z, do)
    time.sleep(0.3)
    ekran.czekaj_na_plansze(plansza, "the board to stay as it was after a refused drop")

    krok("Pomoc -> Statystyki")
    ekran.menu(2, 0, "Pomoc -> Statystyki")

    def statystyki():
        okna = [(o, g) for o, n, g, _ in ekran.okna() if n == "Statystyki"]
        return okna[0] if okna else None
    okno, g = ekran.czekaj(statystyki, "the dialog titled Statystyki")
    krok("closing Statystyki with its OK")
    ox, oy = ekran.poczatek(okno)
    ekran.kliknij(ox + 51 + 75 // 2, oy + 176 + 25 // 2)
    ekran.czekaj(lambda: not ekran.widoczne(okno) or (None, "still open"), "Statystyki to close after its OK")
    # The program has handled every earlier input by now: the refused drop and the
    # blocked click must still have changed nothing.
    ekran.czekaj_na_plansze(plansza, "the board unchanged after the statistics dialog")

    with open(sciezka_ini, encoding="utf-8") as plik:
        if plik.read() != ustawienia:
            raise Porazka("the settings file changed while the game ran; it is written at shut-down only")

    krok("Gra -> Ukryj")
    ekran.menu(0, 1, "Gra -> Ukryj")
    ekran.czekaj(lambda: not ekran.widoczne(ekran.glowne) or (None, "still mapped"),
                 "the main window to be hidden after Gra -> Ukryj")
    krok("Shift+F12")
    ekran.xdotool("key", "shift+F12")
    ekran.znajdz_glowne()
    ekran.czekaj_na_plansze(plansza, "the board as it was, back after Shift+F12")

    krok("F5: the deal as it was dealt")
    ekran.klawisz("F5")
    ekran.czekaj_na_plansze(rozdanie, "the deal again after F5")

    krok("Ctrl+Plus twice: the window at 150 %")
    for _ in range(2):
        ekran.klawisz("ctrl+plus")
    ekran.czekaj(
        lambda: ekran.glowne.get_geometry().width == OBSZAR_150[0]
        or (None, "%d px wide" % ekran.glowne.get_geometry().width),
        "the main window %d px wide after Ctrl+Plus" % OBSZAR_150[0])
    ekran.obszar = OBSZAR_150
    ekran.czekaj_na_plansze(rozdanie, "the deal drawn half as large again")

    krok("Opcje -> Zapamiętaj grę przy wyjściu, then one pair at 150 %")
    ekran.menu(1, 7, "Opcje -> Zapamiętaj grę przy wyjściu")
    plansza = dict(rozdanie)
    a, b = pary[0]
    ekran.przeciagnij(a, b)
    plansza[a] = plansza[b] = ZDJETY
    ekran.czekaj_na_plansze(plansza, "stones %d and %d to vanish before the close" % (a, b))
    zamknij(gra, ekran)
    return rozdania, plansza


def zamknij(gra, ekran):
    print("e2e: closing the main window (WM_DELETE_WINDOW)", flush=True)
    ekran.zamknij_normalnie()
    try:
        kod = gra.wait(timeout=15)
    except subprocess.TimeoutExpired:
        raise Porazka("zebrulka still runs 15 s after WM_DELETE_WINDOW; windows: " + ekran.opis_okien())
    if kod != 0:
        raise Porazka("zebrulka ended with exit code %d after the close" % kod)


def wznow(gra, ekran, plansza):
    """The program started again with a kept game: the same stones, the clock going on,
    in a window of the size it was closed at."""
    ekran.obszar = OBSZAR_150
    ekran.znajdz_glowne(limit=30)
    ekran.czekaj_na_plansze(plansza, "the kept game's stones after a new start")
    time.sleep(2.5)
    zamknij(gra, ekran)


def main():
    if len(sys.argv) != 2 or not os.path.isfile(os.path.join(sys.argv[1], "zebrulka")):
        sys.exit("usage: rozgrywka.py <portable folder with zebrulka>")
    if not os.environ.get("DISPLAY"):
        sys.exit("rozgrywka.py: no DISPLAY; run it through tests/with-xvfb")

    def przerwij(numer_sygnalu, _ramka):
        if numer_sygnalu == signal.SIGALRM:
            raise Porazka("the whole run took longer than %d s" % PRZEBIEG_NAJWYZEJ)
        raise Porazka("stopped by signal %d" % numer_sygnalu)
    for s in (signal.SIGALRM, signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(s, przerwij)
    signal.alarm(PRZEBIEG_NAJWYZEJ)

    poczatek = time.monotonic()
    tymczasowy = tempfile.mkdtemp(prefix="zebrulka-e2e-")
    gra = None
    dziennik = os.path.join(tymczasowy, "zebrulka.log")
    sciezka_ini = None
    try:
        folder, zestaw, tlo = przygotuj(sys.argv[1], tymczasowy)
        imie, czas = zakoduj("Łucja Żak"), zakoduj("123")
        ustawienia = USTAWIENIA.format(skora=zestaw, tlo=tlo, imie=imie, czas=czas)
        sciezka_ini = os.path.join(folder, "Zebrulka.ini")
        with open(sciezka_ini, "w", encoding="utf-8") as plik:
            plik.write(ustawienia)

        srodowisko = {k: v for k, v in os.environ.items()
                      if not k.startswith(("LC_", "QT_SCALE", "QT_SCREEN_SCALE", "QT_AUTO_SCREEN", "QT_ENABLE_HIGHDPI"))
                      and k not in ("LANGUAGE", "QT_STYLE_OVERRIDE")}
        srodowisko.update(LANG="pl_PL.UTF-8", QT_QPA_PLATFORM="xcb")
        def uruchom():
            with open(dziennik, "ab") as wyjscie:
                # Started from elsewhere: the program must find its files beside itself.
                return subprocess.Popen([os.path.join(folder, "zebrulka")], cwd=tymczasowy, env=srodowisko,
                                        stdin=subprocess.DEVNULL, stdout=wyjscie, stderr=subprocess.STDOUT,
                                        start_new_session=True)
        gra = uruchom()
        ekran = Ekran(gra)
        rozdania, plansza = rozegraj(gra, ekran, sciezka_ini, ustawienia)
        # The game kept on exit is not lost.
        ksiegi = {
            ("Statystyki", "Wszystkie"): str(40 + 1 + rozdania),
            ("Statystyki", "Wygrane"): "17",
            ("Statystyki", "Przegrane"): str(23 + rozdania),
            ("Ustawienia", "ZapamietajGre"): "1",
            ("Ustawienia", "Rozmiar"): "%dx%d" % OBSZAR_150,
        }
        sprawdz_ustawienia(sciezka_ini, ksiegi)
        sekundy = int(czytaj_ustawienia(sciezka_ini).get("Gra", {}).get("Sekundy", "-1"))
        if sekundy < 0:
            raise Porazka("no kept game in the settings file after the close")

        print("e2e: starting again, the kept game must come back", flush=True)
        gra = uruchom()
        ekran = Ekran(gra)
        wznow(gra, ekran, plansza)
        dalej = int(czytaj_ustawienia(sciezka_ini).get("Gra", {}).get("Sekundy", "-1"))
        if dalej < sekundy + 2:
            raise Porazka("the clock of the kept game did not go on: %d s at the first close, %d s after "
                          "2.5 s more" % (sekundy, dalej))

        sprawdz_ustawienia(sciezka_ini, {
            **ksiegi,
            ("Ustawienia", "Skora"): zestaw,
            ("Ustawienia", "Tlo"): tlo,
            ("Ustawienia", "Dzwieki"): "0",
            ("Ustawienia", "PokazujTlo"): "0",
            ("Ustawienia", "PokazujCzas"): "1",
            ("Ustawienia", "PokazujGodzine"): "1",
            ("Ustawienia", "PierwszyRaz"): "0",
            # Read from its UTF-8 form, written back one byte per letter as the old files hold it.
            ("Rekord", "Imie"): zakoduj("Łucja Żak", "cp1250"),
            ("Rekord", "Czas"): czas,
            **{(s, k): w for s, k, w in NIEZNANE},
        })
        print("e2e: passed in %.1f s (%d extra deal(s))" % (time.monotonic() - poczatek, rozdania))
        return 0
    except Exception as e:  # whatever went wrong: say it, with what the game left behind
        if isinstance(e, Porazka):
            print("FAIL: %s" % e, file=sys.stderr)
        else:
            print("FAIL: the test itself broke:\n" + traceback.format_exc(), file=sys.stderr)
        if sciezka_ini and os.path.exists(sciezka_ini):
            with open(sciezka_ini, encoding="utf-8", errors="replace") as plik:
                print("--- Zebrulka.ini now:\n" + plik.read(), file=sys.stderr)
        if os.path.exists(dziennik):
            with open(dziennik, encoding="utf-8", errors="replace") as plik:
                tekst = plik.read()[-4000:]
            if tekst:
                print("--- zebrulka's output:\n" + tekst, file=sys.stderr)
        return 1
    finally:
        signal.alarm(0)
        if gra is not None and gra.poll() is None:
            try:
                os.killpg(gra.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            gra.wait(timeout=10)
        shutil.rmtree(tymczasowy, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
