#include "storage/BlokadaUstawien.h"

#include "platform/Jezyk.h"
#include "platform/PrzyczynaBledu.h"
#include "rdzen/Blad.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>

namespace {

const TTekst nieZwyklyPlik{"to nie jest zwykły plik", "not a regular file"};
const TTekst zajetyPrzezInnaKopie{"plik jest zajęty przez inną kopię gry",
                                  "the file is in use by another copy of the game"};

// A lock this old counts as stale even while its copy lives: far beyond any write, so
// that a hung copy costs the others a refused close or two, never the game for good.
constexpr int PrzedawnienieZywej = 10000;

// Only a regular file, or nothing, may stand where Qt opens a lock; not even a link,
// which could lead anywhere.
void sprawdzRodzaj(const QString &sciezka)
{
    const QFileInfo opis(sciezka);
    if (opis.isSymLink() || (opis.exists() && !opis.isFile()))
        OdmowaZapisu(sciezka, NieZwyklyPlik);
}

// An empty lock is what a copy killed between making it and writing its owner into it
// leaves; Qt would take it for stale only after its stale time, 30 s for the .rmlock.
void usunPorzucona(const QString &sciezka)
{
    const QFileInfo opis(sciezka);
    if (opis.isSymLink() || !opis.isFile() || opis.size() != 0)
        return;
    if (opis.lastModified().msecsTo(QDateTime::currentDateTime()) > TBlokadaUstawien::PorzuconaPusta)
        QFile::remove(sciezka);
}

TBlokadaUstawien::TOczekiwanie &oczekiwanie()
{
    static TBlokadaUstawien::TOczekiwanie pokaz = nullptr;
    return pokaz;
}

// What the player is shown, only while this run waits for another copy.
class TZajety
{
public:
    void wlacz()
    {
        if (m_wlaczony || !oczekiwanie())
            return;
        oczekiwanie()(true);
        m_wlaczony = true;
    }
    ~TZajety()
    {
        if (m_wlaczony)
            oczekiwanie()(false);
    }

private:
    bool m_wlaczony = false;
};

} // namespace

namespace {
[[noreturn]] void odmowa(const QString &sciezka, const QString &przyczyna)
{
    throw Blad(QStringLiteral("Unable to write to %1: %2").arg(QFileInfo(sciezka).absoluteFilePath(), przyczyna));
}
} // namespace

void OdmowaZapisu(const QString &sciezka, int kod)
{
    odmowa(sciezka, kod == NieZwyklyPlik ? Tekst(nieZwyklyPlik) : PrzyczynaBledu(kod ? kod : EIO));
}

void TBlokadaUstawien::UstawOczekiwanie(TOczekiwanie pokaz)
{
    oczekiwanie() = pokaz;
}

TBlokadaUstawien::TBlokadaUstawien(const QString &sciezkaBlokady, const QString &plikUstawien)
    : m_blokada(sciezkaBlokady)
{
    const QString usuwajaca = sciezkaBlokady + QStringLiteral(".rmlock");
    m_blokada.setStaleLockTime(PrzedawnienieZywej);
    TZajety zajety;
    QElapsedTimer zegar;
    zegar.start();
    for (;;) {
        // Again on every try: what stands there may change while this copy waits.
        sprawdzRodzaj(sciezkaBlokady);
        sprawdzRodzaj(usuwajaca);
        usunPorzucona(usuwajaca);
        usunPorzucona(sciezkaBlokady);
        // Qt takes over a lock whose copy is gone by itself; no wait of its own, so that
        // its growing pauses never keep this copy waiting after the holder let go.
        errno = 0;
        if (m_blokada.tryLock(0))
            return;
        if (m_blokada.error() != QLockFile::LockFailedError) {
            // The folder takes no lock: the system's cause, when Qt left it in errno.
            int kod = errno;
            if (kod == 0 || kod == EEXIST)
                kod = m_blokada.error() == QLockFile::PermissionError ? EACCES : EIO;
            OdmowaZapisu(plikUstawien, kod);
        }
        if (zegar.elapsed() >= NajdluzszeCzekanie)
            odmowa(plikUstawien, Tekst(zajetyPrzezInnaKopie));
        zajety.wlacz();
        QThread::msleep(50);
    }
}
