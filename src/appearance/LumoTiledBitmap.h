#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

// A picture repeated over the whole control, drawn from the top-left corner. The
// control's visibility is QWidget's own (isVisible/setVisible).
class TLumoTiledBitmap : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QPixmap Bitmap READ Bitmap WRITE setBitmap)

public:
    explicit TLumoTiledBitmap(QWidget *wlasciciel = nullptr);

    const QPixmap &Bitmap() const { return m_bitmap; }
    // Copies the picture in and repaints.
    void setBitmap(const QPixmap &obrazek);
    // Each tile enlarged by this factor, as the board around it is; 1 draws the
    // picture as it is.
    qreal Skala() const { return m_skala; }
    void setSkala(qreal skala);

protected:
    void paintEvent(QPaintEvent *zdarzenie) override;

private:
    void paintPowiekszony(QPaintEvent *zdarzenie);

private:
    QPixmap m_bitmap;
    // The picture enlarged to the screen's whole pixel ratio, made at the first paint
    // that needs it and dropped with the picture.
    QPixmap m_naEkranie;
    qreal m_skala = 1;
    // The picture smoothed to the tile's size at m_skala, made once for each scale.
    QPixmap m_powiekszony;
};

// Reads a background picture from a Windows bitmap file, with the errors of
// Zestaw::WczytajBitmape. A file of zero bytes gives an empty picture, which the
// control does not draw at all.
QPixmap WczytajObrazTla(const QString &sciezka);
