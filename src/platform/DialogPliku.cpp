#include "platform/DialogPliku.h"

#include <QFileDialog>
#include <QStringList>

namespace {
TDialogPliku::Odpowiedz &odpowiedzTestowa()
{
    static TDialogPliku::Odpowiedz odpowiedz;
    return odpowiedz;
}
} // namespace

TDialogPliku::TDialogPliku(QWidget *wlasciciel)
    : QObject(wlasciciel)
{
}

QString TDialogPliku::FiltrQt() const
{
    return FiltrQt(m_filtr);
}

QString TDialogPliku::FiltrQt(const QString &filtr)
{
    const QStringList czesci = filtr.split(QLatin1Char('|'));
    QStringList wpisy;
    for (qsizetype i = 0; i + 1 < czesci.size(); i += 2) {
        const QString opis = czesci.at(i).trimmed();
        QStringList wzorce;
        for (const QString &w : czesci.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (!w.trimmed().isEmpty())
                wzorce << w.trimmed();
        }
        const QString nawias = QStringLiteral("(%1)").arg(wzorce.join(QLatin1Char(' ')));
        // Qt takes the patterns from the parentheses at the end of the entry: a
        // description that already shows them there needs nothing more.
        wpisy << (opis.endsWith(nawias) ? opis : opis + QLatin1Char(' ') + nawias);
    }
    return wpisy.join(QStringLiteral(";;"));
}

bool TDialogPliku::Wykonaj()
{
    if (odpowiedzTestowa()) {
        const std::optional<QString> wybor = odpowiedzTestowa()(*this);
        if (!wybor)
            return false;
        m_nazwaPliku = *wybor;
        return true;
    }
    // No title of our own: the dialog shows the usual one for opening a file.
    QFileDialog dialog(qobject_cast<QWidget *>(parent()), QString(), m_katalogPoczatkowy, FiltrQt());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The path and the file must exist; no read-only check box; resizable.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(m_domyslneRozszerzenie);
    dialog.setSizeGripEnabled(true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    m_nazwaPliku = dialog.selectedFiles().constFirst();
    return true;
}

void TDialogPliku::UstawOdpowiedzTestowa(Odpowiedz odpowiedz)
{
    odpowiedzTestowa() = std::move(odpowiedz);
}
