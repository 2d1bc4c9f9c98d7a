#pragma once

#include "platform/Napisy.h"

#include <QDialog>
#include <QImage>
#include <QString>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// What the player chose at OK: the set's folder and, when its matching background
// is to come with it, that picture (empty: the background stays as it is).
struct TWyborZestawu {
    QString Katalog;
    QString Tlo;
};

// The window the dialog serves.
class TOdbiorcaZestawu
{
public:
    virtual ~TOdbiorcaZestawu() = default;
    // Stores and loads the chosen set, then its background. Raises Blad when either
    // fails, and the dialog then stays open.
    virtual void PrzyjmijZestaw(const TWyborZestawu &wybor) = 0;
    // The dialog opens centred over it.
    virtual const QWidget *Okno() const = 0;
};

// The stone-set dialog: lists the folders under Kamienie/ (the player's and the
// game's) and, last, the game's own stones, shows the chosen set's description and four preview stones, and hands
// the set to the main window, with its matching background when the player wishes.
class TSkorowa : public QDialog
{
    Q_OBJECT

public:
    explicit TSkorowa(TOdbiorcaZestawu *odbiorca, QWidget *wlasciciel = nullptr);

    // Controls, in the order of their declaration.
    QPushButton *OK = nullptr;
    QGroupBox *GKatalog = nullptr;
    QListWidget *Katalogi = nullptr;
    QGroupBox *GInformacje = nullptr;
    QLabel *LAutor = nullptr;
    QLabel *LNazwa = nullptr;
    QPlainTextEdit *Opis = nullptr;
    QLabel *Autor = nullptr;
    QLabel *Nazwa = nullptr;
    QGroupBox *GPodglad = nullptr;
    QLabel *Podglad1 = nullptr;
    QLabel *Podglad2 = nullptr;
    QLabel *Podglad3 = nullptr;
    QLabel *Podglad4 = nullptr;
    QCheckBox *LadujTlo = nullptr;
    QPushButton *Anuluj = nullptr;

    // Handlers, in the order of their declaration. FormShow runs each time the
    // dialog is shown, FormClose each time it closes, whichever button closed it.
    void FormShow();
    void KatalogiClick();
    void FormCreate();
    void OKClick();
    void FormClose();
    void AnulujClick();

    void UstawJezyk();
    // The dialog's texts in both languages.
    static std::span<const TNapis> Napisy();

    // The section of a set's Info.ini to read: "PL" or "ENG".
    QString SekcjaJezyka;

    // The picture a preview image holds (0 to 3 for Podglad1 to Podglad4).
    const QImage &ObrazPodgladu(int n) const { return m_podglad.at(n); }

    void done(int wynik) override;

protected:
    void showEvent(QShowEvent *zdarzenie) override;
    void keyPressEvent(QKeyEvent *zdarzenie) override;

private:
    QString wybranaNazwa() const;
    QString wybranyKatalog() const;
    // The game's own stones are chosen: their folder is empty, as before any choice.
    bool wybranyWbudowany() const;
    void pokazWbudowane();
    void utworzInformacje();
    void utworzPodglad();
    void ustawOpisowaEtykiete(QLabel *etykieta, const QString &tekst);
    QLabel *podglad(int n) const;

    TOdbiorcaZestawu *m_odbiorca;
    std::array<QImage, 4> m_podglad;
};
