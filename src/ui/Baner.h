#pragma once

#include <QWidget>

// A translucent band across the board with one line of text, as a notice that needs
// no answer: every click passes through it to the stones and menus. A screen reader
// reads it as it appears. It starts hidden.
class TBaner : public QWidget
{
    Q_OBJECT

public:
    explicit TBaner(QWidget *rodzic);

    QString Tekst() const { return m_tekst; }
    // Shows the text, or hides the band for an empty one.
    void Pokaz(const QString &tekst);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_tekst;
};
