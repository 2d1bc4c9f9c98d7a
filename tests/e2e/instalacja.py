#!/usr/bin/python3
"""The game installed as a package would install it, and played by a player who is
not root: cmake --install into a DESTDIR tree, the installed files checked by the
desktop's own validators, the installed program started as nobody with fresh
configuration and data folders, a stone set of the installed ones chosen, the
window closed as a window manager closes it. The settings must then lie in the
player's configuration folder and nothing may have changed in the install tree.
A portable copy of the staged folder, run the same way, still keeps its settings
beside itself.

    tests/with-xvfb /usr/bin/python3 tests/e2e/instalacja.py <build> <source>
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
from rozgrywka import Ekran, Porazka, sprawdz_ustawienia  # noqa: E402

JAKO_GRACZ = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "as-player")
APP_ID = "org.example.zebrulka"
PRZEBIEG_NAJWYZEJ = 120


def krok(opis):
    print("instalacja: " + opis, flush=True)


def pliki(korzen):
    """Every file under korzen, relative, with its size and time of change."""
    wynik = {}
    for katalog, _, nazwy in os.walk(korzen):
        for nazwa in nazwy:
            sciezka = os.path.join(katalog, nazwa)
            s = os.lstat(sciezka)
            wynik[os.path.relpath(sciezka, korzen)] = (s.st_size, s.st_mtime_ns)
    return wynik


def oczekiwany_uklad(zrodla, libdir):
    uklad = {"usr/bin/zebrulka", "usr/%s/zebrulka/libzebrulka_dzwiek.so" % libdir,
             "usr/share/applications/%s.desktop" % APP_ID,
             "usr/share/metainfo/%s.metainfo.xml" % APP_ID,
             "usr/share/icons/hicolor/scalable/apps/%s.svg" % APP_ID,
             "usr/share/man/man6/zebrulka.6",
             "usr/share/zebrulka/Pomoc.html", "usr/share/zebrulka/Help.html"}
    for bok in (16, 22, 24, 32, 48, 64, 128, 256):
        uklad.add("usr/share/icons/hicolor/%dx%d/apps/%s.png" % (bok, bok, APP_ID))
    for folder in ("Kamienie", "Tla", "Dzwieki"):
        for p in pliki(os.path.join(zrodla, "data", folder)):
            uklad.add("usr/share/zebrulka/%s/%s" % (folder, p))
    return uklad


def uruchom(polecenie, **kw):
    wynik = subprocess.run(polecenie, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120, **kw)
    if wynik.returncode != 0:
        raise Porazka("%s failed (%d):\n%s" % (" ".join(polecenie), wynik.returncode,
                                              wynik.stdout.decode(errors="replace")))
    return wynik.stdout.decode(errors="replace")


def dla_wszystkich(korzen):
    """The player (nobody) must reach what the test prepared."""
    os.chmod(korzen, 0o755)
    for katalog, podkatalogi, nazwy in os.walk(korzen):
        for n in podkatalogi:
            os.chmod(os.path.join(katalog, n), 0o755)


def zagraj(program, dom, tymczasowy, wybierz_zestaw):
    """Starts program as the player, optionally chooses the third stone set of the
    list, and closes the main window. Returns what the game printed."""
    os.makedirs(dom, exist_ok=True)
    dla_wszystkich(dom)
    os.chown(dom, 65534, 65534)  # nobody's own home, as a player's is
    srodowisko = {k: v for k, v in os.environ.items() if not k.startswith(("LC_", "XDG_", "QT_"))}
    srodowisko.update(LANG="pl_PL.UTF-8", QT_QPA_PLATFORM="xcb", HOME=dom,
                      XDG_CONFIG_HOME=os.path.join(dom, ".config"),
                      XDG_DATA_HOME=os.path.join(dom, ".local", "share"))
    dziennik = os.path.join(tymczasowy, "zebrulka-%d.log" % time.monotonic_ns())
    with open(dziennik, "wb") as wyjscie:
        gra = subprocess.Popen([JAKO_GRACZ, program], cwd=tymczasowy, env=srodowisko,
                               stdin=subprocess.DEVNULL, stdout=wyjscie, stderr=subprocess.STDOUT,
                               start_new_session=True)
    try:
        ekran = Ekran(gra)
        ekran.znajdz_glowne()
        if wybierz_zestaw:
            krok("choosing the third stone set of the list")
            ekran.menu(1, 5, "the stone-set dialog")
            okno = ekran.czekaj(lambda: next((o for o, n, _, _ in ekran.okna() if n == "Zestawy kamieni"), None),
                                "the stone-set dialog")
            ox, oy = ekran.poczatek(okno)
            # The list lies at (16, 24) of the dialog, 13 px a row; OK at (63, 232), 75 x 25.
            ekran.kliknij(ox + 60, oy + 24 + 2 + 2 * 13 + 6)
            time.sleep(0.3)
            ekran.kliknij(ox + 63 + 37, oy + 232 + 12)
            ekran.czekaj(lambda: not ekran.widoczne(okno) or (None, "the dialog is still open"),
                         "the stone-set dialog to close")
        krok("closing the main window (WM_DELETE_WINDOW)")
        ekran.zamknij_normalnie()
        try:
            gra.wait(timeout=15)
        except subprocess.TimeoutExpired:
            raise Porazka("zebrulka still runs 15 s after WM_DELETE_WINDOW; windows: " + ekran.opis_okien())
        if gra.returncode != 0:
            raise Porazka("zebrulka ended with %d" % gra.returncode)
    finally:
        if gra.poll() is None:
            os.killpg(gra.pid, signal.SIGKILL)
            gra.wait(timeout=10)
        with open(dziennik, encoding="utf-8", errors="replace") as plik:
            tekst = plik.read()
    return tekst


def ustawienia(sciezka, oczekiwane):
    if not os.path.isfile(sciezka):
        raise Porazka("no settings file at %s" % sciezka)
    sprawdz_ustawienia(sciezka, oczekiwane)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: instalacja.py <build folder> <source folder>")
    budowa, zrodla = map(os.path.abspath, sys.argv[1:])
    signal.signal(signal.SIGALRM, lambda *_: (_ for _ in ()).throw(Porazka("the run took over %d s"
                                                                            % PRZEBIEG_NAJWYZEJ)))
    signal.alarm(PRZEBIEG_NAJWYZEJ)
    tymczasowy = tempfile.mkdtemp(prefix="zebrulka-instalacja-")
    try:
        dla_wszystkich(tymczasowy)
        drzewo = os.path.join(tymczasowy, "stage")
        krok("DESTDIR install")
        uruchom(["cmake", "--install", budowa, "--prefix", "/usr"], env=dict(os.environ, DESTDIR=drzewo))
        dla_wszystkich(drzewo)
        libdir = os.path.relpath(os.path.dirname(os.path.dirname(
            next(os.path.join(k, n) for k, _, ns in os.walk(drzewo) for n in ns if n == "libzebrulka_dzwiek.so"))),
            os.path.join(drzewo, "usr"))
        zainstalowane = pliki(drzewo)
        brakujace = oczekiwany_uklad(zrodla, libdir) - set(zainstalowane)
        nadmiarowe = set(zainstalowane) - oczekiwany_uklad(zrodla, libdir)
        if brakujace or nadmiarowe:
            raise Porazka("install layout: missing %s, unexpected %s" % (sorted(brakujace), sorted(nadmiarowe)))

        krok("desktop-file-validate and appstreamcli validate")
        print(uruchom(["desktop-file-validate", os.path.join(drzewo, "usr/share/applications/%s.desktop" % APP_ID)]),
              end="")
        print(uruchom(["appstreamcli", "validate", "--no-net",
                       os.path.join(drzewo, "usr/share/metainfo/%s.metainfo.xml" % APP_ID)]), end="")

        krok("the installed program as nobody, fresh configuration")
        dom = os.path.join(tymczasowy, "dom")
        zagraj(os.path.join(drzewo, "usr/bin/zebrulka"), dom, tymczasowy, wybierz_zestaw=True)
        ustawienia(os.path.join(dom, ".config", "Zebrulka", "Zebrulka.ini"), {
            ("Statystyki", "Wszystkie"): "1",
            ("Statystyki", "Przegrane"): "1",
            ("Ustawienia", "PierwszyRaz"): "0",
            ("Ustawienia", "Skora"): os.path.join(drzewo, "usr/share/zebrulka/Kamienie/Marmur") + "/",
            ("Ustawienia", "Tlo"): os.path.join(drzewo, "usr/share/zebrulka/Tla/Marmur.bmp"),
        })
        if pliki(drzewo) != zainstalowane:
            raise Porazka("the install tree changed: %s" % sorted(set(pliki(drzewo).items())
                                                                  ^ set(zainstalowane.items())))

        krok("a portable copy as nobody")
        przenosny = os.path.join(tymczasowy, "Zebrulka")
        shutil.copytree(os.path.join(budowa, "Zebrulka"), przenosny,
                        ignore=shutil.ignore_patterns("Zebrulka.ini"))
        dla_wszystkich(przenosny)
        os.chown(przenosny, 65534, 65534)
        dom2 = os.path.join(tymczasowy, "dom2")
        zagraj(os.path.join(przenosny, "zebrulka"), dom2, tymczasowy, wybierz_zestaw=False)
        ustawienia(os.path.join(przenosny, "Zebrulka.ini"), {("Statystyki", "Przegrane"): "1"})
        if os.path.exists(os.path.join(dom2, ".config", "Zebrulka")):
            raise Porazka("the portable copy wrote into the player's configuration folder")
        print("instalacja: passed")
        return 0
    except Exception as e:
        if isinstance(e, Porazka):
            print("FAIL: %s" % e, file=sys.stderr)
        else:
            print("FAIL: the test itself broke:\n" + traceback.format_exc(), file=sys.stderr)
        return 1
    finally:
        signal.alarm(0)
        shutil.rmtree(tymczasowy, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
