// The peers of the start-up figures. With the window's size as its two arguments:
// the least a Qt Widgets program does to show one empty window of that size (the
// target's peer). With a third argument "tekst": the same window with what any
// window of text pays for as well, a menu bar of three menus and a status line in
// the system's font (a reference, without a target).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <cstring>

int main(int argc, char **argv)
{
    QApplication aplikacja(argc, argv);
    const int szerokosc = argc > 2 ? std::atoi(argv[1]) : 335;
    const int wysokosc = argc > 2 ? std::atoi(argv[2]) : 441;
    if (argc > 3 && std::strcmp(argv[3], "tekst") == 0) {
        static QMainWindow okno;
        okno.setWindowTitle(QStringLiteral("Okno z tekstem"));
        for (const char *menu : {"&Gra", "&Opcje", "Pomo&c"})
            okno.menuBar()->addMenu(QString::fromUtf8(menu))->addAction(QStringLiteral("&Nowa"));
        okno.statusBar()->showMessage(QStringLiteral("Kamienie: 28   Czas: 0 s."));
        okno.setFixedSize(szerokosc, wysokosc);
        okno.show();
        return aplikacja.exec();
    }
    if (argc > 3 && std::strcmp(argv[3], "zegar") == 0) {
        static QLabel zegar(QStringLiteral("Czas: 0 s."));
        zegar.setWindowTitle(QStringLiteral("Zegar"));
        zegar.setFixedSize(szerokosc, wysokosc);
        static QTimer tykanie;
        static int sekundy = 0;
        QObject::connect(&tykanie, &QTimer::timeout,
                         [] { zegar.setText(QStringLiteral("Czas: %1 s.").arg(++sekundy)); });
        tykanie.start(1000);
        zegar.show();
        return aplikacja.exec();
    }
    QWidget okno;
    okno.setWindowTitle(QStringLiteral("Minimalne okno"));
    okno.setFixedSize(szerokosc, wysokosc);
    okno.show();
    return aplikacja.exec();
}
