#pragma once

#include <QProxyStyle>

// The application's style, as Qt would pick it, with one difference: the standard
// icons of toolbar and menu-bar overflow buttons are read only when first drawn.
// Every menu bar makes such a button, which shows only when its menus do not fit
// (never in the game's window), and reading the icon's picture makes Qt load every
// image plugin it has: a few milliseconds and a few hundred kilobytes of each start.
class TStyl : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap ikona, const QStyleOption *opcja = nullptr,
                       const QWidget *widzet = nullptr) const override;
};
