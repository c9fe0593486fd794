// holdem-bench-bare: an empty scene window of the stage's size, the yardstick of bench/start-up.

#include <QApplication>
#include <QGraphicsView>

int main(int argc, char** argv)
{
    const QApplication qt(argc, argv);
    QGraphicsScene scene(0, 0, 800, 530);
    QGraphicsView view(&scene);
    view.setWindowTitle("Bare scene");
    view.resize(800, 530);
    view.show();
    return QApplication::exec();
}
