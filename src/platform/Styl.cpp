/*
 * Makes the overflow-button icons lazy. TStyl hands out a TLeniwaIkona for those two standard
 * pixmaps. The engine asks the base style for the real icon only on the first paint, pixmap or
 * size query, and caches it afterwards.
 */
#include "platform/Styl.h"

#include <QIconEngine>
#include <QPointer>

namespace {

// An icon that asks its style for the real one when first needed.
class TLeniwaIkona : public QIconEngine
{
public:
    TLeniwaIkona(const QStyle *styl, QStyle::StandardPixmap ikona)
        : m_styl(styl)
        , m_ikona(ikona)
    {
    }

    void paint(QPainter *malarz, const QRect &prostokat, QIcon::Mode tryb, QIcon::State stan) override
    {
        wlasciwa().paint(malarz, prostokat, Qt::AlignCenter, tryb, stan);
    }
    QPixmap pixmap(const QSize &rozmiar, QIcon::Mode tryb, QIcon::State stan) override
    {
        return wlasciwa().pixmap(rozmiar, tryb, stan);
    }
    QPixmap scaledPixmap(const QSize &rozmiar, QIcon::Mode tryb, QIcon::State stan, qreal skala) override
    {
        return wlasciwa().pixmap(rozmiar, skala, tryb, stan);
    }
    QSize actualSize(const QSize &rozmiar, QIcon::Mode tryb, QIcon::State stan) override
    {
        return wlasciwa().actualSize(rozmiar, tryb, stan);
    }
    QList<QSize> availableSizes(QIcon::Mode tryb, QIcon::State stan) override
    {
        return wlasciwa().availableSizes(tryb, stan);
    }
    // Asked at every button's making: answered without reading the picture.
    bool isNull() override { return !m_styl; }
    // A copy carries the cache flag and any icon already fetched, so clones made before first use
    // each fetch once on their own.
    QIconEngine *clone() const override { return new TLeniwaIkona(*this); }

private:
    QIcon wlasciwa()
    {
        if (!m_gotowa && m_styl) {
            m_wlasciwa = m_styl->standardIcon(m_ikona);
            m_gotowa = true;
        }
        return m_wlasciwa;
    }

    // Guarded pointer: once the style is destroyed it reads as null. wlasciwa then returns an
    // empty icon, and isNull reports true.
    QPointer<const QStyle> m_styl;
    QStyle::StandardPixmap m_ikona;
    bool m_gotowa = false;
    QIcon m_wlasciwa;
};

} // namespace

QIcon TStyl::standardIcon(StandardPixmap ikona, const QStyleOption *opcja, const QWidget *widzet) const
{
    // baseStyle(), not this proxy, answers later, so the lazy engine never calls back into
    // standardIcon and wraps itself again.
    if (ikona == SP_ToolBarHorizontalExtensionButton || ikona == SP_ToolBarVerticalExtensionButton)
        return QIcon(new TLeniwaIkona(baseStyle(), ikona));
    return QProxyStyle::standardIcon(ikona, opcja, widzet);
}
