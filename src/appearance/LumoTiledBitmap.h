#pragma once

#include <QPixmap>
#include <QWidget>

// A picture repeated over the whole control, drawn from the top-left corner.
class TLumoTiledBitmap : public QWidget
{
    Q_OBJECT

public:
    explicit TLumoTiledBitmap(QWidget *wlasciciel = nullptr);

    const QPixmap &Bitmap() const { return m_bitmap; }
    // Copies the picture in and repaints.
    void setBitmap(const QPixmap &obrazek);

protected:
    void paintEvent(QPaintEvent *zdarzenie) override;

private:
    QPixmap m_bitmap;
};
