#pragma once

#include <QString>
#include <QVector>
#include <QWidget>

// A status bar of fixed-width panels with centred text and a lowered bevel,
// painted by itself so that every panel sits exactly where it is meant to.
class TPasekStanu : public QWidget
{
    Q_OBJECT

public:
    TPasekStanu(const QVector<int> &szerokosciPaneli, QWidget *wlasciciel = nullptr);

    int LiczbaPaneli() const { return int(m_teksty.size()); }
    QString Tekst(int panel) const { return m_teksty.at(panel); }
    void UstawTekst(int panel, const QString &tekst);
    QRect ProstokatPanelu(int panel) const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QVector<int> m_szerokosci;
    QVector<QString> m_teksty;
};
