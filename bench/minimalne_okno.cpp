// The peer of the start-up figures: the least a Qt Widgets program does to show one
// empty window, of the size given as its two arguments (the game's window).
#include <QApplication>
#include <QWidget>

#include <cstdlib>

int main(int argc, char **argv)
{
    QApplication aplikacja(argc, argv);
    QWidget okno;
    okno.setWindowTitle(QStringLiteral("Minimalne okno"));
    okno.setFixedSize(argc > 2 ? std::atoi(argv[1]) : 335, argc > 2 ? std::atoi(argv[2]) : 441);
    okno.show();
    return aplikacja.exec();
}
