#include "platform/Pomoc.h"

#include "platform/Jezyk.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace Pomoc {

namespace {

// The help window's own texts in both languages.
namespace teksty {
const TTekst tytul{"Pomoc – Zebrulka", "Help – Zebrulka"};
const TTekst niedostepna{"Pomoc niedostępna", "Help is not available"};
const TTekst bezPliku{"Nie można otworzyć pliku pomocy:", "Cannot open the help file:"};
const TTekst bezTematu{"Nie ma takiego tematu", "No such topic"};
const TTekst tematNieIstnieje{"Temat %1 nie istnieje w pliku pomocy:", "Topic %1 does not exist in the help file:"};
const TTekst spisTresci{"Spis treści", "Contents"};
} // namespace teksty

std::function<void(const QString &, int)> &zastepstwo()
{
    static std::function<void(const QString &, int)> f;
    return f;
}

bool maKotwice(const QTextDocument &dokument, const QString &nazwa)
{
    for (QTextBlock blok = dokument.begin(); blok.isValid(); blok = blok.next()) {
        for (auto it = blok.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(nazwa))
                return true;
        }
    }
    return false;
}

QString tytulDomyslny()
{
    // Ends with the application's display name, so the window system does not
    // append it a second time.
    return Tekst(teksty::tytul);
}

// The help window: one for the whole run, opened beside the game and never
// modal, like the separate help program it stands in for.
class TOknoPomocy : public QWidget
{
public:
    TOknoPomocy()
    {
        setObjectName(QStringLiteral("OknoPomocy"));
        setWindowFlag(Qt::Window);
        // Closing the game must end the program even while help is open.
        setAttribute(Qt::WA_QuitOnClose, false);

        m_tekst = new QTextBrowser(this);
        m_tekst->setObjectName(QStringLiteral("Tekst"));
        m_tekst->setOpenLinks(false);
        m_tekst->setFrameShape(QFrame::NoFrame);
        auto *uklad = new QVBoxLayout(this);
        uklad->setContentsMargins(0, 0, 0, 0);
        uklad->addWidget(m_tekst);
        setFocusProxy(m_tekst);

        QObject::connect(m_tekst, &QTextBrowser::anchorClicked, this,
                         [this](const QUrl &adres) { otworzOdnosnik(adres); });
        resize(460, 560);
    }

    // plik: the help document; kotwica: a topic's anchor, empty for the top.
    void Pokaz(const QString &plik, const QString &kotwica)
    {
        wczytaj(plik, kotwica);
        przypnijDoOknaModalnego();
        if (!m_bylPokazany) {
            ustawObokGry();
            m_bylPokazany = true;
        }
        if (isMinimized())
            setWindowState(windowState() & ~Qt::WindowMinimized);
        show();
        raise();
        activateWindow();
        m_tekst->setFocus();
        przewin(kotwica);
    }

protected:
    bool event(QEvent *zdarzenie) override
    {
        // A game dialog has gone modal while the help is around: join it, so the
        // help can still be read beside it.
        if (zdarzenie->type() == QEvent::WindowBlocked)
            przypnijDoOknaModalnego();
        return QWidget::event(zdarzenie);
    }

private:
    void wczytaj(const QString &plik, const QString &kotwica)
    {
        m_plik = plik;
        m_wczytany = false;
        QFile wejscie(plik);
        QByteArray dane;
        bool dobrze = !plik.isEmpty() && wejscie.open(QIODevice::ReadOnly);
        if (dobrze) {
            dane = wejscie.readAll();
            dobrze = wejscie.error() == QFileDevice::NoError;
        }
        if (!dobrze) {
            pokazKomunikat(Tekst(teksty::niedostepna), Tekst(teksty::bezPliku), false);
            return;
        }

        QStringDecoder dekoder = QStringDecoder::decoderForHtml(dane);
        if (!dekoder.isValid())
            dekoder = QStringDecoder(QStringDecoder::Utf8);
        const QString html = dekoder.decode(dane);

        m_tekst->setSearchPaths({QFileInfo(plik).absolutePath()});
        m_tekst->setHtml(html);
        if (!kotwica.isEmpty() && !maKotwice(*m_tekst->document(), kotwica)) {
            pokazKomunikat(Tekst(teksty::bezTematu), Tekst(teksty::tematNieIstnieje).arg(kotwica), true);
            return;
        }
        m_wczytany = true;
        const QString tytul = m_tekst->documentTitle().trimmed();
        setWindowTitle(tytul.isEmpty() ? tytulDomyslny() : tytul);
    }

    void pokazKomunikat(const QString &naglowek, const QString &tresc, bool zOdnosnikiemDoSpisu)
    {
        QString html =
            QStringLiteral("<h2>%1</h2><p>%2</p><p><code>%3</code></p>")
                .arg(naglowek.toHtmlEscaped(), tresc.toHtmlEscaped(), QDir::toNativeSeparators(m_plik).toHtmlEscaped());
        if (zOdnosnikiemDoSpisu)
            html += QStringLiteral("<p><a href=\"%1\">%2</a></p>")
                        .arg(QUrl::fromLocalFile(QFileInfo(m_plik).absoluteFilePath())
                                 .toString(QUrl::FullyEncoded)
                                 .toHtmlEscaped(),
                             Tekst(teksty::spisTresci));
        m_tekst->setSearchPaths({});
        m_tekst->setHtml(html);
        setWindowTitle(tytulDomyslny());
    }

    void przewin(const QString &kotwica)
    {
        if (m_wczytany && !kotwica.isEmpty()) {
            m_tekst->scrollToAnchor(kotwica);
            return;
        }
        m_tekst->moveCursor(QTextCursor::Start);
        m_tekst->verticalScrollBar()->setValue(0);
    }

    void otworzOdnosnik(const QUrl &adres)
    {
        const QString schemat = adres.scheme().toLower();
        if (schemat == QLatin1String("http") || schemat == QLatin1String("https")
            || schemat == QLatin1String("mailto")) {
            QDesktopServices::openUrl(adres);
            return;
        }
        if (!schemat.isEmpty() && schemat != QLatin1String("file"))
            return; // nothing else is ours to open
        if (adres.path().isEmpty()) {
            // A place in this document.
            if (m_wczytany)
                przewin(adres.fragment());
            return;
        }
        // Another help document, relative to this one.
        const QString plik =
            adres.isLocalFile() ? adres.toLocalFile() : QFileInfo(m_plik).absoluteDir().filePath(adres.path());
        wczytaj(plik, adres.fragment());
        przewin(adres.fragment());
    }

    void przypnijDoOknaModalnego()
    {
        // A modal window blocks every window but its own transient children;
        // the help joins the topmost one, and leaves it when there is none.
        if (!windowHandle())
            create();
        QWindow *okno = windowHandle();
        QWindow *modalne = QGuiApplication::modalWindow();
        if (modalne == okno)
            modalne = nullptr;
        if (okno && okno->transientParent() != modalne)
            okno->setTransientParent(modalne);
    }

    // The game's own window: the one in front, or the owner of the dialog in
    // front, or else any window of the game on the screen.
    QWidget *oknoGry() const
    {
        QWidget *aktywne = QApplication::activeWindow();
        while (aktywne && aktywne->windowType() == Qt::Dialog && aktywne->parentWidget())
            aktywne = aktywne->parentWidget()->window();
        if (aktywne && aktywne != this && aktywne->windowType() == Qt::Window)
            return aktywne;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w != this && w->isVisible() && w->windowType() == Qt::Window)
                return w;
        }
        return aktywne != this ? aktywne : nullptr;
    }

    void ustawObokGry()
    {
        QWidget *gra = oknoGry();
        QScreen *ekran = gra ? gra->screen() : QGuiApplication::primaryScreen();
        if (!ekran)
            return;
        const QRect obszar = ekran->availableGeometry();
        // Our own frame is not known before the first showing: take the game's.
        const QRect ramka = gra ? gra->frameGeometry() : QRect();
        const QRect wnetrze = gra ? gra->geometry() : QRect();
        const int ramkaX = ramka.width() - wnetrze.width();
        const int ramkaY = ramka.height() - wnetrze.height();
        resize(qMin(width(), obszar.width() - ramkaX), qMin(height(), obszar.height() - ramkaY));
        if (!gra)
            return;

        constexpr int odstep = 8;
        constexpr int najwezszy = 360;
        const int szerokosc = width() + ramkaX;
        const int zPrawej = obszar.right() - ramka.right() - odstep;
        const int zLewej = ramka.left() - obszar.left() - odstep;
        const int y = qBound(obszar.top(), ramka.top(), obszar.bottom() + 1 - (height() + ramkaY));
        if (zPrawej >= najwezszy) {
            resize(qMin(szerokosc, zPrawej) - ramkaX, height());
            move(ramka.right() + 1 + odstep, y);
        } else if (zLewej >= najwezszy) {
            resize(qMin(szerokosc, zLewej) - ramkaX, height());
            move(ramka.left() - odstep - (width() + ramkaX), y);
        } else {
            move(obszar.right() + 1 - szerokosc, y);
        }
    }

    QTextBrowser *m_tekst = nullptr;
    QString m_plik;
    bool m_wczytany = false;
    bool m_bylPokazany = false;
};

TOknoPomocy *oknoPomocy()
{
    static QPointer<TOknoPomocy> okno;
    if (!okno) {
        okno = new TOknoPomocy;
        // Widgets must go while the application still exists.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, okno, [] { delete okno.data(); });
    }
    return okno;
}

void pokaz(const QString &plik, int temat)
{
    if (zastepstwo()) {
        zastepstwo()(plik, temat);
        return;
    }
    oknoPomocy()->Pokaz(plik, temat > 0 ? QString::number(temat) : QString());
}

} // namespace

void PokazSpis(const QString &plik)
{
    pokaz(plik, 0);
}

void PokazTemat(const QString &plik, int temat)
{
    pokaz(plik, temat);
}

void UstawPrzegladarke(std::function<void(const QString &, int)> przegladarka)
{
    zastepstwo() = std::move(przegladarka);
}

} // namespace Pomoc
