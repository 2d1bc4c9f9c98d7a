/*
 * Drives the Pomoc help window through PokazTemat and PokazSpis. The window is found by its object
 * name among the top-level widgets, and its text is read from the QTextBrowser inside it.
 * initTestCase writes a long sample document into a temporary folder, sets the test language and
 * routes error messages into m_bledy. cleanup closes any help window and fails a test that
 * produced an error. The tests cover a replacement viewer, scrolling to topic anchors, reuse of
 * one window, missing files and topics, link handling, modality and placement beside the game, the
 * shipped help documents, and the program ending with the game window.
 */
#include "platform/Blad.h"
#include "platform/Jezyk.h"
#include "platform/Pomoc.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

namespace {

QWidget *oknoPomocy()
{
    QWidget *znalezione = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("OknoPomocy")) {
            // Every request must reuse a single window, so finding a second one aborts the whole
            // run.
            if (znalezione)
                qFatal("more than one help window");
            znalezione = w;
        }
    }
    return znalezione;
}

QTextBrowser *tekstPomocy()
{
    QWidget *okno = oknoPomocy();
    // This is nullptr when no help window exists; tests that expect a window check it first.
    return okno ? okno->findChild<QTextBrowser *>() : nullptr;
}

// The text of the block at the top edge of the browser's view.
QString tekstNaGorze(QTextBrowser *tekst)
{
    // The point sits just inside the top-left of the viewport, so the block under it is the first
    // visible line.
    return tekst->cursorForPosition(QPoint(10, 1)).block().text();
}

// kotwice holds every anchor name, and adresy holds the distinct link targets in document order.
// naglowkiBezKotwic lists the texts of level-2 headings that have no anchor, and kotwiceNaglowkow
// holds the anchor names found on those headings.
struct Odnosniki {
    QSet<QString> kotwice;
    QStringList adresy;
    QStringList naglowkiBezKotwic;
    QSet<QString> kotwiceNaglowkow;
};

Odnosniki zbierzOdnosniki(const QTextDocument &dokument)
{
    Odnosniki wynik;
    for (QTextBlock blok = dokument.begin(); blok.isValid(); blok = blok.next()) {
        // Anchor names are gathered per block, so the names that belong to a heading are known
        // once its fragments are read.
        QStringList kotwiceBloku;
        for (auto it = blok.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            kotwiceBloku += format.anchorNames();
            // Order is kept and repeats are skipped; brakTematuOdsylaDoSpisu relies on the count
            // being exactly 1.
            if (!format.anchorHref().isEmpty() && !wynik.adresy.contains(format.anchorHref()))
                wynik.adresy += format.anchorHref();
        }
        for (const QString &k : kotwiceBloku)
            wynik.kotwice.insert(k);
        // Only level-2 headings count as sections; the h1 title needs no anchor.
        if (blok.blockFormat().headingLevel() == 2) {
            if (kotwiceBloku.isEmpty())
                wynik.naglowkiBezKotwic += blok.text();
            for (const QString &k : kotwiceBloku)
                wynik.kotwiceNaglowkow.insert(k);
        }
    }
    return wynik;
}

// A document long enough that both topics can reach the top of the view.
QString dokumentProbny()
{
    // The title is expected as the window title, and the two contents links point at the ids of
    // the two h2 headings.
    QString html =
        QStringLiteral("<html><head><meta charset=\"utf-8\"><title>Próbna – Zebrulka</title></head><body>"
                       "<h1>Spis próbny</h1><p><a href=\"#200\">Do tematu</a> <a href=\"#inny\">Dalej</a></p>");
    // Sixty paragraphs before and after each heading let either topic scroll to the top of the
    // view, including the last one.
    for (int i = 0; i < 60; ++i)
        html += QStringLiteral("<p>Akapit przed tematem %1.</p>").arg(i);
    html += QStringLiteral("<h2 id=\"200\">Temat dwieście</h2>");
    for (int i = 0; i < 60; ++i)
        html += QStringLiteral("<p>Akapit tematu %1.</p>").arg(i);
    html += QStringLiteral("<h2 id=\"inny\">Inny rozdział</h2>");
    for (int i = 0; i < 60; ++i)
        html += QStringLiteral("<p>Akapit na końcu %1.</p>").arg(i);
    return html + QStringLiteral("</body></html>");
}

bool zapisz(const QString &sciezka, const QByteArray &dane)
{
    QFile plik(sciezka);
    // The write fails if the file cannot be opened or not every byte is written.
    return plik.open(QIODevice::WriteOnly) && plik.write(dane) == dane.size();
}

} // namespace

class TestPomocy : public QObject
{
    Q_OBJECT

public slots:
    // QDesktopServices calls this by name, so it must be a slot.
    void przechwycAdres(const QUrl &adres) { m_otwarteAdresy += adres; }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void zastepstwoPrzejmujeProsbyBezOkna();
    void tematOtwieraSieNaKotwicy();
    void spisToPoczatekDokumentu();
    void jednoOknoDlaWszystkichProsb();
    void brakPlikuPokazujeOknoPomocy_data();
    void brakPlikuPokazujeOknoPomocy();
    void brakTematuOdsylaDoSpisu();
    void odnosnikiWewnetrzneIZewnetrzne();
    void oknoNieJestModalne();
    void otwieraSieObokGry();
    void pomocDzialaPrzyOknieModalnym_data();
    void pomocDzialaPrzyOknieModalnym();
    void dokumentyPomocy_data();
    void dokumentyPomocy();
    void zamkniecieGryKonczyProgramMimoPomocy();

private:
    QTemporaryDir m_katalog;
    QString m_plik;
    QStringList m_bledy;
    QList<QUrl> m_otwarteAdresy;
};

void TestPomocy::initTestCase()
{
    QVERIFY(m_katalog.isValid());
    m_plik = m_katalog.filePath(QStringLiteral("Pomoc.html"));
    QVERIFY(zapisz(m_plik, dokumentProbny().toUtf8()));
    UstawJezykTestowy(true);
    // Errors are collected instead of shown, and cleanup fails any test that left one.
    UstawPokazywanieBledow([this](const QString &komunikat) { m_bledy += komunikat; });
}

void TestPomocy::init()
{
    m_bledy.clear();
    m_otwarteAdresy.clear();
}

void TestPomocy::cleanup()
{
    // The window is only closed, not deleted, so later tests get the same window back;
    // otwieraSieObokGry deletes it to get fresh placement.
    if (QWidget *okno = oknoPomocy())
        okno->close();
    QVERIFY(m_bledy.isEmpty());
}

void TestPomocy::zastepstwoPrzejmujeProsbyBezOkna()
{
    QList<QPair<QString, int>> prosby;
    // With a viewer set, requests go to it and no window is made. The licence topic arrives as 200
    // and the contents as topic 0.
    Pomoc::UstawPrzegladarke([&](const QString &plik, int temat) { prosby.append({plik, temat}); });
    Pomoc::PokazTemat(m_plik, Pomoc::TematLicencji);
    Pomoc::PokazSpis(m_plik);
    // An empty function brings back the built-in window for the tests that follow.
    Pomoc::UstawPrzegladarke({});

    const QList<QPair<QString, int>> oczekiwane{{m_plik, 200}, {m_plik, 0}};
    QCOMPARE(prosby, oczekiwane);
    QVERIFY(!oknoPomocy());
}

void TestPomocy::tematOtwieraSieNaKotwicy()
{
    Pomoc::PokazTemat(m_plik, 200);

    QWidget *okno = oknoPomocy();
    QVERIFY(okno);
    QVERIFY(okno->isVisible());
    QCOMPARE(okno->windowTitle(), QStringLiteral("Próbna – Zebrulka"));
    QTextBrowser *tekst = tekstPomocy();
    // A positive scroll value shows that the view moved down to the anchor with id 200.
    QVERIFY(tekst->verticalScrollBar()->value() > 0);
    QCOMPARE(tekstNaGorze(tekst), QStringLiteral("Temat dwieście"));
}

void TestPomocy::spisToPoczatekDokumentu()
{
    Pomoc::PokazTemat(m_plik, 200);
    QTextBrowser *tekst = tekstPomocy();
    QVERIFY(tekst->verticalScrollBar()->value() > 0);

    Pomoc::PokazSpis(m_plik);
    // Asking for the contents in a window already scrolled down brings it back to the very top.
    QCOMPARE(tekst->verticalScrollBar()->value(), 0);
    QCOMPARE(tekstNaGorze(tekst), QStringLiteral("Spis próbny"));
}

void TestPomocy::jednoOknoDlaWszystkichProsb()
{
    Pomoc::PokazSpis(m_plik);
    QPointer<QWidget> pierwsze = oknoPomocy();
    // The window is moved to a known place, so that the place can be checked after it is reopened.
    pierwsze->move(40, 30);

    Pomoc::PokazTemat(m_plik, 200);
    QCOMPARE(oknoPomocy(), pierwsze.data());

    // Closed by the player, it comes back where it was on the next request.
    pierwsze->close();
    QVERIFY(!pierwsze->isVisible());
    Pomoc::PokazTemat(m_plik, 200);
    // The QPointer being non-null shows that closing hid the window without deleting it.
    QVERIFY(pierwsze);
    QCOMPARE(oknoPomocy(), pierwsze.data());
    QVERIFY(pierwsze->isVisible());
    QCOMPARE(pierwsze->pos(), QPoint(40, 30));
    QCOMPARE(tekstNaGorze(tekstPomocy()), QStringLiteral("Temat dwieście"));

    // Minimised, it is brought back.
    pierwsze->showMinimized();
    Pomoc::PokazSpis(m_plik);
    QVERIFY(!pierwsze->isMinimized());
}

void TestPomocy::brakPlikuPokazujeOknoPomocy_data()
{
    QTest::addColumn<QString>("sciezka");
    // A missing file, a folder and an empty path must all end the same way: a message in the help
    // window.
    QTest::newRow("no such file") << m_katalog.filePath(QStringLiteral("Brak.html"));
    QTest::newRow("a folder") << m_katalog.path();
    QTest::newRow("empty path") << QString();
}

void TestPomocy::brakPlikuPokazujeOknoPomocy()
{
    QFETCH(QString, sciezka);

    // A document shown before must not stay behind the message.
    Pomoc::PokazTemat(m_plik, 200);
    // A bad path must not throw.
    QVERIFY_THROWS_NO_EXCEPTION(Pomoc::PokazTemat(sciezka, 200));

    QVERIFY(oknoPomocy()->isVisible());
    const QString tekst = tekstPomocy()->toPlainText();
    QVERIFY2(tekst.contains(QStringLiteral("Nie można otworzyć pliku pomocy")), qPrintable(tekst));
    // The path is shown with native separators.
    QVERIFY(tekst.contains(QDir::toNativeSeparators(sciezka)));
    QVERIFY(!tekst.contains(QStringLiteral("Temat dwieście")));
    // The title falls back to the generic help title instead of keeping the sample document's.
    QCOMPARE(oknoPomocy()->windowTitle(), QStringLiteral("Pomoc – Zebrulka"));

    // The same request works once the file is there.
    Pomoc::PokazTemat(m_plik, 200);
    QCOMPARE(tekstNaGorze(tekstPomocy()), QStringLiteral("Temat dwieście"));
}

void TestPomocy::brakTematuOdsylaDoSpisu()
{
    // There is no anchor 999, so the page shows a message with exactly one link, back to the
    // contents.
    Pomoc::PokazTemat(m_plik, 999);
    QTextBrowser *tekst = tekstPomocy();
    QVERIFY2(tekst->toPlainText().contains(QStringLiteral("Temat 999 nie istnieje")), qPrintable(tekst->toPlainText()));

    const Odnosniki odnosniki = zbierzOdnosniki(*tekst->document());
    QCOMPARE(odnosniki.adresy.size(), 1);
    // Emitting anchorClicked acts as a click. Following the link loads the document at the top and
    // gives it back its own title.
    emit tekst->anchorClicked(QUrl(odnosniki.adresy.first()));
    QCOMPARE(tekst->verticalScrollBar()->value(), 0);
    QCOMPARE(tekstNaGorze(tekst), QStringLiteral("Spis próbny"));
    QCOMPARE(oknoPomocy()->windowTitle(), QStringLiteral("Próbna – Zebrulka"));
}

void TestPomocy::odnosnikiWewnetrzneIZewnetrzne()
{
    // These handlers catch https and mailto links, so nothing opens outside the test;
    // m_otwarteAdresy records what the help passed on.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "przechwycAdres");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "przechwycAdres");

    Pomoc::PokazSpis(m_plik);
    QTextBrowser *tekst = tekstPomocy();
    // An internal link scrolls within the loaded document.
    emit tekst->anchorClicked(QUrl(QStringLiteral("#inny")));
    QCOMPARE(tekstNaGorze(tekst), QStringLiteral("Inny rozdział"));
    const int polozenie = tekst->verticalScrollBar()->value();

    const QList<QUrl> zewnetrzne{QUrl(QStringLiteral("https://example.org/zebrulka")),
                                 QUrl(QStringLiteral("mailto:gracz@example.org"))};
    for (const QUrl &adres : zewnetrzne)
        emit tekst->anchorClicked(adres);
    // Neither an unknown scheme nor anything else is opened.
    emit tekst->anchorClicked(QUrl(QStringLiteral("javascript:alert(1)")));

    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    // Only the two expected addresses reached a handler, in the order they were clicked.
    QCOMPARE(m_otwarteAdresy, zewnetrzne);
    // External links move neither the view nor the document shown.
    QCOMPARE(tekst->verticalScrollBar()->value(), polozenie);
    QVERIFY(tekst->toPlainText().contains(QStringLiteral("Inny rozdział")));
}

void TestPomocy::oknoNieJestModalne()
{
    QWidget gra;
    auto *pole = new QLineEdit(&gra);
    gra.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gra));

    Pomoc::PokazTemat(m_plik, 200);
    QVERIFY(oknoPomocy()->isVisible());
    // The help sets no modality, and no window is modal at all.
    QCOMPARE(oknoPomocy()->windowModality(), Qt::NonModal);
    QVERIFY(!QGuiApplication::modalWindow());

    // The game still takes input while the help is open.
    pole->setFocus();
    // A key sent to the game window reaches the focused line edit, so the game is not blocked.
    QTest::keyClick(gra.windowHandle(), Qt::Key_A);
    QCOMPARE(pole->text(), QStringLiteral("a"));
}

void TestPomocy::otwieraSieObokGry()
{
    delete oknoPomocy(); // the place is chosen when the window first opens

    QWidget gra;
    // The game sits at the top-left with a fixed size, so a place beside it that overlaps nothing
    // exists on the screen.
    gra.setGeometry(0, 0, 335, 444);
    gra.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gra));
    // Asked from a dialog in front of the game, as the about dialog does.
    QDialog okno(&gra);
    okno.setWindowModality(Qt::ApplicationModal);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));

    Pomoc::PokazTemat(m_plik, 200);
    // frameGeometry includes the window decorations, so overlap is judged on what the player sees.
    const QRect pomoc = oknoPomocy()->frameGeometry();
    QVERIFY2(
        !pomoc.intersects(gra.frameGeometry()),
        qPrintable(QStringLiteral("%1,%2 %3x%4").arg(pomoc.x()).arg(pomoc.y()).arg(pomoc.width()).arg(pomoc.height())));
    // The whole help frame must also fit inside the screen's available area.
    QVERIFY2(gra.screen()->availableGeometry().contains(pomoc),
             qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                            .arg(pomoc.x())
                            .arg(pomoc.y())
                            .arg(pomoc.width())
                            .arg(pomoc.height())
                            .arg(gra.screen()->availableGeometry().width())
                            .arg(gra.screen()->availableGeometry().height())));
}

void TestPomocy::pomocDzialaPrzyOknieModalnym_data()
{
    QTest::addColumn<bool>("pomocPrzedOknem");
    QTest::newRow("asked from the modal dialog") << false;
    QTest::newRow("open before the dialog") << true;
}

void TestPomocy::pomocDzialaPrzyOknieModalnym()
{
    QFETCH(bool, pomocPrzedOknem);

    QWidget gra;
    auto *pole = new QLineEdit(&gra);
    gra.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gra));
    pole->setFocus();

    // The row decides whether the help is open before the modal dialog appears or is asked for
    // while the dialog is up.
    if (pomocPrzedOknem)
        Pomoc::PokazSpis(m_plik);

    QDialog okno(&gra);
    okno.setWindowModality(Qt::ApplicationModal);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    // The dialog must really be the modal window before the help is tested against it.
    QCOMPARE(QGuiApplication::modalWindow(), okno.windowHandle());

    // The check itself: the game's window no longer takes keys.
    QTest::keyClick(gra.windowHandle(), Qt::Key_A);
    QCOMPARE(pole->text(), QString());

    if (!pomocPrzedOknem)
        Pomoc::PokazSpis(m_plik);
    QWidget *pomoc = oknoPomocy();
    QVERIFY(pomoc->isVisible());
    QTextBrowser *tekst = tekstPomocy();
    QCOMPARE(tekst->verticalScrollBar()->value(), 0);

    // PageDown sent to the help scrolls it even while the dialog is modal, so the help is exempt
    // from the dialog's modality.
    QTest::keyClick(pomoc->windowHandle(), Qt::Key_PageDown);
    QVERIFY(tekst->verticalScrollBar()->value() > 0);
    QVERIFY(okno.isVisible());
    // The help neither closed the dialog nor took its modal role.
    QCOMPARE(QGuiApplication::modalWindow(), okno.windowHandle());

    // With the dialog gone, the game takes keys again and the help still does.
    okno.close();
    QTest::keyClick(gra.windowHandle(), Qt::Key_A);
    QCOMPARE(pole->text(), QStringLiteral("a"));
    const int polozenie = tekst->verticalScrollBar()->value();
    QTest::keyClick(pomoc->windowHandle(), Qt::Key_PageDown);
    QVERIFY(tekst->verticalScrollBar()->value() > polozenie);
}

void TestPomocy::dokumentyPomocy_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QStringList>("napisyMenu");
    QTest::newRow("Polish") << QStringLiteral("Pomoc.html")
                            << QStringList{"Gra",
                                           "Nowa",
                                           "Ukryj",
                                           "Zakończ",
                                           "Podpowiedź",
                                           "Cofnij",
                                           "Ponów",
                                           "Od nowa",
                                           "Rozdanie nr…",
                                           "Opcje",
                                           "Dźwięki",
                                           "Czas",
                                           "Godzina",
                                           "Tło",
                                           "Wybierz tło",
                                           "Wybierz zestaw kamieni",
                                           "Tylko wygrywalne rozdania",
                                           "Zapamiętaj grę przy wyjściu",
                                           "Pomoc",
                                           "Statystyki",
                                           "Spis treści",
                                           "Informacje"};
    QTest::newRow("English") << QStringLiteral("Help.html")
                             << QStringList{"Game",
                                            "New",
                                            "Hide",
                                            "Quit",
                                            "Hint",
                                            "Undo",
                                            "Redo",
                                            "Restart deal",
                                            "Deal number…",
                                            "Options",
                                            "Sounds",
                                            "Time",
                                            "Hour",
                                            "Background",
                                            "Select background",
                                            "Select blocks set",
                                            "Winnable deals only",
                                            "Keep the game on exit",
                                            "Help",
                                            "Statistics",
                                            "Contents",
                                            "Informations"};
}

void TestPomocy::dokumentyPomocy()
{
    QFETCH(QString, nazwa);
    QFETCH(QStringList, napisyMenu);

    // ZEBRULKA_SOURCE_DIR is a string literal macro that joins with "/data/" to locate the shipped
    // help files.
    QFile plik(QStringLiteral(ZEBRULKA_SOURCE_DIR "/data/") + nazwa);
    QVERIFY2(plik.open(QIODevice::ReadOnly), qPrintable(plik.fileName()));
    const QByteArray dane = plik.readAll();
    // The decoder reports any invalid byte through hasError once decoding is done.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString html = utf8.decode(dane);
    QVERIFY2(!utf8.hasError(), "not UTF-8");

    QTextDocument dokument;
    dokument.setHtml(html);
    // The document must have a title, since the window takes its title from the document, as
    // tematOtwieraSieNaKotwicy checks.
    QVERIFY(!dokument.metaInformation(QTextDocument::DocumentTitle).isEmpty());

    const Odnosniki odnosniki = zbierzOdnosniki(dokument);
    // Anchor 200 must exist because the licence topic asks for 200, as
    // zastepstwoPrzejmujeProsbyBezOkna shows.
    QVERIFY(odnosniki.kotwice.contains(QStringLiteral("200")));
    QSet<QString> cele;
    for (const QString &adres : odnosniki.adresy) {
        // Web and mail links are skipped; every other link must be a fragment naming an existing
        // anchor.
        if (adres.startsWith(QLatin1String("https://")) || adres.startsWith(QLatin1String("http://"))
            || adres.startsWith(QLatin1String("mailto:")))
            continue;
        QVERIFY2(adres.startsWith(QLatin1Char('#')), qPrintable(adres));
        QVERIFY2(odnosniki.kotwice.contains(adres.mid(1)), qPrintable(QStringLiteral("no anchor for ") + adres));
        cele.insert(adres.mid(1));
    }
    // Every section can be reached from the contents.
    QVERIFY2(odnosniki.naglowkiBezKotwic.isEmpty(), qPrintable(odnosniki.naglowkiBezKotwic.join(", ")));
    // Every heading anchor must be the target of at least one internal link.
    for (const QString &kotwica : odnosniki.kotwiceNaglowkow)
        QVERIFY2(cele.contains(kotwica), qPrintable(QStringLiteral("no link to #") + kotwica));

    const QString tekst = dokument.toPlainText();
    // Each menu caption must appear in quotes: Polish „…”, English “…” or straight double quotes.
    for (const QString &napis : napisyMenu)
        QVERIFY2(tekst.contains(QStringLiteral("„") + napis + QStringLiteral("”"))
                     || tekst.contains(QStringLiteral("“") + napis + QStringLiteral("”"))
                     || tekst.contains(QLatin1Char('"') + napis + QLatin1Char('"')),
                 qPrintable(QStringLiteral("menu caption not named: ") + napis));
}

void TestPomocy::zamkniecieGryKonczyProgramMimoPomocy()
{
    QWidget gra;
    gra.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gra));
    Pomoc::PokazTemat(m_plik, 200);
    QPointer<QWidget> pomoc = oknoPomocy();
    QVERIFY(pomoc->isVisible());

    bool zakonczonyZamknieciem = true;
    // The close is queued with a zero delay, so it runs only once exec below has started the event
    // loop.
    QTimer::singleShot(0, &gra, [&] { gra.close(); });
    QTimer bezpiecznik;
    bezpiecznik.setSingleShot(true);
    // If closing the game does not end the loop within 5 seconds, this timer quits it and marks
    // the test as failed.
    connect(&bezpiecznik, &QTimer::timeout, this, [&] {
        zakonczonyZamknieciem = false;
        QCoreApplication::quit();
    });
    bezpiecznik.start(5000);
    QApplication::exec();

    // The loop ended because the game closed, not because the timer ran out.
    QVERIFY(zakonczonyZamknieciem);
    // The help window went with the program, not after it.
    QVERIFY(!pomoc);
}

QTEST_MAIN(TestPomocy)
#include "tst_Pomoc.moc"
