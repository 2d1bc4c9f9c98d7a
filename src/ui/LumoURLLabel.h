#pragma once

#include <QColor>
#include <QLabel>
#include <QString>

#include <functional>

// A text label that opens an address with the desktop's mail program or browser
// when clicked, and changes its text colour as the mouse passes over it
// (hmOverOut) or once it has been clicked (hmAfter). Setting a colour property
// only stores it; the text changes colour at the next mouse event that calls for it.
class TLumoURLLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QColor Aftercolor READ Aftercolor WRITE setAftercolor)
    Q_PROPERTY(QColor OutColor READ OutColor WRITE setOutColor)
    Q_PROPERTY(QColor OverColor READ OverColor WRITE setOverColor)
    Q_PROPERTY(QString URL READ URL WRITE setURL)
    Q_PROPERTY(THighlightingModes Highlight READ Highlight WRITE setHighlight)

public:
    enum THighlightingModes : quint8 { hmOverOut, hmAfter, hmNone };
    Q_ENUM(THighlightingModes)

    // Starts as: hmOverOut, red after a click, the system's text colour on leaving,
    // purple when the mouse is over it, and a mail to the maker. The text keeps
    // the label's own colour until the first change.
    explicit TLumoURLLabel(QWidget *rodzic = nullptr);

    THighlightingModes Highlight() const { return m_highlight; }
    QColor Aftercolor() const { return m_aftercolor; }
    QColor OutColor() const { return m_outColor; }
    QColor OverColor() const { return m_overColor; }
    QString URL() const { return m_url; }
    void setHighlight(THighlightingModes tryb) { m_highlight = tryb; }
    void setAftercolor(const QColor &kolor) { m_aftercolor = kolor; }
    void setOutColor(const QColor &kolor) { m_outColor = kolor; }
    void setOverColor(const QColor &kolor) { m_overColor = kolor; }
    void setURL(const QString &url) { m_url = url; }

    // The colour the text is drawn in.
    QColor FontColor() const;
    void setFontColor(const QColor &kolor);

    // Runs before the address is opened.
    std::function<void(QObject *Sender)> OnClick;

    // What a click does: the click handler, then the address, then the colour of
    // hmAfter.
    void Click();

protected:
    void enterEvent(QEnterEvent *zdarzenie) override;
    void leaveEvent(QEvent *zdarzenie) override;
    void mousePressEvent(QMouseEvent *zdarzenie) override;
    void mouseReleaseEvent(QMouseEvent *zdarzenie) override;
    void paintEvent(QPaintEvent *zdarzenie) override;

private:
    THighlightingModes m_highlight;
    QColor m_aftercolor;
    QColor m_outColor;
    QColor m_overColor;
    QString m_url;

    bool m_wcisniety = false;
};
