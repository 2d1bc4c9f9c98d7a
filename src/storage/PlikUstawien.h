#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class TZmianyUstawien;

// The settings file: an INI file read and written by section and key, as the Windows
// version kept it. The object holds nothing but the file's path, so every read and
// every write goes to the file.
//
// Names of sections and keys match regardless of letter case; blanks around names and
// values do not count; one pair of matching quotes around a value is dropped; a value
// reads as at most 2047 characters. Where a section or a key appears twice, the first
// counts. A write changes only the lines it concerns (or adds them) and keeps every
// other byte of the file, a leading UTF-8 byte order mark included. Only a regular file
// (or a link to one) is read or replaced: anything else reads as a file that cannot be
// read, and a write to it is refused.
class TPlikUstawien
{
public:
    explicit TPlikUstawien(QString sciezka);

    QString Sciezka() const;

    QString CzytajTekst(const QString &sekcja, const QString &klucz, const QString &domyslny) const;
    // Raises Blad when the file cannot be written, or when the value, the key or the
    // section holds a line break (or the key an "=" or a leading "["): written raw, it
    // would add lines and keys of its own to the file.
    void PiszTekst(const QString &sekcja, const QString &klucz, const QString &wartosc);
    // False for a value PiszTekst would refuse: one that holds a line break.
    static bool MoznaZapisac(QStringView wartosc);

    qint32 CzytajLiczbe(const QString &sekcja, const QString &klucz, qint32 domyslna) const;
    void PiszLiczbe(const QString &sekcja, const QString &klucz, qint32 wartosc);

    bool CzytajLogiczna(const QString &sekcja, const QString &klucz, bool domyslna) const;
    void PiszLogiczna(const QString &sekcja, const QString &klucz, bool wartosc);

    // One read-modify-write: the file is read once, under a lock beside it (Zebrulka.ini.lock)
    // that every copy of the game takes for its writes; zmiany reads what the file holds
    // now and makes its changes; they reach the file in one replace, all of them or, when
    // anything fails (zmiany raising included), none. Raises Blad as PiszTekst does, with
    // the cause, also when the lock cannot be taken (TBlokadaUstawien), and when the file
    // is one the player may not write: a replace would otherwise go past its mode.
    void Zmien(const std::function<void(TZmianyUstawien &)> &zmiany);

private:
    QString m_sciezka;
};

// The file as one change sees it: what it held when the change began, with the
// change's own writes applied in order, by the same rules as single writes.
class TZmianyUstawien
{
public:
    QString CzytajTekst(const QString &sekcja, const QString &klucz, const QString &domyslny) const;
    qint32 CzytajLiczbe(const QString &sekcja, const QString &klucz, qint32 domyslna) const;
    bool CzytajLogiczna(const QString &sekcja, const QString &klucz, bool domyslna) const;

    void PiszTekst(const QString &sekcja, const QString &klucz, const QString &wartosc);
    void PiszLiczbe(const QString &sekcja, const QString &klucz, qint32 wartosc);
    void PiszLogiczna(const QString &sekcja, const QString &klucz, bool wartosc);

    // Takes out every copy of the section, its line and its entries up to the next
    // section; the rest of the file stays.
    void UsunSekcje(const QString &sekcja);
    // Takes out these keys of the section, every line of each; the section's own line
    // goes too when nothing but blank lines is left under it.
    void UsunKlucze(const QString &sekcja, const QStringList &klucze);

private:
    friend class TPlikUstawien;
    explicit TZmianyUstawien(QString sciezka, QByteArray dane);

    QString m_sciezka; // for the messages
    QByteArray m_dane; // without a leading byte order mark
};
