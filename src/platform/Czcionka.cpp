#include "platform/Czcionka.h"

#include <QApplication>
#include <QFontDatabase>

namespace {
QString rodzina()
{
    static const QString znaleziona = [] {
        const QString tahoma = QStringLiteral("Tahoma");
        if (QFontDatabase::families().contains(tahoma))
            return tahoma;
        const int id = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
        const QStringList rodziny = QFontDatabase::applicationFontFamilies(id);
        return rodziny.isEmpty() ? QStringLiteral("Sans Serif") : rodziny.first();
    }();
    return znaleziona;
}
} // namespace

QFont CzcionkaOkien(int wysokoscPikseli)
{
    QFont f(rodzina());
    f.setPixelSize(wysokoscPikseli);
    return f;
}

void UstawCzcionkeOkien()
{
    QApplication::setFont(CzcionkaOkien());
}
