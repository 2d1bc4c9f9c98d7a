#!/usr/bin/python3
"""The Windows build as a player meets it under Wine: Zebrulka.exe run from a copy of
the portable folder (so it must find its DLLs and files beside itself), played with
real X input on a private Xvfb, once with a Polish locale and once with another.

    tests/with-xvfb /usr/bin/python3 tests/e2e/windows.py <build-windows>/Zebrulka <wine prefix> [<screenshots>]

Each run: the main window's client area is 335 x 425 below the menu, a pair that makes
12 is removed, the statistics dialog bears its title in the locale's language, the
window hides and Shift+F12 brings it back, WM_DELETE_WINDOW closes it, and
Zebrulka.ini beside the executable holds the counters and keeps the Windows paths,
with CR LF lines. A screenshot of each language goes to <screenshots>.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import rozgrywka as r  # noqa: E402  the same screen reader and stone set as the Linux run

PRZEBIEG_NAJWYZEJ = 240  # both languages, Wine's start included

USTAWIENIA = (
    "[Statystyki]\r\n"
    "Wszystkie=40\r\n"
    "Wygrane=17\r\n"
    "Przegrane=23\r\n"
    "[Ustawienia]\r\n"
    "Skora={skora}\r\n"
    "Dzwieki=0\r\n"
    "Tlo={tlo}\r\n"
    "PokazujTlo=0\r\n"
    "PokazujCzas=1\r\n"
    "PokazujGodzine=1\r\n"
    "PierwszyRaz=0\r\n"
)

JEZYKI = (
    # locale, the statistics dialog's title
    ("pl_PL.UTF-8", "Statystyki"),
    ("C.UTF-8", "Statistics"),
)


def sciezka_windows(sciezka):
    """How Wine names a Unix path: the drive Z: is the root."""
    return "Z:" + os.path.abspath(sciezka).replace("/", "\\")


def para(plansza):
    """A pair that makes 12 and frees a stone to turn: after it a move is left, so the
    no-moves notice cannot cover the stones the test reads."""
    plan = r.zaplanuj(plansza)
    return plan[0][0] if plan else None


def krok(opis):
    print("e2e-windows: " + opis, flush=True)


def rozegraj(ekran, tytul_statystyk, srodowisko, zrzut):
    ekran.znajdz_glowne(limit=60)
    g = ekran.glowne.get_geometry()
    krok("main window %d x %d, menu bar %d px" % (g.width, g.height, ekran.pasek_menu()))

    def po_rozdaniu():
        return r.jak_po_rozdaniu(ekran.odczytaj())

    plansza = ekran.czekaj(po_rozdaniu, "a deal in the stone set of the settings file")
    rozdania = 0
    while para(plansza) is None:
        if rozdania == r.NAJWIECEJ_ROZDAN:
            raise r.Porazka("%d deals in a row offered no pair" % (rozdania + 1))
        krok("no pair in %s; Gra -> Nowa" % r.opis_planszy(plansza))
        stara = plansza
        ekran.menu(0, 0, "Gra -> Nowa")
        rozdania += 1
        plansza = ekran.czekaj(lambda: (lambda p: p if isinstance(p, dict) and p != stara else
                                        (None, "the old deal"))(po_rozdaniu()), "a new deal")

    a, b = para(plansza)
    krok("dragging %d (%d|%d) onto %d (%d|%d)" % (a, *plansza[a], b, *plansza[b]))
    ekran.przeciagnij(a, b)
    plansza[a] = plansza[b] = r.ZDJETY
    ekran.czekaj_na_plansze(plansza, "stones %d and %d to vanish after a drop that makes 12" % (a, b))

    krok("Pomoc -> Statystyki")
    ekran.menu(2, 0, "Pomoc -> Statystyki")

    def statystyki():
        okna = [(o, n, g) for o, n, g, _ in ekran.okna() if n not in ("Zebrulka", "")]
        return okna[0] if okna else None
    okno, nazwa, g = ekran.czekaj(statystyki, "the statistics dialog")
    if nazwa != tytul_statystyk:
        raise r.Porazka("the statistics dialog is titled %r, expected %r" % (nazwa, tytul_statystyk))
    ekran.zamknij_okno(okno)
    ekran.czekaj(lambda: not ekran.widoczne(okno) or (None, "still open"), "the statistics dialog to close")

    ekran.czekaj_na_plansze(plansza, "the board drawn again where the dialog was")
    if zrzut:
        ekran.kliknij(*ekran.na_ekranie(4, 4))
        time.sleep(0.5)
        zrob_zrzut(ekran, zrzut)

    # Wine sees keys only in its own X windows, so Shift+F12 is typed, as on Windows,
    # while another program has the focus: Wine's Notepad.
    krok("Gra -> Ukryj, then Shift+F12 in Notepad")
    przed = {o.id for o, _, _, _ in ekran.okna()}
    notatnik = subprocess.Popen(["wine", "notepad"], env=srodowisko, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        def okno_notatnika():
            nowe = [o for o, n, g, orr in ekran.okna() if o.id not in przed and not orr and n != "Zebrulka"]
            return nowe[0] if nowe else None
        notes = ekran.czekaj(okno_notatnika, "Notepad's window", limit=30)
        # Out of the game's way: the test reads the game's pixels.
        ekran.xdotool("windowsize", "--sync", notes.id, 240, 120, "windowmove", "--sync", notes.id, 760, 620)
        # Active again (a click on the bare background), so that its menu bar reads.
        ekran.kliknij(*ekran.na_ekranie(4, 4))
        ekran.menu(0, 1, "Gra -> Ukryj")
        ekran.czekaj(lambda: not ekran.widoczne(ekran.glowne) or (None, "still mapped"),
                     "the main window to be hidden after Gra -> Ukryj")
        ekran.xdotool("windowfocus", "--sync", notes.id)
        time.sleep(0.3)
        ekran.xdotool("key", "shift+F12")
        ekran.znajdz_glowne()
        ekran.czekaj_na_plansze(plansza, "the board as it was, back after Shift+F12")
    finally:
        try:
            os.killpg(notatnik.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        notatnik.wait(timeout=10)
    return rozdania


def zrob_zrzut(ekran, zrzut):
    x, y = ekran.poczatek(ekran.glowne)
    g = ekran.glowne.get_geometry()
    subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (g.width, g.height, x, y), "+repage",
                    zrzut], check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


class EkranWine(r.Ekran):
    def zamknij_okno(self, okno):
        zdarzenie = r.protocol.event.ClientMessage(
            window=okno, client_type=self.WM_PROTOCOLS,
            data=(32, [self.WM_DELETE_WINDOW, r.X.CurrentTime, 0, 0, 0]))
        okno.send_event(zdarzenie, event_mask=r.X.NoEventMask)
        self.d.flush()


def sprawdz_plik(sciezka, rozdania, skora, tlo):
    with open(sciezka, "rb") as plik:
        bajty = plik.read()
    if b"\n" in bajty.replace(b"\r\n", b""):
        raise r.Porazka("Zebrulka.ini has lines that do not end in CR LF: %r" % bajty)
    ini = r.czytaj_ini(bajty.decode("utf-8"))
    oczekiwane = {
        ("Statystyki", "Wszystkie"): str(40 + 1 + rozdania),
        ("Statystyki", "Wygrane"): "17",
        ("Statystyki", "Przegrane"): str(23 + 1 + rozdania),
        ("Ustawienia", "Skora"): skora,
        ("Ustawienia", "Tlo"): tlo,
        ("Ustawienia", "PokazujGodzine"): "1",
    }
    bledy = ["[%s] %s is %r, expected %r" % (s, k, ini.get(s, {}).get(k), w)
             for (s, k), w in oczekiwane.items() if ini.get(s, {}).get(k) != w]
    if bledy:
        raise r.Porazka("Zebrulka.ini after the close:\n  " + "\n  ".join(bledy))


def jeden_jezyk(katalog, prefiks, lokalizacja, tytul, zrzuty):
    tymczasowy = tempfile.mkdtemp(prefix="zebrulka-wine-")
    gra = None
    sciezka_ini = None
    try:
        folder, zestaw, tlo = r.przygotuj(katalog, tymczasowy)
        skora, plik_tla = sciezka_windows(zestaw) + "\\", sciezka_windows(tlo)
        sciezka_ini = os.path.join(folder, "Zebrulka.ini")
        with open(sciezka_ini, "w", encoding="utf-8", newline="") as plik:
            plik.write(USTAWIENIA.format(skora=skora, tlo=plik_tla))

        srodowisko = {k: v for k, v in os.environ.items() if not k.startswith(("LC_", "WINE", "QT_"))}
        srodowisko.update(LC_ALL=lokalizacja, LANG=lokalizacja, WINEPREFIX=prefiks, WINEARCH="win64",
                          WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=")
        krok("%s: starting Zebrulka.exe under Wine" % lokalizacja)
        gra = subprocess.Popen(["wine", os.path.join(folder, "Zebrulka.exe")], cwd=tymczasowy, env=srodowisko,
                               stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               start_new_session=True)
        ekran = EkranWine(gra)
        zrzut = None
        if zrzuty:
            os.makedirs(zrzuty, exist_ok=True)
            zrzut = os.path.join(zrzuty, lokalizacja.split(".")[0] + ".png")
        rozdania = rozegraj(ekran, tytul, srodowisko, zrzut)
        krok("closing the main window (WM_DELETE_WINDOW)")
        ekran.zamknij_okno(ekran.glowne)
        try:
            kod = gra.wait(timeout=30)
        except subprocess.TimeoutExpired:
            raise r.Porazka("Zebrulka.exe still runs 30 s after WM_DELETE_WINDOW; windows: " + ekran.opis_okien())
        if kod != 0:
            raise r.Porazka("Zebrulka.exe ended with exit code %d" % kod)
        sprawdz_plik(sciezka_ini, rozdania, skora, plik_tla)
        pozostale = sorted(set(os.listdir(folder)) - (set(os.listdir(katalog)) - {"Zebrulka.ini"}))
        if pozostale != ["Zebrulka.ini"]:
            raise r.Porazka("new beside the executable after the close: %s" % pozostale)
    except Exception:
        if zrzuty:
            # What the display showed when it went wrong.
            zrzut = os.path.join(zrzuty, "blad-" + lokalizacja.split(".")[0] + ".png")
            subprocess.run(["import", "-window", "root", zrzut], check=False,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            print("--- the display: " + zrzut, file=sys.stderr)
        if sciezka_ini and os.path.exists(sciezka_ini):
            with open(sciezka_ini, "rb") as plik:
                print("--- Zebrulka.ini now: %r" % plik.read(), file=sys.stderr)
        raise
    finally:
        if gra is not None and gra.poll() is None:
            try:
                os.killpg(gra.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            gra.wait(timeout=10)
        shutil.rmtree(tymczasowy, ignore_errors=True)


def main():
    if len(sys.argv) not in (3, 4) or not os.path.isfile(os.path.join(sys.argv[1], "Zebrulka.exe")):
        sys.exit("usage: windows.py <portable folder with Zebrulka.exe> <wine prefix> [<screenshots>]")
    if not os.environ.get("DISPLAY"):
        sys.exit("windows.py: no DISPLAY; run it through tests/with-xvfb")
    katalog, prefiks = sys.argv[1], sys.argv[2]
    zrzuty = sys.argv[3] if len(sys.argv) == 4 else None

    def przerwij(numer_sygnalu, _ramka):
        raise r.Porazka("the whole run took longer than %d s" % PRZEBIEG_NAJWYZEJ
                        if numer_sygnalu == signal.SIGALRM else "stopped by signal %d" % numer_sygnalu)
    for s in (signal.SIGALRM, signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(s, przerwij)
    signal.alarm(PRZEBIEG_NAJWYZEJ)
    poczatek = time.monotonic()
    # The prefix is made once, under the lock the unit tests' runs share.
    subprocess.run([os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "windows", "wine-run"),
                    "cmd", "/c", "exit"], env=dict(os.environ, ZEBRULKA_WINEPREFIX=prefiks), check=False,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        for lokalizacja, tytul in JEZYKI:
            jeden_jezyk(katalog, prefiks, lokalizacja, tytul, zrzuty)
        print("e2e-windows: passed in %.1f s" % (time.monotonic() - poczatek))
        return 0
    except r.Porazka as e:
        print("FAIL: %s" % e, file=sys.stderr)
        return 1
    except Exception:
        print("FAIL: the test itself broke:\n" + traceback.format_exc(), file=sys.stderr)
        return 1
    finally:
        signal.alarm(0)
        subprocess.run(["wineserver", "-k"], env=dict(os.environ, WINEPREFIX=prefiks), check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


if __name__ == "__main__":
    sys.exit(main())
