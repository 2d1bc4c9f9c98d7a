#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// The file-open dialog: set it up once, then Wykonaj() shows it and, when the player
// picks a file, keeps its full path in NazwaPliku(). The filter is written the
// Windows way, "Description|pattern[|Description|pattern...]", with patterns
// separated by ";".
class TDialogPliku : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Filtr READ Filtr WRITE setFiltr)

public:
    explicit TDialogPliku(QWidget *wlasciciel = nullptr);

    QString DomyslneRozszerzenie() const { return m_domyslneRozszerzenie; }
    void setDomyslneRozszerzenie(const QString &rozszerzenie) { m_domyslneRozszerzenie = rozszerzenie; }
    QString Filtr() const { return m_filtr; }
    void setFiltr(const QString &filtr) { m_filtr = filtr; }
    QString KatalogPoczatkowy() const { return m_katalogPoczatkowy; }
    void setKatalogPoczatkowy(const QString &katalog) { m_katalogPoczatkowy = katalog; }
    QString NazwaPliku() const { return m_nazwaPliku; }

    // The filter in Qt's syntax: "Description (patterns)" entries joined by ";;".
    QString FiltrQt() const;
    static QString FiltrQt(const QString &filtr);

    // Shows the dialog modally. True when a file was chosen; false, with nothing
    // changed, when the player cancelled.
    bool Wykonaj();

    // Tests answer in the player's place: the function gets the dialog as it would
    // be shown and returns the chosen path, or std::nullopt for a cancel. An empty
    // function brings the real dialog back.
    using Odpowiedz = std::function<std::optional<QString>(const TDialogPliku &)>;
    static void UstawOdpowiedzTestowa(Odpowiedz odpowiedz);

private:
    QString m_domyslneRozszerzenie;
    QString m_filtr;
    QString m_katalogPoczatkowy;
    QString m_nazwaPliku;
};
