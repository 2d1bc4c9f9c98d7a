#!/usr/bin/python3
"""A kept game under kills: the real zebrulka, run from a copy of the portable folder
with a kept game to resume, ended again and again at a random moment of its start or
its play, by SIGKILL (a crash), SIGTERM (a logout, a shutdown), SIGHUP or SIGINT.

After every kill the kept game must still be in the settings file, the same deal, and
the counters unchanged: a resumed game is counted when it was dealt, never again.

    python3 tests/e2e/zabicia.py <build>/Zebrulka [kills] [seed]

It runs on the offscreen platform and needs no display. It prints one line per lost
game and a summary; the exit code is 1 when any game was lost.
"""

import configparser
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

POCZATEK = ("[Statystyki]\r\nWszystkie=10\r\nWygrane=4\r\nPrzegrane=6\r\n"
            "[Ustawienia]\r\nPierwszyRaz=0\r\nZapamietajGre=1\r\n"
            "[Gra]\r\nNumer=12345\r\nRuchy=0:\r\nSekundy=11\r\nWspomagana=0\r\n")
SYGNALY = [signal.SIGKILL, signal.SIGKILL, signal.SIGTERM, signal.SIGHUP, signal.SIGINT]
NAJDLUZEJ = 1.0  # seconds after the start within which the kill falls


def wpisy(sciezka):
    ini = configparser.ConfigParser(interpolation=None, strict=False)
    ini.optionxform = str
    with open(sciezka, encoding="utf-8", errors="replace") as plik:
        ini.read_string(plik.read())
    return ini


def main():
    if len(sys.argv) < 2 or not os.path.isfile(os.path.join(sys.argv[1], "zebrulka")):
        sys.exit(__doc__)
    ile = int(sys.argv[2]) if len(sys.argv) > 2 else 100
    ziarno = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    los = random.Random(ziarno)
    tymczasowy = tempfile.mkdtemp(prefix="zebrulka-zabicia-")
    try:
        folder = os.path.join(tymczasowy, "Zebrulka")
        shutil.copytree(sys.argv[1], folder, symlinks=True)
        ini = os.path.join(folder, "Zebrulka.ini")
        with open(ini, "w", encoding="utf-8", newline="") as plik:
            plik.write(POCZATEK)
        srodowisko = dict(os.environ, QT_QPA_PLATFORM="offscreen")

        stracone = 0
        zatrzymane = {}
        for n in range(ile):
            sygnal = los.choice(SYGNALY)
            zwloka = los.uniform(0.0, NAJDLUZEJ)
            gra = subprocess.Popen([os.path.join(folder, "zebrulka")], cwd=tymczasowy, env=srodowisko,
                                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
            time.sleep(zwloka)
            gra.send_signal(sygnal)
            try:
                gra.wait(timeout=20)
            except subprocess.TimeoutExpired:
                gra.kill()
                gra.wait()
                print("kill %d: %s after %.3f s left the game running" % (n, sygnal.name, zwloka))
                stracone += 1
                continue
            koniec = "exit %d" % gra.returncode if gra.returncode >= 0 else signal.Signals(-gra.returncode).name
            zatrzymane[koniec] = zatrzymane.get(koniec, 0) + 1
            plik = wpisy(ini)
            numer = plik.get("Gra", "Numer", fallback=None)
            liczniki = (plik.get("Statystyki", "Wszystkie"), plik.get("Statystyki", "Przegrane"))
            if numer != "12345" or liczniki != ("10", "6"):
                stracone += 1
                print("kill %d: %s after %.3f s: [Gra] Numer=%s, Wszystkie=%s, Przegrane=%s"
                      % (n, sygnal.name, zwloka, numer, *liczniki))
                with open(ini, "w", encoding="utf-8", newline="") as plik:
                    plik.write(POCZATEK)
        print("kills: %d (seed %d); ended by: %s; games lost: %d"
              % (ile, ziarno, ", ".join("%s %d" % k for k in sorted(zatrzymane.items())), stracone))
        return 1 if stracone else 0
    finally:
        shutil.rmtree(tymczasowy, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
