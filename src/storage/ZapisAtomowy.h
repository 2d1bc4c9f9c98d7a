#pragma once

#include <QByteArrayView>
#include <QFileInfo>
#include <QString>

#include <functional>

// A file replaced as a whole: the new bytes go to a temporary file beside the real one,
// are synced once and renamed over it, so a crash or a full disk leaves the old file or
// the new one, never a cut one. A link is followed: its target is replaced, the link
// stays, and the file keeps its permissions.

// The steps of a replace, in their order.
enum class TKrokZapisu {
    Utworzenie,             // the temporary file
    Zapis,                  // the bytes into it
    Synchronizacja,         // its one fdatasync
    Zamkniecie,             // its descriptor
    ZmianaNazwy,            // over the real file
    SynchronizacjaKatalogu, // the folder holding the new entry
};

// The file a write to sciezka replaces: a link's target, or the path itself.
QString PlikDocelowy(const QString &sciezka);

// False when the file could not be replaced, errno then telling why; it is then as it
// was, and no temporary file is left. A sync of the folder that fails after the rename does not count: the
// new file is in place by then.
bool ZastapAtomowo(const QString &sciezka, QByteArrayView dane);

// The temporary files are ".<name>.zapis-" and six letters or digits, a name a person
// would not give a file; leftovers of a killed write are removed by the next one
// (and only they: a player's own "Zebrulka.ini.backup" is none of ours).
QString WzorPozostalosci(const QString &nazwaPliku);

// For tests: called before each step; a step it answers false to fails as if the
// system had refused it. An empty function restores plain writing.
void UstawObserwatoraZapisu(std::function<bool(TKrokZapisu)> obserwator);

// Shared by each system's form of ZastapAtomowo.
// The temporary file's name beside plik, ending in six letters of the caller's.
QString NazwaTymczasowa(const QFileInfo &plik, const QString &szesc);
// Removes the temporary files a killed write left beside plik.
void UsunPozostalosci(const QFileInfo &plik);
// False (errno EIO) when a test refuses the step.
bool KrokDozwolony(TKrokZapisu krok);
