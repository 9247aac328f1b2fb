// The floor for the start-up benchmark: a bare Qt Quick window that loads the same
// font files, draws with the renderer the program would choose, reports the wall clock
// of its first frame as the program does, and ends.
#include "shell/firstframereport.h"
#include "floorsetup.h"

#include <QGuiApplication>
#include <QQuickView>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    prepareFloor();
    QQuickView view;
    view.setColor(QColor("#F8F5EE"));
    view.setGeometry(10, 10, 1100, 820);
    QObject::connect(&view, &QQuickWindow::frameSwapped, &app, [] {
        reportFirstFrame();
        QCoreApplication::quit();
    }, Qt::SingleShotConnection);
    view.show();
    return app.exec();
}
