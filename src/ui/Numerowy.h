#pragma once

#include <QDialog>

#include <cstdint>

class QLabel;
class QLineEdit;

// Asks for a deal number: the current one offered selected, so that it can be
// copied; OK takes only a number in range and says so in the window otherwise.
class TNumerowa : public QDialog
{
    Q_OBJECT

public:
    explicit TNumerowa(std::uint32_t numer, QWidget *wlasciciel = nullptr);

    QLabel *LNumer = nullptr;
    QLineEdit *Numer = nullptr;
    QLabel *LBlad = nullptr;

    // The number accepted with OK.
    std::uint32_t Wybrany() const { return m_wybrany; }

    void accept() override;

private:
    std::uint32_t m_wybrany = 0;
};
