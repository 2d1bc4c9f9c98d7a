#pragma once

#include <QString>

// The settings file: an INI file read and written by section and key, as the Windows
// version kept it. The object holds nothing but the file's path, so every read and
// every write goes to the file.
//
// Names of sections and keys match regardless of letter case; blanks around names and
// values do not count; one pair of matching quotes around a value is dropped; a value
// reads as at most 2047 characters. Where a section or a key appears twice, the first
// counts. A write changes only the one line it concerns (or adds it) and keeps every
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

    // Takes the section out of the file whole, every copy of it, with its entries. A
    // file without it, or one that cannot be read, is left untouched; a refused
    // write raises Blad.
    void UsunSekcje(const QString &sekcja);

private:
    QString m_sciezka;
};
