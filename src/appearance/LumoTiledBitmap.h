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

protected:
    void paintEvent(QPaintEvent *zdarzenie) override;

private:
    QPixmap m_bitmap;
    // The picture enlarged to the screen's whole pixel ratio, made at the first paint
    // that needs it and dropped with the picture.
    QPixmap m_naEkranie;
};

// Reads a background picture from a Windows bitmap file, with the errors of
// Zestaw::WczytajBitmape. A file of zero bytes gives an empty picture, which the
// control does not draw at all.
QPixmap WczytajObrazTla(const QString &sciezka);
