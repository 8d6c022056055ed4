// The floor for the game's start and memory: the least a Qt Widgets program can do, one window with a picture.
#include <QApplication>
#include <QLabel>
#include <QPixmap>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel window;
    window.setWindowTitle(QStringLiteral("Kivandi floor"));
    window.setPixmap(QPixmap(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString()));
    window.show();
    return QApplication::exec();
}
